/*
 * Saves and loads map records in a temporary program folder and checks the files down to single
 * bytes. A map file is a fixed block of 20563 bytes followed by 42 bytes per cell, so its length
 * depends only on the grid size. Damaged input must leave an empty record, and a failed save must
 * leave the previous file. The last tests check what clearing a map or a map item resets and what
 * it keeps.
 */
#include "core/modDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/modGameLogic.h"
#include "support/temp_folder.h"

using testsupport::TempProgramFolder;
namespace fs = std::filesystem;

namespace {

// Reads a little-endian number of up to 4 bytes: 04 03 02 01 gives 0x01020304. at() throws when
// the text is too short instead of reading past its end.
uint32_t le(const std::string& bytes, size_t at, int width) {
  uint32_t v = 0;
  // The step through uint8_t keeps a byte such as 0xFD from being sign-extended into the higher
  // bits.
  for (int i = 0; i < width; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes.at(at + i))) << (8 * i);
  return v;
}

// A 2 x 3 map with a different value in every field, so a swapped or shifted
// field shows up.
MapRec sampleMap() {
  MapRec m;
  m.Name = core::fixedText("Dolina", 40);
  m.Revision = 0x01020304;
  m.Moral = 2;
  m.Up = 11;
  m.Down = 12;
  m.Left = 13;
  // Negative, like Weather below, so that sign handling shows in a 4-byte and in a 2-byte field.
  m.Right = -14;
  m.Music = core::fixedText("las.wav", 40);
  m.BootMap = 21;
  m.BootX = 22;
  m.BootY = 23;
  m.SpareLong = 24;
  m.Indoors = 1;
  m.SpareText = core::fixedText("spare", 40);
  m.SpareByte = 25;
  m.Weather = -3;
  m.MaxX = 1;
  m.MaxY = 2;
  for (int i = 1; i <= 100; ++i) {
    m.NpcX[i] = static_cast<uint8_t>(i);
    m.NpcY[i] = static_cast<uint8_t>(200 - i);
    m.Npc[i] = 1000 + i;
  }
  // One more than MaxX and MaxY, because cells are numbered from 0.
  m.CreateGrid(2, 3);
  for (int x = 0; x <= 1; ++x)
    for (int y = 0; y <= 2; ++y) {
      // The 3 is the number of rows, so the cells count from 1 to 6 with x outermost: cell (1, 2)
      // has base 600 and holds 601 to 609.
      const int base = 100 * (x * 3 + y + 1);
      TileRec& t = m.Tile(x, y);
      t = {base + 1, base + 2, base + 3, base + 4, base + 5, static_cast<uint8_t>(x * 3 + y + 1),
           base + 6, base + 7, base + 8, base + 9, 1,        2,
           3,        4,        5};
    }
  return m;
}

class MapStore : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetGameState();
    core::createMapStore();
    fs::create_directories(dir.file("Maps/mymaps"));
  }
  TempProgramFolder dir;
};

}  // namespace

TEST_F(MapStore, WritesEveryFieldAtItsOffset) {
  Map[7] = sampleMap();
  ASSERT_TRUE(SaveMap(7, ""));
  const std::string f = dir.read("Maps/map7.dat");
  // 163 bytes of header, 100 x 100 for NpcX, as many for NpcY and 100 x 4 for Npc make 20563; the
  // 2 x 3 grid adds six cells.
  ASSERT_EQ(f.size(), 20563u + 42u * 6u);

  EXPECT_EQ(f.substr(0, 40), core::fixedText("Dolina", 40));
  struct Field {
    size_t offset;
    int width;
    uint32_t value;
  };
  // Negative values are compared as unsigned bit patterns of the field's width: -3 in two bytes is
  // 0xFFFD.
  const Field header[] = {
      {40, 4, 0x01020304}, {44, 1, 2},   {45, 4, 11},  {49, 4, 12},  {53, 4, 13}, {57, 4, uint32_t(-14)},
      {101, 4, 21},        {105, 1, 22}, {106, 1, 23}, {107, 4, 24}, {111, 1, 1}, {152, 1, 25},
      {153, 2, 0xFFFD},    {155, 4, 1},  {159, 4, 2},
  };
  for (const auto& h : header) EXPECT_EQ(le(f, h.offset, h.width), h.value) << "offset " << h.offset;
  EXPECT_EQ(f.substr(61, 40), core::fixedText("las.wav", 40));
  EXPECT_EQ(f.substr(112, 40), core::fixedText("spare", 40));
  // NpcX and NpcY are stored a hundred times each, then Npc once.
  for (size_t copy : {0u, 57u, 99u}) {
    // The NPC arrays start at 1, so + 4 is entry 5: NpcX holds 5 and NpcY holds 200 - 5 = 195.
    EXPECT_EQ(le(f, 163 + copy * 100 + 4, 1), 5u);
    EXPECT_EQ(le(f, 10163 + copy * 100 + 4, 1), 195u);
  }
  EXPECT_EQ(le(f, 20563 - 4, 4), 1100u);
  EXPECT_EQ(le(f, 20163, 4), 1001u);

  // Cells: x outer, y inner, 42 bytes each.
  for (int x = 0; x <= 1; ++x)
    for (int y = 0; y <= 2; ++y) {
      const size_t at = 20563 + 42 * static_cast<size_t>(x * 3 + y);
      const uint32_t base = 100 * (x * 3 + y + 1);
      const Field cell[] = {{0, 4, base + 1},  {4, 4, base + 2},  {8, 4, base + 3},
                            {12, 4, base + 4}, {16, 4, base + 5}, {20, 1, uint32_t(x * 3 + y + 1)},
                            {21, 4, base + 6}, {25, 4, base + 7}, {29, 4, base + 8},
                            {33, 4, base + 9}, {37, 1, 1},        {38, 1, 2},
                            {39, 1, 3},        {40, 1, 4},        {41, 1, 5}};
      for (const auto& c : cell) EXPECT_EQ(le(f, at + c.offset, c.width), c.value) << x << "," << y << "+" << c.offset;
    }

  // Emptied, so the comparisons below can only succeed on what LoadMap read.
  Map[7] = MapRec{};
  ASSERT_TRUE(LoadMap(7, ""));
  const MapRec want = sampleMap();
  const MapRec& got = Map[7];
  EXPECT_EQ(got.Name, want.Name);
  EXPECT_EQ(got.Music, want.Music);
  EXPECT_EQ(got.SpareText, want.SpareText);
  EXPECT_EQ(got.Revision, want.Revision);
  EXPECT_EQ(got.Right, want.Right);
  EXPECT_EQ(got.Weather, want.Weather);
  EXPECT_EQ(got.NpcX, want.NpcX);
  EXPECT_EQ(got.NpcY, want.NpcY);
  EXPECT_EQ(got.Npc, want.Npc);
  EXPECT_EQ(got.GridCols(), 2);
  EXPECT_EQ(got.GridRows(), 3);
  for (int x = 0; x <= 1; ++x)
    for (int y = 0; y <= 2; ++y) EXPECT_EQ(got.Tile(x, y), want.Tile(x, y));
  EXPECT_EQ(GetMapRevision(7), 0x01020304);
}

TEST_F(MapStore, FileSizeFollowsTheGrid) {
  // A size of 30 x 30 means 31 x 31 = 961 cells, or 40362 bytes, which with the fixed block gives
  // 60925. 255 is the largest size tried here; DamagedFilesLoadAsAbsent shows 256 being refused.
  const struct {
    int maxX, maxY;
    size_t bytes;
  } cases[] = {
      {30, 30, 60925}, {49, 29, 83563}, {254, 254, 20563 + 42 * 255 * 255}, {255, 255, 20563 + 42 * 256 * 256}};
  for (const auto& c : cases) {
    Map[1] = MapRec{};
    Map[1].MaxX = c.maxX;
    Map[1].MaxY = c.maxY;
    Map[1].CreateGrid(c.maxX + 1, c.maxY + 1);
    ASSERT_TRUE(SaveMap(1, ""));
    EXPECT_EQ(fs::file_size(dir.file("Maps/map1.dat")), c.bytes);
    EXPECT_TRUE(LoadMap(1, ""));
    EXPECT_EQ(Map[1].GridCols(), c.maxX + 1);
  }
}

TEST_F(MapStore, SavingOverALongerFileLeavesExactlyTheNewLength) {
  dir.write("Maps/map2.dat", std::string(100000, 'x'));
  Map[2].MaxX = Map[2].MaxY = 1;
  // Four cells give 20563 + 168 = 20731 bytes, so a leftover tail of the 100000 bytes would show
  // in the size.
  ASSERT_TRUE(SaveMap(2, ""));
  EXPECT_EQ(fs::file_size(dir.file("Maps/map2.dat")), 20563u + 42u * 4u);
}

TEST_F(MapStore, AFailedWriteLeavesTheOldFile) {
  dir.write("Maps/map3.dat", "old");
  // The side file cannot be made when a folder stands in its place.
  fs::create_directories(dir.file("Maps/map3.dat.tmp"));
  Map[3].MaxX = Map[3].MaxY = 1;
  EXPECT_FALSE(SaveMap(3, ""));
  EXPECT_EQ(dir.read("Maps/map3.dat"), "old");
}

TEST_F(MapStore, AZeroSizeReadsAsThirtyAndTheLastNpcCopyWins) {
  MapRec m;
  m.MaxX = 0;
  m.MaxY = 0;
  m.CreateGrid(1, 1);
  m.Tile(0, 0).Ground = 77;
  std::string bytes = core::encodeMapFile(m);
  ASSERT_EQ(bytes.size(), 20563u + 42u);
  // The hundred copies are read in order, each replacing the one before. Entry 10 of the last copy
  // lies at 163 + 9900 + 9 = 10072, and its 42 must win over the 13 in the first copy.
  bytes[163 + 99 * 100 + 9] = 42;  // NpcX(10) of the last copy
  bytes[163 + 0 * 100 + 9] = 13;   // and of the first copy
  dir.write("Maps/map4.dat", bytes);
  ASSERT_TRUE(LoadMap(4, ""));
  EXPECT_EQ(Map[4].MaxX, 30);
  EXPECT_EQ(Map[4].MaxY, 30);
  // The file holds a single cell, yet the record gets 31 x 31; cells that were not stored read as
  // 0.
  EXPECT_EQ(Map[4].GridCols(), 31);
  EXPECT_EQ(Map[4].Tile(0, 0).Ground, 77);
  EXPECT_EQ(Map[4].Tile(0, 1).Ground, 0);
  EXPECT_EQ(Map[4].NpcX[10], 42);
}

TEST_F(MapStore, DamagedFilesLoadAsAbsent) {
  auto withHeader = [](int32_t maxX, int32_t maxY, size_t cells) {
    MapRec m;
    m.Revision = 9;
    m.MaxX = maxX;
    m.MaxY = maxY;
    // Keeps the fixed block alone and then appends the given number of zero cells, so that stated
    // size and real length can be set independently.
    std::string bytes = core::encodeMapFile(m).substr(0, 20563);
    bytes.resize(20563 + 42 * cells, '\0');
    return bytes;
  };
  // MaxX 256 with MaxY 0 comes with its full 257 cells, so only the size limit can reject it. The
  // 10 x 10 case needs 121 cells and has 120, so only its length can.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"shorter than the header", std::string(500, '\1')},
      {"huge MaxX", withHeader(100000, 5, 6)},
      {"MaxX 256", withHeader(256, 0, 257)},
      {"negative MaxY", withHeader(3, -1, 0)},
      {"grid cut short", withHeader(10, 10, 120)},
  };
  for (const auto& c : cases) {
    // A filled record beforehand shows that a failed load wipes the slot instead of leaving the
    // old map in it.
    Map[5] = sampleMap();
    dir.write("Maps/map5.dat", c.bytes);
    EXPECT_FALSE(LoadMap(5, "")) << c.what;
    EXPECT_EQ(GetMapRevision(5), 0) << c.what;
    EXPECT_EQ(Map[5].MaxX, 0) << c.what;
    EXPECT_EQ(Map[5].GridCols(), 0) << c.what;
  }
}

TEST_F(MapStore, GivenPathsAreUnderTheProgramFolderForSaveAndWholeForLoad) {
  Map[6] = sampleMap();
  ASSERT_TRUE(SaveMap(6, "/maps/mymaps/moja.dat"));
  EXPECT_TRUE(fs::exists(dir.file("Maps/mymaps/moja.dat")));
  Map[8] = MapRec{};
  // SaveMap put its path below the program folder despite the leading slash, while LoadMap takes
  // the path as it is. The folder names are found although their case differs.
  ASSERT_TRUE(LoadMap(8, (dir.path() / "MAPS/MyMaps/moja.dat").string()));
  EXPECT_EQ(Map[8].Revision, 0x01020304);
  // An empty path on both sides is the one default file.
  ASSERT_TRUE(SaveMap(8, ""));
  EXPECT_TRUE(fs::exists(dir.file("Maps/map8.dat")));
}

TEST_F(MapStore, ClearingKeepsTheSizeMusicRespawnWeatherAndNpcs) {
  // The limit is set before the tables are made, and the player table must exist before
  // ClearPlayer and SetPlayerMap can act on player 1.
  MaxPlayers = 2;
  core::createLimitTables();
  LocalPlayerIndex = 1;
  ClearPlayer(1);
  // The unary plus turns both lambdas into plain function pointers, which gives the list one
  // element type. ClearCurrentMap takes no number; it finds map 9 through the local player, who is
  // put there below.
  for (auto clear : {+[] { ClearMap(9); }, +[] { ClearCurrentMap(); }}) {
    Map[9] = sampleMap();
    SetPlayerMap(1, 9);
    clear();
    const MapRec& m = Map[9];
    EXPECT_EQ(m.Name, std::string(40, ' '));
    EXPECT_EQ(GetMapRevision(9), 0);
    EXPECT_EQ(m.Moral + m.Up + m.Down + m.Left + m.Right + m.Indoors, 0);
    EXPECT_EQ(m.Music, core::fixedText("las.wav", 40));
    EXPECT_EQ(m.BootMap, 21);
    EXPECT_EQ(m.Weather, -3);
    EXPECT_EQ(m.MaxX, 1);
    EXPECT_EQ(m.GridRows(), 3);
    EXPECT_EQ(m.Npc[100], 1100);
    // The grid keeps its dimensions while its cells are emptied.
    EXPECT_EQ(m.Tile(1, 2), TileRec{});
  }
}

TEST_F(MapStore, ClearMapItemKeepsTheAnimationState) {
  MaxMapItems = 3;
  core::createLimitTables();
  MapItem[2] = {5, 6, 7, 8, 9, 10, 3, 0, 0, false, true, 0, 0, false, true, 4, 5};
  ClearMapItem(2);
  ClearMapItem(4);  // past the table: nothing happens
  const MapItemRec& i = MapItem[2];
  EXPECT_EQ(i.Num + i.Value + i.Field3 + i.Bonus1 + i.Bonus2 + i.Bonus3 + i.Rarity + i.X + i.Y, 0);
  EXPECT_TRUE(i.VanishDone);
  EXPECT_TRUE(i.DropDone);
}
