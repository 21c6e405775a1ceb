/*
 * Checks the slot table that turns a texture number into a file, loads it on first use and binds
 * it to the device. Tests write small pictures into a temporary program folder, bind slots through
 * BindTexture and then compare three shared records: the Texture entries, the Loaded and Tried
 * flags in TextureState, and CurrentTexture. The flags decide whether a file is looked for again,
 * so the order of writing a file, binding, clearing flags and recreating the device is what most
 * cases are about. The last test covers the block swap used for packed files and needs no device.
 */
#include "render/modTextures.h"

#include "core/modConfig.h"
#include "render/modDirect3D.h"
#include "support/temp_folder.h"

#include <tarvolis_settings.h>

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using namespace platform::d3d;

namespace {

// A 2 x 2 picture: `mark` top-left, fixed colours elsewhere, so both the file
// and the stretch show in the texture.
std::string picture(uint32_t mark, const char* format = "PNG") {
  QImage img(2, 2, QImage::Format_ARGB32);
  img.setPixel(0, 0, mark);
  img.setPixel(1, 0, 0xFF00FF00u);
  img.setPixel(0, 1, 0xFF0000FFu);
  img.setPixel(1, 1, 0x80FFFFFFu);
  QByteArray bytes;
  QBuffer buf(&bytes);
  // The buffer must be open for writing before save; it then fills bytes, which is returned as a
  // plain string.
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, format);
  return bytes.toStdString();
}

// Packing and unpacking are the same operation, since the swap undoes itself, so the test can make
// packed files with the function the loader's format relies on. The argument is a copy and is
// changed in place.
std::string packed(std::string bytes) {
  render::swapKvxBlocks(bytes);
  return bytes;
}

// A colour that tells slots apart: slot 4 gives 0xFF04080C. From slot 255 on the product no longer
// fits in 24 bits, but the excess falls into the alpha byte, which is already full: slot 600 gives
// 0xFF5CB708.
uint32_t markOf(int slot) { return 0xFF000000u | static_cast<uint32_t>(slot) * 0x010203u; }

class TextureTable : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("config.ini", "[CONFIG]\nStaryKomputer=0\n");
    FullScreen = false;
    InitDirect3D(64);
    ClearTextureStates();
    CurrentTexture = 0;
  }
  // The states are cleared while the device still exists, because clearing also empties the
  // device's texture stage.
  void TearDown() override {
    ClearTextureStates();
    CurrentTexture = 0;
    D3DDevice.reset();
  }
  // Files go into lower-case folders: the catalogue's spellings must still find them.
  void writePacked(const std::string& name, int slot) { folder.write(name, packed(picture(markOf(slot)))); }
  // Binding slot 0 first makes CurrentTexture differ from the wanted slot, so the second call
  // cannot find it already bound and has to go through the loading path.
  void bindFresh(int slot) {
    BindTexture(0);
    BindTexture(slot);
  }
  testsupport::TempProgramFolder folder;
};

}  // namespace

TEST_F(TextureTable, CatalogueLoadsEachFamilyFromItsFileAtItsSize) {
  // Numbered families are sampled at their ends to catch a shifted index. Tiles follow slot - 90,
  // so 101 is 11.kvx and 112 is 22.kvx; item pictures follow slot - 399, so 400 is 1.kvx and 600
  // is 201.kvx.
  struct Case {
    int slot;
    const char* file;  // as written on disk
    // Tells the test how to write the file: pictures under gui with a png name go out as they are,
    // the kvx ones with their blocks swapped.
    bool png;
    int width, height;  // 0: the picture's own 2 x 2
  } cases[] = {
      {4, "gfx/Effects.kvx", false, 0, 0},         {5, "gfx/Arrows.kvx", false, 0, 0},
      {20, "gfx/mgla.kvx", false, 0, 0},           {21, "gfx/chmury.kvx", false, 0, 0},
      {22, "gui/gamemenu.png", true, 1024, 256},   {23, "gui/kreski3.png", true, 0, 0},
      {24, "gui/dialog.kvx", false, 0, 0},         {31, "gfx/Spells1.kvx", false, 0, 0},
      {32, "gfx/BigSpells1.kvx", false, 0, 0},     {35, "gfx/BigSpells4.kvx", false, 0, 0},
      {37, "gui/okna.png", true, 1024, 1024},      {63, "gui/shop.png", true, 286, 315},
      {69, "gfx/Effects2.kvx", false, 0, 0},       {101, "gfx/tiles/11.kvx", false, 0, 0},
      {112, "gfx/tiles/22.kvx", false, 0, 0},      {117, "gui/menu_background.png", true, 797, 668},
      {118, "gui/login.png", true, 512, 1024},     {124, "gui/paralax2.png", true, 1598, 648},
      {126, "gfx/aeros.kvx", false, 0, 0},         {155, "gfx/umiejetnosci.kvx", false, 0, 0},
      {239, "gui/menugildii.png", true, 615, 455}, {281, "gfx/sprites1.kvx", false, 0, 0},
      {288, "gfx/sprites8.kvx", false, 0, 0},      {291, "gfx/items1.kvx", false, 0, 0},
      {400, "gfx/items/1.kvx", false, 0, 0},       {600, "gfx/items/201.kvx", false, 0, 0},
  };
  // All files are written before the first bind, so a slot that opened a neighbour's file would
  // show the wrong mark instead of just failing.
  for (const Case& c : cases) {
    if (c.png)
      folder.write(c.file, picture(markOf(c.slot)));
    else
      writePacked(c.file, c.slot);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    bindFresh(c.slot);
    EXPECT_TRUE(TextureState[c.slot].Loaded);
    ASSERT_TRUE(Texture[c.slot]);
    EXPECT_EQ(D3DDevice->texture(), Texture[c.slot]);
    EXPECT_EQ(CurrentTexture, c.slot);
    const DeviceTexture& t = *Texture[c.slot];
    int w = c.width ? c.width : 2, h = c.height ? c.height : 2;
    EXPECT_EQ(t.width(), w);
    EXPECT_EQ(t.height(), h);
    EXPECT_EQ(t.format(), FormatA8R8G8B8);
    // Stretched by nearest pixel: corners keep their colours, alpha included.
    EXPECT_EQ(t.pixel(0, 0), markOf(c.slot));
    EXPECT_EQ(t.pixel(w - 1, h - 1), 0x80FFFFFFu);
    EXPECT_EQ(t.pixel(w - 1, 0), 0xFF00FF00u);
  }
}

TEST_F(TextureTable, EmptyRowsAreHandledAndOthersAreLeftAlone) {
  // Rows in the catalogue without a file: they count as Loaded although no texture exists, so
  // binding them leaves the device's stage empty.
  for (int slot : {25, 29, 70, 99, 200, 238, 292, 302}) {
    SCOPED_TRACE(slot);
    bindFresh(slot);
    EXPECT_TRUE(TextureState[slot].Loaded);
    EXPECT_FALSE(TextureState[slot].Tried);
    EXPECT_FALSE(D3DDevice->texture());
  }
  // Not catalogued: no flag, nothing loaded (other code fills some of these).
  for (int slot : {1, 38, 39, 100, 240, 311, 303, 399, 601, 700}) {
    SCOPED_TRACE(slot);
    LoadTextureSlot(slot);
    EXPECT_FALSE(TextureState[slot].Loaded);
    EXPECT_FALSE(TextureState[slot].Tried);
  }
  // Outside the flags: ignored.
  const auto before = TextureState;
  for (int slot : {-1, 701, 100000, INT32_MIN}) LoadTextureSlot(slot);
  EXPECT_EQ(0, std::memcmp(&before, &TextureState, sizeof before));
}

// Item slots remember a failure in Tried and leave Loaded false. Slot 450 belongs to 51.kvx, as
// 450 - 399 = 51. Writing that file after the failed attempt changes nothing until the slot's
// flags are cleared.
TEST_F(TextureTable, AMissingItemPictureIsLookedForOnce) {
  bindFresh(450);
  EXPECT_FALSE(TextureState[450].Loaded);
  EXPECT_TRUE(TextureState[450].Tried);
  EXPECT_FALSE(D3DDevice->texture());
  writePacked("gfx/items/51.kvx", 450);
  bindFresh(450);
  EXPECT_FALSE(TextureState[450].Loaded);
  EXPECT_FALSE(Texture[450]);

  // A file that is there but no picture counts as no picture.
  folder.write("gfx/items/52.kvx", "not a picture at all");
  bindFresh(451);
  EXPECT_FALSE(TextureState[451].Loaded);
  EXPECT_TRUE(TextureState[451].Tried);

  // Once the flags are cleared the file is found.
  TextureState[450] = {};
  bindFresh(450);
  EXPECT_TRUE(TextureState[450].Loaded);
  ASSERT_TRUE(Texture[450]);
  EXPECT_EQ(Texture[450]->pixel(0, 0), markOf(450));
}

TEST_F(TextureTable, SlotZeroAndSlotsPastTheTableBindNoTexture) {
  writePacked("gfx/items/201.kvx", 600);
  // Slot 600 is the last entry of the table and gives the loop a real texture to start from.
  BindTexture(600);
  ASSERT_TRUE(D3DDevice->texture());
  for (int slot : {650, 601, 700, 701, -3}) {
    SCOPED_TRACE(slot);
    // Binds a real texture before each bad slot; otherwise an empty stage could be left over from
    // the round before.
    BindTexture(600);
    BindTexture(slot);
    EXPECT_FALSE(D3DDevice->texture());
    EXPECT_EQ(CurrentTexture, 0);
    // Of the bad slots, -3 and 701 lie outside the flag table and must not be used as an index
    // here.
    if (slot >= 0 && slot <= 700) {
      EXPECT_FALSE(TextureState[slot].Loaded || TextureState[slot].Tried);
    }
  }
  BindTexture(600);
  BindTexture(0);
  EXPECT_FALSE(D3DDevice->texture());
  EXPECT_EQ(CurrentTexture, 0);
}

// Unlike item slots, these mark themselves Loaded even when the file is missing or unreadable, so
// a failure lasts until Loaded is cleared.
TEST_F(TextureTable, ABrokenCataloguedFileLeavesItsSlotEmptyForGood) {
  folder.write("gfx/mgla.kvx", "");                       // 20: empty
  // Packed so that undoing the swap gives the junk text back, and it is the picture decoder that
  // has to refuse it.
  folder.write("gfx/chmury.kvx", packed("GIF89a junk"));  // 21: no picture
  folder.write("gui/gamemenu.png", "\x89PNG broken");     // 22: broken
  // 30 (BigSprites) and 117 (menu background) are missing.
  for (int slot : {20, 21, 22, 30, 117}) {
    SCOPED_TRACE(slot);
    bindFresh(slot);
    EXPECT_TRUE(TextureState[slot].Loaded);
    EXPECT_FALSE(Texture[slot]);
    EXPECT_FALSE(D3DDevice->texture());
  }
  writePacked("gfx/BigSprites.kvx", 30);
  bindFresh(30);
  EXPECT_FALSE(Texture[30]) << "a failed slot is not read again";
}

// Making a device empties the Texture entries but leaves the flags. A slot whose Loaded flag is
// still set is therefore taken as done and stays without a texture, as 126 does, while 4 is read
// again.
TEST_F(TextureTable, ARecreatedDeviceReloadsOnlyTheClearedSlots) {
  writePacked("gfx/Effects.kvx", 4);
  writePacked("gfx/aeros.kvx", 126);
  bindFresh(4);
  bindFresh(126);
  TexturePtr first = Texture[4];
  ASSERT_TRUE(first);

  InitDirect3D(64);
  EXPECT_FALSE(Texture[4]);
  // As the menu loop does: Loaded of slots 1 to 300... here only slot 4's.
  TextureState[4].Loaded = false;
  bindFresh(4);
  bindFresh(126);
  ASSERT_TRUE(Texture[4]);
  EXPECT_NE(Texture[4], first);
  EXPECT_EQ(Texture[4]->pixel(0, 0), markOf(4));
  EXPECT_FALSE(Texture[126]) << "flags not cleared: stays empty on the new device";
}

// CurrentTexture must go back to 0 together with the flags. If it still said 4, a bind of slot 4
// could be taken for a repeat and the new device would be left with no texture.
TEST_F(TextureTable, AfterAResetTheFirstBindReallyBinds) {
  writePacked("gfx/Effects.kvx", 4);
  // On a new device, as the next start-up makes it.
  BindTexture(4);
  ClearTextureStates();
  EXPECT_EQ(CurrentTexture, 0);
  InitDirect3D(64);
  BindTexture(4);
  ASSERT_TRUE(Texture[4]);
  EXPECT_EQ(D3DDevice->texture(), Texture[4]);

  // On the device that was kept: the reset leaves its stage empty, as the
  // record says, and the slot binds again.
  ClearTextureStates();
  EXPECT_FALSE(D3DDevice->texture());
  BindTexture(4);
  EXPECT_EQ(D3DDevice->texture(), Texture[4]);
  EXPECT_EQ(CurrentTexture, 4);
}

TEST_F(TextureTable, PackedReloadReplacesTheSlotAndAFailedOneKeepsIt) {
  writePacked("gfx/aeros.kvx", 126);
  // The path has backslashes and an upper-case folder, while the file lies in a lower-case gfx
  // folder.
  LoadScrambledTexture("\\GFX\\aeros.kvx", 126);
  ASSERT_TRUE(Texture[126]);
  EXPECT_FALSE(TextureState[126].Loaded) << "touches no flag";
  // Same file, new mark: finding the colour of 7 in slot 126 proves that the file was read again.
  writePacked("gfx/aeros.kvx", 7);
  LoadScrambledTexture("\\GFX\\aeros.kvx", 126);
  EXPECT_EQ(Texture[126]->pixel(0, 0), markOf(7));
  TexturePtr kept = Texture[126];
  LoadScrambledTexture("\\GFX\\missing.kvx", 126);
  EXPECT_EQ(Texture[126], kept);
  // The entries of Texture end at 600, so 601 and 700 must be refused although they are valid flag
  // indices.
  for (int slot : {-1, 601, 700}) LoadScrambledTexture("\\GFX\\aeros.kvx", slot);  // no entry: ignored
}

TEST_F(TextureTable, OldComputerTexturesAreSixteenBit) {
  folder.write("config.ini", "[CONFIG]\nStaryKomputer=1\n");
  // The device was already made in SetUp with the setting at 0, so it has to be made again for the
  // new config to count.
  InitDirect3D(64);
  writePacked("gfx/Effects.kvx", 4);
  // BMP bytes under a png name still load, so the picture type comes from the contents and not
  // from the name.
  folder.write("gui/gamemenu.png", picture(markOf(22), "BMP"));
  bindFresh(4);
  bindFresh(22);
  ASSERT_TRUE(Texture[4] && Texture[22]);
  EXPECT_EQ(Texture[4]->format(), FormatA4R4G4B4);
  EXPECT_EQ(Texture[22]->format(), FormatA4R4G4B4);
  // Four bits per channel are widened by repeating the digit, so alpha 0x80 is stored as 8 and
  // read back as 0x88.
  EXPECT_EQ(Texture[4]->pixel(1, 1), 0x88FFFFFFu);  // 0x80 keeps its high nibble
}

TEST(PackedFile, SwapsHeadAndTailBlocksAsItsOwnInverse) {
  std::string ten = "0123456789";  // last index 9: c = round(9 / 8) = 1
  render::swapKvxBlocks(ten);
  // Positions 0 to c trade places with their mirror images from the end: with c = 1, 0 swaps with
  // 9 and 1 with 8, so c + 1 bytes move at each end and 2 to 7 stay.
  EXPECT_EQ(ten, "9823456710");

  std::string one = "A";
  render::swapKvxBlocks(one);
  EXPECT_EQ(one, "A");
  std::string none;
  render::swapKvxBlocks(none);
  EXPECT_EQ(none, "");

  const int T = settings::KvxThreshold, D = settings::KvxDivisor, K = settings::KvxFixedBlock;
  // Last index exactly T: the fixed block; one byte shorter: by the divisor.
  EXPECT_EQ(render::kvxBlockCount(static_cast<size_t>(T) + 1), K);
  EXPECT_EQ(render::kvxBlockCount(static_cast<size_t>(T)), static_cast<int>(std::nearbyint((T - 1.0) / D)));
  // Halves go to the even number: last index 4 with D = 8 is 0.5 -> 0, 12 is 1.5 -> 2.
  EXPECT_EQ(render::kvxBlockCount(5), 0);
  EXPECT_EQ(render::kvxBlockCount(13), 2);

  for (size_t length : {2u, 3u, 4u, 5u, 9u, 17u, 100u, 4095u, 4096u, 4097u, 4098u, 70000u}) {
    SCOPED_TRACE(length);
    int c = render::kvxBlockCount(length);
    // The highest head index c must stay below its mirror, length - 1 - c. If the blocks met, some
    // pairs would be swapped twice and return to their old places.
    EXPECT_LT(2 * c, static_cast<int>(length) - 1) << "head and tail blocks overlap";
    std::string bytes(length, '\0');
    // The bytes repeat only every 256 places, so most swapped pairs differ. At length 4097 the
    // outermost pair lies 4096 apart and is equal; there the inner pairs make the change visible.
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    std::string twice = bytes;
    render::swapKvxBlocks(twice);
    EXPECT_NE(twice, bytes);
    render::swapKvxBlocks(twice);
    EXPECT_EQ(twice, bytes);
  }
}
