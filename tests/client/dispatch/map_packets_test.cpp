// The map exchange, the single-cell changes and the door table.
#include "dispatch/map_packets.h"

#include <QElapsedTimer>
#include <filesystem>

#include "core/main_window_state.h"
#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/ui_flags.h"
#include "dispatch_fixture.h"
#include "game/game_loop.h"
#include "net/modClientTCP.h"
#include "support/loopback.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using dispatchtest::DispatchTest;
using dispatchtest::inbound;
using testserver::TestServer;
using Strings = std::vector<std::string>;

// Builds a map whose cells can be told apart: Ground is 100 * y + x, so (9, 6) holds 609, and a
// swap of columns and rows would be noticed. Data3 is negative to carry a sign through the packet
// and the file. NPC entries 1 and 100 are set far apart to show a shift in the NPC groups.
MapRec sampleMap(int maxX, int maxY) {
  MapRec m;
  m.Name = core::fixedText("Dolina", 40);
  m.Revision = 12;
  m.Moral = 1;
  m.Up = 2;
  m.Right = 4;
  m.Music = core::fixedText("dolina.wav", 40);
  m.BootMap = 1;
  m.BootX = 3;
  m.BootY = 4;
  m.Weather = 2;
  m.MaxX = maxX;
  m.MaxY = maxY;
  // MaxX and MaxY are the highest positions while the grid takes counts, hence the + 1: a map of 9
  // by 6 has 10 columns and 7 rows.
  m.CreateGrid(maxX + 1, maxY + 1);
  for (int y = 0; y <= maxY; ++y)
    for (int x = 0; x <= maxX; ++x) {
      TileRec& t = m.Tile(x, y);
      t.Ground = 100 * y + x;
      t.Mask2 = x;
      t.Fringe2 = y;
      t.Type = static_cast<uint8_t>((x + y) % 20);
      t.Data3 = -x;
      t.Light = y;
      t.Fringe2Set = static_cast<uint8_t>(x % 23);
    }
  m.Npc[1] = 7;
  m.NpcX[1] = 2;
  m.NpcY[100] = 9;
  return m;
}

// Connects the client to a test server on this machine, so that answers sent by a handler can be
// read back. Packets under test mostly go straight to HandleData; the connection is needed for the
// replies. Map files go to a temporary program folder.
class MapPackets : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    // Packets that arrive over the socket reach the same handler as those the tests pass in
    // directly. The seed packet below depends on this hook being set first.
    net::clientHooks().HandlePacket = &HandleData;
    maxInfo();
    // The map store and the player table must exist before the local player is put on map 5.
    core::createMapStore();
    LocalPlayerIndex = 1;
    for (int i = 1; i <= 3; ++i) Player[static_cast<size_t>(i)].Name = "Gracz" + std::to_string(i);
    SetPlayerMap(1, 5);
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    // The client takes the server's seed, as it would from any packet.
    server.send("mapapobrana");
    // Gives the seed packet up to three seconds to arrive, so a lost connection cannot hang the
    // test run.
    QElapsedTimer t;
    t.start();
    while (PacketSeed != "1234" && t.elapsed() < 3000) TestServer::pump(2);
    std::filesystem::create_directories(folder.file("maps"));
  }
  // The hooks are global. They are cleared after the socket is closed and before the shared
  // fixture is torn down, so no later test gets packets through this one.
  void TearDown() override {
    Socket().close();
    net::clientHooks() = {};
    DispatchTest::TearDown();
  }
  // Returns the raw bytes of a map file. The tests take an empty result to mean that no file was
  // written.
  std::string mapFile(int n) const { return folder.read("maps/map" + std::to_string(n) + ".dat"); }
  testsupport::TempProgramFolder folder;
  TestServer server;
};

// The client may answer "no" only if it has both the file and the revision named in the packet,
// here 7. Each row changes one or both of these conditions.
TEST_F(MapPackets, CheckForMapAnswersFromTheFileAndTheStoredRevision) {
  struct Case {
    const char* what;
    bool file;
    int32_t stored;
    const char* answer;
  } cases[] = {
      {"file and same revision", true, 7, "needmap no"},
      {"file and another revision", true, 8, "needmap yes"},
      {"no file, same revision", false, 7, "needmap yes"},  // would otherwise wait for ever
      {"no file, another revision", false, 6, "needmap yes"},
  };
  for (const auto& c : cases) {
    // Removes the file saved by an earlier row, which would turn a "no file" row into the opposite
    // case.
    std::filesystem::remove(folder.file("maps/map5.dat"));
    Map[5].Revision = c.stored;
    if (c.file) {
      ASSERT_TRUE(SaveMap(5, ""));
    }
    HandleData(inbound("checkformap", {"5", "7"}));
    EXPECT_EQ(testsupport::takeReceived(server, 1), Strings{c.answer}) << c.what;
  }
}

TEST_F(MapPackets, CheckForMapWaitsOnlyForAnotherMapAndTakesTheOthersOffTheirs) {
  // Player 2 shares the local player's map and player 3 is elsewhere. Both are taken off, while
  // the local player stays on map 5.
  SetPlayerMap(2, 5);
  SetPlayerMap(3, 8);
  HandleData(inbound("checkformap", {"5", "0"}));
  EXPECT_FALSE(AwaitingMap);
  EXPECT_EQ(GetPlayerMap(1), 5);
  EXPECT_EQ(GetPlayerMap(2), 0);
  EXPECT_EQ(GetPlayerMap(3), 0);
  // 5.4 is not equal to the current map 5, so it counts as a change of map and the client starts
  // waiting.
  HandleData(inbound("checkformap", {"5.4", "0"}));  // compared as read
  EXPECT_TRUE(AwaitingMap);
  AwaitingMap = false;
  HandleData(inbound("checkformap", {"46", "0"}));  // outside the map store: dropped
  EXPECT_FALSE(AwaitingMap);
  // Three packets but two answers: the one for map 46 is dropped without a reply.
  EXPECT_EQ(testsupport::takeReceived(server, 2), (Strings{"needmap yes", "needmap yes"}));
}

TEST_F(MapPackets, CheckForMapClosesTheMapEditorButKeepsItsMap) {
  InMapEditor = true;
  // Three view switches of the editor are turned on, so that closing it has something to turn off.
  ScreenshotMode = DayNightPreview = ShowGrid = 1;
  Map[5].Name = core::fixedText("edited", 40);
  HandleData(inbound("checkformap", {"5", "3"}));
  EXPECT_FALSE(InMapEditor);
  EXPECT_EQ(ScreenshotMode + DayNightPreview + ShowGrid, 0);
  EXPECT_EQ(Map[5].Name, core::fixedText("edited", 40));
  EXPECT_EQ(core::mainWindow.MousePointer, PointerArrow);
}

// Map data that arrives during editing ends the editor and brings back the hidden main window.
TEST_F(MapPackets, MapDataLeavesTheMapEditorForTheMainWindow) {
  InMapEditor = true;
  HideMainWindow();
  HandleData(inbound("mapdata", testsupport::mapDataFields(5, sampleMap(2, 2))));
  EXPECT_FALSE(InMapEditor);
  EXPECT_TRUE(core::mainWindow.Shown);
  // Outside the editor the window is left as it is.
  HideMainWindow();
  HandleData(inbound("mapdata", testsupport::mapDataFields(5, sampleMap(2, 2))));
  EXPECT_FALSE(core::mainWindow.Shown);
}

TEST_F(MapPackets, MapDataFillsTheStoreAndTheFileByteExact) {
  const MapRec sent = sampleMap(9, 6);
  // The packet has no place for these two spare values. A handler that replaced the whole stored
  // record with the received one would lose them.
  Map[5].SpareLong = 31;  // not carried: kept
  Map[5].SpareText = core::fixedText("zapas", 40);
  HandleData(inbound("mapdata", testsupport::mapDataFields(5, sent)));
  // No answer is expected: a map that was read properly is not requested again.
  EXPECT_EQ(testsupport::takeReceived(server, 0), Strings{});
  const MapRec& m = Map[5];
  EXPECT_EQ(m.Name, sent.Name);
  EXPECT_EQ(m.Music, sent.Music);
  EXPECT_EQ(m.Revision, 12);
  EXPECT_EQ(m.Weather, 2);
  EXPECT_EQ(m.SpareLong, 31);
  EXPECT_EQ(m.SpareText, core::fixedText("zapas", 40));
  // These must hold before the loop below, which reads cells by the size of the sent map.
  ASSERT_EQ(m.GridCols(), 10);
  ASSERT_EQ(m.GridRows(), 7);
  for (int y = 0; y <= 6; ++y)
    for (int x = 0; x <= 9; ++x) ASSERT_EQ(m.Tile(x, y), sent.Tile(x, y)) << x << "," << y;
  EXPECT_EQ(m.Npc[1], 7);
  EXPECT_EQ(m.NpcY[100], 9);
  // The file is compared with the stored map, not the sent one, because it also contains the spare
  // values kept above.
  EXPECT_EQ(mapFile(5), core::encodeMapFile(m));
  MapRec reread;
  ASSERT_TRUE(core::decodeMapFile(mapFile(5), reread));
  EXPECT_EQ(reread.Tile(9, 6), sent.Tile(9, 6));
}

TEST_F(MapPackets, AMapReachingColumnOrRow255IsKeptAndNotAskedForAgain) {
  // Positions are bytes, so column and row 255 are on the map.
  for (const auto& [maxX, maxY] : {std::pair{255, 1}, std::pair{1, 255}}) {
    // Without the old file, the one compared below can only come from this packet.
    std::filesystem::remove(folder.file("maps/map5.dat"));
    const MapRec sent = sampleMap(maxX, maxY);
    HandleData(inbound("mapdata", testsupport::mapDataFields(5, sent)));
    EXPECT_EQ(testsupport::takeReceived(server, 0), Strings{}) << maxX;
    EXPECT_EQ(Map[5].MaxX, maxX);
    EXPECT_EQ(Map[5].Tile(maxX, maxY), sent.Tile(maxX, maxY)) << maxX;
    EXPECT_EQ(mapFile(5), core::encodeMapFile(Map[5])) << maxX;
    // 12 is the revision sampleMap sets. With the file saved and the revision equal, the client
    // must not request the map again, or it would load the same map over and over.
    HandleData(inbound("checkformap", {"5", "12"}));
    EXPECT_EQ(testsupport::takeReceived(server, 1), Strings{"needmap no"}) << maxX;
  }
}

TEST_F(MapPackets, MapDataTextsAreCutOrPaddedToForty) {
  Strings fields = testsupport::mapDataFields(5, sampleMap(0, 0));
  // Fields 1 and 8, counted from 0 behind the packet name, are the name and the music. 45 letters
  // lose five, and "abc" gets 37 blanks.
  fields[1] = std::string(45, 'n');
  fields[8] = "abc";
  fields.push_back("trailing text");  // after the last NPC group: not read
  HandleData(inbound("mapdata", fields));
  EXPECT_EQ(Map[5].Name, std::string(40, 'n'));
  EXPECT_EQ(Map[5].Music, "abc" + std::string(37, ' '));
}

TEST_F(MapPackets, ABadMapDataAsksAgainAndLeavesStoreAndFileAsTheyWere) {
  // The stored map is smaller than the sent one, 4 by 3 cells against 5 by 5, so a MaxX of 3
  // afterwards shows that the old map is still there.
  const MapRec before = sampleMap(3, 2);
  Map[5] = before;
  ASSERT_TRUE(SaveMap(5, ""));
  const std::string file = mapFile(5);
  const Strings good = testsupport::mapDataFields(5, sampleMap(4, 4));
  // The tiles start after 16 map fields, take 26 fields each and run along the row: 16 + 26 * 3 =
  // 94. The tile's type is 9 fields further on, at 103.
  const size_t tile3 = 16 + 26 * 3;  // fields index of tile (3, 0)
  struct Case {
    const char* what;
    std::function<void(Strings&)> spoil;
  } cases[] = {
      {"last field missing", [](Strings& f) { f.resize(f.size() - 2); }},
      {"a tile type of 256", [&](Strings& f) { f[tile3 + 9] = "256"; }},
      {"a weather outside 16 bits", [](Strings& f) { f[13] = "40000"; }},
      {"map number 46", [](Strings& f) { f[0] = "46"; }},
      {"map number not strict", [](Strings& f) { f[0] = "5a"; }},
      {"negative MaxY", [](Strings& f) { f[15] = "-1"; }},
      {"more tiles announced than sent", [](Strings& f) { f[14] = "200000"; }},
      {"a grid larger than any file",
       [](Strings& f) {
         // 300 columns and one row, with the field count raised to match: 16 + 26 * 300 + 301 =
         // 8117. No field is missing, so the refusal has to come from the size itself.
         f[14] = "299";
         f[15] = "0";
         f.resize(16 + 26 * 300 + 301, "0");
       }},
  };
  for (const auto& c : cases) {
    Strings fields = good;
    c.spoil(fields);
    HandleData(inbound("mapdata", fields));
    // A map that cannot be read is requested again, once per bad packet.
    EXPECT_EQ(testsupport::takeReceived(server, 1), Strings{"needmap yes"}) << c.what;
    EXPECT_EQ(Map[5].Name, before.Name) << c.what;
    EXPECT_EQ(Map[5].MaxX, 3) << c.what;
    EXPECT_EQ(Map[5].Tile(3, 2), before.Tile(3, 2)) << c.what;
    EXPECT_EQ(mapFile(5), file) << c.what;
  }
}

TEST_F(MapPackets, TheDoorTableFollowsTheCurrentMap) {
  // The door table takes its size from the map on screen, so (9, 6) is its last cell.
  HandleData(inbound("mapdata", testsupport::mapDataFields(5, sampleMap(9, 6))));
  EXPECT_EQ(DoorOpen.Cols(), 10);
  EXPECT_EQ(DoorOpen.Rows(), 7);
  HandleData(inbound("mapkey", {"9", "6", "1"}));
  EXPECT_EQ(*DoorOpen.At(9, 6), 1);
  HandleData(inbound("mapkey", {"9", "6", "0"}));
  EXPECT_EQ(*DoorOpen.At(9, 6), 0);
  HandleData(inbound("mapkey", {"10", "6", "1"}));   // outside the map: dropped
  HandleData(inbound("mapkey", {"1", "1", "256"}));  // not a byte: dropped
  EXPECT_EQ(*DoorOpen.At(1, 1), 0);

  // Another map for the local player: a table of its size, every door shut.
  HandleData(inbound("mapkey", {"2", "2", "1"}));
  // No packet is needed for map 6: putting the local player on it is enough. Cell (2, 2) exists in
  // both tables and was just opened, so finding it shut shows that the old contents were not
  // carried over.
  Map[6] = sampleMap(3, 3);
  SetPlayerMap(1, 6);
  EXPECT_EQ(DoorOpen.Cols(), 4);
  EXPECT_EQ(*DoorOpen.At(2, 2), 0);
}

// A map change is prepared out of sight. Items and NPCs are collected in the temporary tables, and
// mapdone then moves them to the tables on screen in one step and clears what belonged to the old
// map.
TEST_F(MapPackets, ItemsAndNpcsWaitInTheTemporaryTablesUntilMapDone) {
  MapItem[2].Num = 9;
  MapItem[2].VanishRising = true;
  Strings items(9 * static_cast<size_t>(MaxMapItems), "0");
  const Strings group = {"14", "3", "99", "4", "5", "1", "2", "3", "2"};
  // Each entry takes nine fields, so the second one starts at index 9.
  std::copy(group.begin(), group.end(), items.begin() + 9);  // entry 2
  HandleData(inbound("mapitemdata", items));
  EXPECT_EQ(MapItem[2].Num, 9);  // the screen keeps its items until the transfer ends
  // The list also ends the vanishing of items still on screen, such as the one started for item 2
  // above.
  for (int i = 1; i <= MaxMapItems; ++i) {
    EXPECT_TRUE(TempMapItem[static_cast<size_t>(i)].VanishDone) << i;
    EXPECT_TRUE(MapItem[static_cast<size_t>(i)].VanishDone) << i;
  }
  const MapItemRec& t = TempMapItem[2];
  EXPECT_EQ((std::vector<int>{t.Num, t.Value, t.Field3, t.X, t.Y, t.Bonus1, t.Bonus2, t.Bonus3, t.Rarity}),
            (std::vector<int>{14, 3, 99, 4, 5, 1, 2, 3, 2}));

  TempMapNpc[50].Num = 8;  // left from an earlier map
  Strings npcs;
  for (int i = 1; i <= 10; ++i) {
    // Seven fields per NPC. The 300 for the size of NPC 4 does not fit its byte; unlike in the
    // item list, this costs only that value, and the rest of the group is used.
    const Strings g = {std::to_string(i), "1", "2", "3", "4", "1", i == 4 ? "300" : "2"};
    npcs.insert(npcs.end(), g.begin(), g.end());
  }
  HandleData(inbound("mapnpcdata", npcs));
  EXPECT_EQ(TempMapNpc[10].Num, 10);
  EXPECT_EQ(TempMapNpc[4].Size, 0);  // the field that does not fit is skipped
  EXPECT_EQ(TempMapNpc[4].Mage, 1);
  EXPECT_EQ(TempMapNpc[50].Num, 0);  // no NPC of the old map comes along
  EXPECT_EQ(MapNpc[10].Num, 0);

  // Leftovers of the old map. Clearing reaches corpse 20 and stops before 21, which keeps its
  // alpha of 10.
  MapNpc[3].HP = 50;
  BloodStain[1].Alpha = 200;
  Corpse[20].Alpha = 10;
  Corpse[21].Alpha = 10;
  AwaitingMap = true;
  MapWaitCount = 1;
  HandleData(inbound("mapdone"));
  EXPECT_EQ(MapItem[2].Num, 14);
  EXPECT_EQ(MapNpc[10].Num, 10);
  EXPECT_EQ(MapNpc[3].HP, 0);
  EXPECT_EQ(BloodStain[1].Alpha, 0);
  EXPECT_EQ(Corpse[20].Alpha, 0);
  EXPECT_EQ(Corpse[21].Alpha, 10);
  EXPECT_FALSE(AwaitingMap);
  EXPECT_EQ(MapWaitCount, 0);
}

TEST_F(MapPackets, AShortItemListIsDroppedWhole) {
  // The flag is checked along with the item because a complete list sets it on the entries, so the
  // length has to be tested before anything is touched.
  TempMapItem[1].Num = 4;
  HandleData(inbound("mapitemdata", {"7", "1"}));
  EXPECT_EQ(TempMapItem[1].Num, 4);
  EXPECT_FALSE(TempMapItem[1].VanishDone);
}

// The fields are map, column, row, layer code, tile and tile set. Code 3 writes Mask2 and
// Mask2Set. A code that matches no layer changes nothing but still saves the map, while a value or
// position out of range neither changes nor saves it.
TEST_F(MapPackets, TileChecksChangeOneCellAndSaveTheMap) {
  Map[7] = sampleMap(4, 4);  // not the map on screen
  struct Case {
    Strings fields;
    bool saved;
    TileRec expect;
  } cases[] = {
      {{"7", "1", "2", "3", "120", "12"},
       true,
       [] {
         // Starts from the untouched cell and changes two values, so the comparison also fails if
         // another layer was written.
         TileRec t = sampleMap(4, 4).Tile(1, 2);
         t.Mask2 = 120;
         t.Mask2Set = 12;
         return t;
       }()},
      {{"7", "1", "2", "2"}, true, sampleMap(4, 4).Tile(1, 2)},    // code 2: no layer, fields 5 and 6 not needed
      {{"7", "1", "2", "1.5"}, true, sampleMap(4, 4).Tile(1, 2)},  // compared as read
      {{"7", "1", "2", "0", "5", "256"}, false, sampleMap(4, 4).Tile(1, 2)},
      {{"7", "5", "2", "0", "5", "1"}, false, sampleMap(4, 4).Tile(1, 2)},  // outside the grid
  };
  for (const auto& c : cases) {
    // Cell and file are put back for each row; the file's existence afterwards tells whether this
    // packet saved the map.
    Map[7].Tile(1, 2) = sampleMap(4, 4).Tile(1, 2);
    std::filesystem::remove(folder.file("maps/map7.dat"));
    HandleData(inbound("tilecheck", c.fields));
    EXPECT_EQ(Map[7].Tile(1, 2), c.expect) << c.fields[3];
    EXPECT_EQ(!mapFile(7).empty(), c.saved) << c.fields[3];
  }
  // Changing single cells leaves the revision as it was.
  EXPECT_EQ(Map[7].Revision, 12);

  // After the position come the type and its three data values. The cell starts with type 0, so
  // the 2 has to come from the packet.
  HandleData(inbound("tilecheckattribute", {"7", "0", "0", "2", "3", "10", "12"}));
  const TileRec& t = Map[7].Tile(0, 0);
  EXPECT_EQ((std::vector<int>{t.Type, t.Data1, t.Data2, t.Data3}), (std::vector<int>{2, 3, 10, 12}));
  EXPECT_EQ(mapFile(7), core::encodeMapFile(Map[7]));
}

TEST_F(MapPackets, LeaveTakesOnePlayerOffTheMap) {
  SetPlayerMap(2, 5);
  HandleData(inbound("leave", {"2"}));
  EXPECT_EQ(GetPlayerMap(2), 0);
  HandleData(inbound("leave", {"11"}));  // outside the player table: dropped
  // The local player can be taken off as well, by the same packet as any other player.
  HandleData(inbound("leave", {"1"}));
  EXPECT_EQ(GetPlayerMap(1), 0);
}

}  // namespace
