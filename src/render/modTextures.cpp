/*
 * Fills numbered texture slots from files on first use and selects them for drawing. BindTexture
 * asks LoadTextureSlot for the slot; that consults the slot's flags, picks the item rule or a
 * catalogue row, and passes the file to the packed or the plain picture loader, which stores the
 * result in Texture. The flags and the bound slot are kept apart from the textures themselves, so
 * the two have to be reset separately. LoadPictureIntoSlot goes round the catalogue and the flags
 * and replaces a slot's picture directly.
 */
#include "render/modTextures.h"

#include <QImageReader>

#include "core/modConfig.h"
#include "platform/d3dx.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "render/modDirect3D.h"

#include <tarvolis_settings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

using namespace platform::d3d;

std::vector<TexturePtr> Texture;

namespace render {

TextureStates textureStates;

namespace {

using L = TextureLoad;

constexpr int FirstItemSlot = 400;
constexpr int LastItemSlot = 600;

// The catalogue writes names from the program folder with a leading "\".
std::string relative(std::string_view name) {
  // Strips the whole run of leading separators, so "\GFX\x.kvx" becomes "GFX\x.kvx"; a name of
  // nothing but separators becomes empty.
  size_t i = name.find_first_not_of("\\/");
  return i == std::string_view::npos ? std::string() : std::string(name.substr(i));
}

// The setting is compared as text: "26" selects 16-bit pixels with four bits a channel, at half
// the memory, and any other value selects 32-bit pixels.
uint32_t textureFormat() { return TextureFormat == "26" ? FormatA4R4G4B4 : FormatA8R8G8B8; }

// The first row containing the slot wins. Slots in the gaps, such as 64 or 100, give null. The
// pointer stays good because the catalogue is a static that is never changed.
const TextureCatalogueRow* findRow(int slot) {
  for (const TextureCatalogueRow& row : textureCatalogue())
    if (slot >= row.first && slot <= row.last) return &row;
  return nullptr;
}

}  // namespace

const std::vector<TextureCatalogueRow>& textureCatalogue() {
  // Built once, on the first call. After the load kind come width, height and file base, which is
  // why packed rows with numbered files write 0, 0 before the base.
  static const std::vector<TextureCatalogueRow> rows = {
      {4, 4, "\\GFX\\Effects.kvx", L::Packed},
      // The arrows in flight: a 128 x 2200 sheet of 32 x 32 cells, a column per direction, a row per picture.
      {5, 5, "\\GFX\\Arrows.kvx", L::Packed},
      {20, 20, "\\GFX\\mgla.kvx", L::Packed},
      {21, 21, "\\GFX\\chmury.kvx", L::Packed},
      {22, 22, "\\gui\\gamemenu.png", L::Picture, 1024, 256},
      {23, 23, "\\GUI\\kreski3.png", L::PictureDefaults},
      {24, 24, "\\GUI\\dialog.kvx", L::Packed},
      {25, 29, nullptr, L::Empty},
      {30, 30, "\\GFX\\BigSprites.kvx", L::Packed},
      {31, 31, "\\GFX\\Spells1.kvx", L::Packed},
      {32, 35, "\\GFX\\BigSpells%d.kvx", L::Packed, 0, 0, 31},
      {36, 36, "\\GFX\\Emoticons.kvx", L::Packed},
      {37, 37, "\\gui\\okna.png", L::Picture, 1024, 1024},
      {63, 63, "\\gui\\shop.png", L::Picture, 286, 315},
      {65, 65, "\\gui\\okna2.png", L::Picture, 1024, 1024},
      {66, 66, "\\gfx\\HugeSpells.kvx", L::Packed},
      {67, 67, "\\gfx\\HugeSpells2.kvx", L::Packed},
      {68, 68, "\\gfx\\swiatlo.kvx", L::Packed},
      {69, 69, "\\gfx\\Effects2.kvx", L::Packed},
      {70, 99, nullptr, L::Empty},
      {101, 112, "\\GFX\\tiles\\%d.kvx", L::Packed, 0, 0, 90},
      {113, 113, "\\GFX\\postac_anim.kvx", L::Packed},
      {114, 114, "\\GFX\\postac_twarz.kvx", L::Packed},
      {115, 115, "\\GFX\\postac_wlosy.kvx", L::Packed},
      {116, 116, "\\GFX\\postac_oczy.kvx", L::Packed},
      {117, 117, "\\GUI\\menu_background.png", L::Picture, 797, 668},
      {118, 118, "\\GUI\\login.png", L::Picture, 512, 1024},
      {119, 119, "\\GFX\\item1.kvx", L::Packed},
      {120, 120, "\\GFX\\twarze.kvx", L::Packed},
      {121, 121, "\\GFX\\postac_wlosy2.kvx", L::Packed},
      {122, 122, "\\GFX\\postac_dodatki.kvx", L::Packed},
      {123, 123, "\\GUI\\paralax1.png", L::Picture, 1590, 648},
      {124, 124, "\\GUI\\paralax2.png", L::Picture, 1598, 648},
      {125, 125, "\\GUI\\logo.png", L::Picture, 512, 256},
      {126, 126, "\\GFX\\aeros.kvx", L::Packed},
      {155, 155, "\\gfx\\umiejetnosci.kvx", L::Packed},
      {200, 238, nullptr, L::Empty},
      {239, 239, "\\GUI\\menugildii.png", L::Picture, 615, 455},
      {281, 288, "\\GFX\\sprites%d.kvx", L::Packed, 0, 0, 280},
      {291, 291, "\\GFX\\items1.kvx", L::Packed},
      {292, 302, nullptr, L::Empty},
  };
  return rows;
}

std::string catalogueFile(const TextureCatalogueRow& row, int slot) {
  // The null test has to precede the string: empty rows have no file name, and a std::string must
  // not be made from null.
  if (!row.file || slot < row.first || slot > row.last) return {};
  std::string name = row.file;
  auto at = name.find("%d");
  // Slot 101 with base 90 becomes tiles\11.kvx, and slot 112 becomes tiles\22.kvx.
  if (at != std::string::npos) name.replace(at, 2, std::to_string(slot - row.fileBase));
  return name;
}

int kvxBlockCount(size_t length) {
  // An empty file gives -1, not 0, because 0 is a last index and still means one pair to swap.
  if (length == 0) return -1;
  const double last = static_cast<double>(length - 1);
  // Below the threshold the block grows with the file; from the threshold on it has a fixed size.
  int c = last < settings::KvxThreshold ? static_cast<int>(platform::roundHalfEven(last / settings::KvxDivisor))
                                        : settings::KvxFixedBlock;
  // Never reach past the file, whatever the constants.
  return std::min(c, static_cast<int>(std::min<size_t>(length - 1, INT32_MAX)));
}

void swapKvxBlocks(std::string& bytes) {
  const int c = kvxBlockCount(bytes.size());
  if (c < 0) return;
  // Byte i and byte last - i change places, for i up to c; where the two
  // ends overlap, each pair once. No copy of the file: sheets run to megabytes.
  const size_t last = bytes.size() - 1;
  // With 10 bytes and c = 3 the pairs 0-9, 1-8, 2-7 and 3-6 change places and bytes 4 and 5 stay.
  // With c = 8 the second condition stops after 4-5; without it the later steps would swap pairs
  // back.
  for (size_t i = 0; i <= static_cast<size_t>(c) && i < last - i; ++i) std::swap(bytes[i], bytes[last - i]);
}

}  // namespace render

// Only the textures go. A slot whose flags are still set will not load again until
// ClearTextureStates has run.
void InitTextureTable() { Texture.assign(MaxTextureSlot + 1, nullptr); }

void ClearTextureStates() {
  render::textureStates = {};
  // The reset leaves CurrentTexture at 0, which makes BindTexture(0) return early. Without
  // emptying the stage here, the old texture would stay selected under plain coloured quads.
  if (D3DDevice) D3DDevice->SetTexture(0, nullptr);
}

void LoadScrambledTexture(const std::string& path, int32_t slot) {
  if (slot < 0 || slot > MaxTextureSlot || !D3DDevice || !D3DX) return;
  // Opened at its end so that tellg gives the length; a failed tellg gives -1, which the length
  // test below catches before anything is allocated.
  std::ifstream in(platform::programPath(render::relative(path)), std::ios::binary | std::ios::ate);
  if (!in) return;
  // Read at its length in one go, not grown by doubling: sheets run to megabytes.
  const std::streamoff length = in.tellg();
  if (length <= 0 || !in.seekg(0)) return;
  std::string bytes(static_cast<size_t>(length), '\0');
  if (!in.read(bytes.data(), length)) return;
  render::swapKvxBlocks(bytes);
  TexturePtr t =
      D3DX->CreateTextureFromFileInMemoryEx(*D3DDevice, bytes.data(), bytes.size(), 0, 0, D3dxDefault, 0,
                                            render::textureFormat(), PoolManaged, FilterPoint, FilterPoint, 0);
  if (!t) return;
  // Covers a load before InitTextureTable has sized the table; entries already there are kept.
  if (Texture.size() <= static_cast<size_t>(slot)) Texture.resize(MaxTextureSlot + 1);
  Texture[slot] = std::move(t);
}

namespace {

void loadPicture(const render::TextureCatalogueRow& row, int slot) {
  if (!D3DDevice || !D3DX) return;
  const auto file = platform::programPath(render::relative(render::catalogueFile(row, slot)));
  // PictureDefaults passes neither the row's size nor the configured pixel format; the other kind
  // passes both.
  TexturePtr t = row.how == render::TextureLoad::PictureDefaults
                     ? D3DX->CreateTextureFromFile(*D3DDevice, file)
                     : D3DX->CreateTextureFromFileEx(*D3DDevice, file, row.width, row.height, D3dxDefault, 0,
                                                     render::textureFormat(), PoolManaged, FilterPoint, FilterPoint, 0);
  if (!t) return;
  if (Texture.size() <= static_cast<size_t>(slot)) Texture.resize(MaxTextureSlot + 1);
  Texture[slot] = std::move(t);
}

// The size test guards the index: slots past the table give false, and so does a negative slot,
// which becomes a huge unsigned number.
bool holdsTexture(int slot) { return static_cast<size_t>(slot) < Texture.size() && Texture[slot]; }

}  // namespace

void LoadTextureSlot(int32_t slot) {
  if (slot <= 0 || slot > MaxTextureStateSlot) return;
  TextureStateRec& state = TextureState[slot];
  // Either flag ends the work, so a slot costs at most one attempt until the flags are cleared.
  if (state.Loaded || state.Tried) return;

  if (slot >= render::FirstItemSlot && slot <= render::LastItemSlot) {
    // Slot 400 is items\1.kvx and slot 600 is items\201.kvx.
    const std::string file = "\\gfx\\items\\" + std::to_string(slot - 399) + ".kvx";
    state.Loaded = false;
    if (FileExistsRel(render::relative(file))) {
      LoadScrambledTexture(file, slot);
      // Drawing code reads Loaded as "there is a picture": a broken file is none.
      state.Loaded = holdsTexture(slot);
    }
    // Set whether or not the file exists, so a missing item picture is not looked for at every
    // bind.
    state.Tried = true;
    return;
  }

  const render::TextureCatalogueRow* row = render::findRow(slot);
  // Slots without a row keep both flags false; a picture put there by LoadPictureIntoSlot is left
  // in place.
  if (!row) return;
  // Set before the file is read: a file that fails is not tried again.
  state.Loaded = true;
  switch (row->how) {
    case render::TextureLoad::Packed: LoadScrambledTexture(render::catalogueFile(*row, slot), slot); break;
    case render::TextureLoad::Picture:
    case render::TextureLoad::PictureDefaults: loadPicture(*row, slot); break;
    case render::TextureLoad::Empty: break;
  }
}

bool LoadPictureIntoSlot(const std::string& name, int32_t slot, int32_t& width, int32_t& height) {
  if (slot <= 0 || slot > MaxTextureSlot) return false;
  const auto file = platform::programPath(render::relative(name));
  QImageReader reader(QString::fromStdString(file.string()));
  const QSize size = reader.size();
  if (!reader.canRead() || !size.isValid() || size.isEmpty()) return false;
  // The sizes are written only once the file has proved readable, and before the device test, so a
  // caller without a device still gets them and true.
  width = size.width();
  height = size.height();
  if (D3DDevice && D3DX) {
    TexturePtr t = D3DX->CreateTextureFromFileEx(*D3DDevice, file, width, height, D3dxDefault, 0,
                                                 render::textureFormat(), PoolManaged, FilterPoint, FilterPoint, 0);
    if (Texture.size() <= static_cast<size_t>(slot)) Texture.resize(MaxTextureSlot + 1);
    Texture[slot] = std::move(t);
    // A slot bound now must be bound again to show the new picture.
    if (CurrentTexture == slot) CurrentTexture = -1;
  }
  return true;
}

void BindTexture(int32_t slot) {
  if (slot == CurrentTexture) return;
  // Loading comes before the slot is narrowed, since the flags reach to 700 but the textures only
  // to 600.
  LoadTextureSlot(slot);
  // Slots past the table (601 to 700 have flags only) bind nothing, like slot 0.
  if (slot < 0 || slot > MaxTextureSlot) slot = 0;
  if (D3DDevice) D3DDevice->SetTexture(0, holdsTexture(slot) ? Texture[slot] : nullptr);
  // Stored even when the slot holds no texture or there is no device, so rebinding an empty slot
  // returns at once and recorded quads still carry the slot asked for.
  CurrentTexture = slot;
}
