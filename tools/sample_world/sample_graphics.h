// Placeholder graphics for the sample world: every picture the texture
// catalogue names, drawn from plain shapes and colours at the size the
// drawing code takes it to have, packed where the catalogue loads it packed.
#pragma once

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace samples {

struct SamplePicture {
  std::string file;  // as the catalogue spells it, "\GFX\tiles\11.kvx"
  int slot = 0;      // the texture slot that loads it; below 0 an editor's own picture
  int width = 0;
  int height = 0;
  bool packed = false;
};

// Every catalogued file, the tile sheets and the worn-item sheets included, in catalogue order.
const std::vector<SamplePicture>& samplePictures();

// The plain copies the content editors read (their "\GFX\" read as "\GFXDecrypt\") of the
// packed sheets they show: the same pictures, unpacked, named ".png"; and the sheets only the
// editors show (the item editor's pages 2 to 5).
const std::vector<SamplePicture>& editorPictures();

// The picture itself; the same bytes on every run.
QImage paintSamplePicture(const SamplePicture& picture);

// The emoticon editor's sheet "gfx\emoticons.vyq": the game's emoticon sheet as a bitmap, packed
// and enciphered with the editors' key.
std::string packedEmoticonSheet();

// Writes one picture under the program folder, packed where the catalogue loads it packed.
bool writeSamplePicture(const std::filesystem::path& folder, const SamplePicture& picture, std::string& error);

// Writes every picture, the editors' copies and the emoticon editor's sheet too, under the
// program folder (folders found or made regardless of letter case), or with `missingOnly` those
// whose file is not there. False with a reason when a file cannot be written.
bool writeSamplePictures(const std::filesystem::path& folder, std::string& error, bool missingOnly = false);

}  // namespace samples
