// The benches that draw from the program folder time real frames only while
// the sheets those frames draw are there: a folder without the sample
// graphics (a bench target built alone) gives frames with nothing to draw,
// two to three times too fast. After a frame of its scenes a bench asks
// which sheets it lacked, and refuses to run when any are missing.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "render/modTextures.h"
#include "sample_world/sample_graphics.h"

namespace bench {

// The catalogued files of the texture slots drawn since the texture states
// were last cleared that hold no texture: missing, empty or unreadable.
inline std::vector<std::string> sheetsNotLoaded() {
  std::vector<std::string> out;
  for (const samples::SamplePicture& p : samples::samplePictures()) {
    if (p.slot <= 0 || p.slot > MaxTextureSlot) continue;
    const TextureStateRec& state = TextureState[static_cast<size_t>(p.slot)];
    if (!state.Loaded && !state.Tried) continue;  // not drawn
    if (static_cast<size_t>(p.slot) < Texture.size() && Texture[static_cast<size_t>(p.slot)]) continue;
    std::string file = p.file;  // "\GFX\tiles\11.kvx" as "GFX/tiles/11.kvx"
    for (char& c : file)
      if (c == '\\') c = '/';
    out.push_back(file.substr(file.find_first_not_of('/')));
  }
  return out;
}

inline void sayBuildFirst(const char* bench) {
  std::fprintf(stderr, "%s: build the whole project first; every build writes the sample graphics there.\n", bench);
}

// Before anything is drawn: false, saying so, when there is no program folder at all.
inline bool programFolderThere(const char* bench, const std::filesystem::path& folder) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  std::fprintf(stderr, "%s: not run: there is no program folder %s\n", bench, folder.string().c_str());
  sayBuildFirst(bench);
  return false;
}

// True when every sheet drawn so far came from the folder; otherwise names
// the files it lacks on stderr and gives false, and the bench ends unrun.
inline bool sheetsWereThere(const char* bench, const std::filesystem::path& folder) {
  const std::vector<std::string> missing = sheetsNotLoaded();
  if (missing.empty()) return true;
  std::fprintf(stderr, "%s: not run: the program folder %s lacks %zu of the files its frames draw:", bench,
               folder.string().c_str(), missing.size());
  for (const std::string& file : missing) std::fprintf(stderr, " %s", file.c_str());
  std::fprintf(stderr, "\n");
  sayBuildFirst(bench);
  return false;
}

}  // namespace bench
