#include "dispatch/map_packets.h"

#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "dispatch/modHandleData.h"
#include "game/game_loop.h"
#include "mapeditor/frmMapEditor.h"
#include "net/modClientTCP.h"
#include "platform/text.h"
#include "render/animations.h"

namespace dispatch {
namespace {

constexpr size_t TileFields = 26;
constexpr size_t FirstTileField = 17;

bool inMapStore(int32_t n) { return n >= 0 && static_cast<size_t>(n) < Map.size(); }

std::string mapFileName(int32_t n) { return "maps\\map" + std::to_string(n) + ".dat"; }

// The map N of a single-cell packet and its cell, or nullptr when either is
// not there.
TileRec* cellOf(PacketReader& f, int32_t& n) {
  n = f.int32(1);
  const int32_t x = f.int32(2);
  const int32_t y = f.int32(3);
  if (!f.ok() || !f.require(inMapStore(n))) return nullptr;
  MapRec& map = Map[static_cast<size_t>(n)];
  if (!f.require(map.HasTile(x, y))) return nullptr;
  return &map.Tile(x, y);
}

void saveChangedMap(int32_t n) {
  if (!SaveMap(n, "")) qCWarning(lcDispatch) << "map" << n << "could not be saved after a cell change";
}

// One tile group of "mapdata", positions as the table gives them; the ones in
// between are placeholders.
void readTile(PacketReader& f, size_t at, TileRec& t) {
  t.Ground = f.int32(at + 0);
  t.Mask = f.int32(at + 1);
  t.Mask2 = f.int32(at + 3);
  t.Fringe = f.int32(at + 5);
  t.Fringe2 = f.int32(at + 7);
  t.Type = f.byte(at + 9);
  t.Data1 = f.int32(at + 10);
  t.Data2 = f.int32(at + 11);
  t.Data3 = f.int32(at + 12);
  t.Light = f.int32(at + 16);
  t.GroundSet = f.byte(at + 17);
  t.MaskSet = f.byte(at + 18);
  t.Mask2Set = f.byte(at + 20);
  t.FringeSet = f.byte(at + 22);
  t.Fringe2Set = f.byte(at + 24);
}

// The whole of a "mapdata" packet in a record of its own; false when any
// part of it is bad.
bool readMapData(PacketReader& f, int32_t& n, MapRec& m) {
  n = f.int32(1);
  f.strictNumber(1);
  m.Name = core::fixedText(f.text(2), 40);
  m.Revision = f.int32(3);
  m.Moral = f.byte(4);
  m.Up = f.int32(5);
  m.Down = f.int32(6);
  m.Left = f.int32(7);
  m.Right = f.int32(8);
  m.Music = core::fixedText(f.text(9), 40);
  m.BootMap = f.int32(10);
  m.BootX = f.byte(11);
  m.BootY = f.byte(12);
  m.Indoors = f.byte(13);
  m.Weather = f.int16(14);
  m.MaxX = f.int32(15);
  m.MaxY = f.int32(16);
  if (!f.ok() || !inMapStore(n) || m.MaxX < 0 || m.MaxY < 0) return false;

  // The packet must hold every group its header announces; that also bounds
  // the grid before it is made.
  const uint64_t cols = static_cast<uint64_t>(m.MaxX) + 1;
  const uint64_t rows = static_cast<uint64_t>(m.MaxY) + 1;
  const uint64_t room = f.count() / TileFields;
  if (cols > room || rows > room || cols * rows > room) return false;
  const uint64_t needed = FirstTileField + TileFields * cols * rows + 3 * MaxMapNpcs;
  if (f.count() < needed) return false;

  m.CreateGrid(static_cast<int>(cols), static_cast<int>(rows));
  size_t at = FirstTileField;
  for (int y = 0; y <= m.MaxY; ++y)
    for (int x = 0; x <= m.MaxX; ++x, at += TileFields) readTile(f, at, m.Tile(x, y));
  for (size_t i = 1; i <= MaxMapNpcs; ++i, at += 3) {
    m.Npc[i] = f.int32(at);
    m.NpcX[i] = f.byte(at + 1);
    m.NpcY[i] = f.byte(at + 2);
  }
  return f.ok();
}

}  // namespace

void onCheckForMap(PacketReader& f) {
  const double asRead = f.number(1);
  const int32_t n = f.int32(1);
  const int32_t revision = f.int32(2);
  if (!f.ok() || !f.require(inMapStore(n))) return;

  if (asRead != GetPlayerMap(LocalPlayerIndex)) game::awaitMap();
  for (int32_t i = 1; i <= MaxPlayers; ++i)
    if (i != LocalPlayerIndex) SetPlayerMap(i, 0);
  if (InMapEditor) {
    ScreenshotMode = DayNightPreview = ShowGrid = 0;
    InMapEditor = false;
    frmMapEditor::Unload();
    SetMainWindowPointerNormal();
  }

  const bool haveFile = FileExistsRel(mapFileName(n));
  const bool sameRevision = GetMapRevision(n) == revision;
  // Without its file the map is always asked for: the store alone is no
  // copy, and the client would otherwise wait for ever.
  SendNeedMap(!(haveFile && sameRevision));
}

void onMapData(PacketReader& f) {
  int32_t n = 0;
  MapRec incoming;
  if (!readMapData(f, n, incoming)) {
    SendNeedMap(true);
    return;
  }
  MapRec& stored = Map[static_cast<size_t>(n)];
  // The record's fields the packet does not carry keep their values.
  incoming.SpareLong = stored.SpareLong;
  incoming.SpareText = stored.SpareText;
  incoming.SpareByte = stored.SpareByte;
  std::swap(stored, incoming);
  if (!SaveMap(n, "")) {
    // The store goes back to what the file still holds.
    std::swap(stored, incoming);
    qCWarning(lcDispatch) << "map" << n << "could not be saved; asking for it again";
    SendNeedMap(true);
    return;
  }
  if (n == GetPlayerMap(LocalPlayerIndex)) core::fitDoorOpen();

  if (InMapEditor) {
    InMapEditor = false;
    frmMapEditor::Hide();
    ShowMainWindow();
    frmMapWarp::UnloadIfVisible();
    frmMapProperties::UnloadIfVisible();
  }
}

void onMapItemData(PacketReader& f) {
  const auto count = static_cast<size_t>(std::max(MaxMapItems, 0));
  if (!f.require(TempMapItem.size() > count && MapItem.size() > count)) return;
  std::vector<MapItemRec> read(count + 1);
  for (size_t i = 1; i <= count; ++i) {
    const size_t at = 9 * (i - 1) + 1;
    MapItemRec& r = read[i];
    r.Num = f.int32(at);
    r.Value = f.int32(at + 1);
    r.Field3 = f.int32(at + 2);
    r.X = f.byte(at + 3);
    r.Y = f.byte(at + 4);
    r.Bonus1 = f.int32(at + 5);
    r.Bonus2 = f.int32(at + 6);
    r.Bonus3 = f.int32(at + 7);
    r.Rarity = f.byte(at + 8);
  }
  if (!f.ok()) return;
  for (size_t i = 1; i <= count; ++i) {
    MapItemRec& t = TempMapItem[i];
    const MapItemRec& r = read[i];
    t.Num = r.Num;
    t.Value = r.Value;
    t.Field3 = r.Field3;
    t.X = r.X;
    t.Y = r.Y;
    t.Bonus1 = r.Bonus1;
    t.Bonus2 = r.Bonus2;
    t.Bonus3 = r.Bonus3;
    t.Rarity = r.Rarity;
    t.VanishDone = true;
    // A vanish animation still running on screen stops where it is.
    MapItem[i].VanishDone = true;
  }
}

void onMapNpcData(PacketReader& f) {
  // Nothing of the previous map's NPCs is carried onto this one.
  TempMapNpc.fill(MapNpcRec{});
  // Each field stands alone: one that is missing or does not fit leaves its
  // record field as it is.
  auto store = [&f](size_t n, auto read, auto& field) {
    PacketReader one(f);
    const auto value = read(one, n);
    if (one.ok()) field = value;
  };
  const auto asByte = [](PacketReader& r, size_t n) { return r.byte(n); };
  const auto asInt32 = [](PacketReader& r, size_t n) { return r.int32(n); };
  for (size_t i = 1; i <= MaxMapNpcs; ++i) {
    const size_t at = 7 * (i - 1) + 1;
    MapNpcRec& npc = TempMapNpc[i];
    store(at, asInt32, npc.Num);
    store(at + 1, asByte, npc.X);
    store(at + 2, asByte, npc.Y);
    store(at + 3, asByte, npc.Dir);
    store(at + 4, asByte, npc.ListExtra);
    store(at + 5, asByte, npc.Mage);
    store(at + 6, asByte, npc.Size);
  }
}

void onMapDone(PacketReader&) {
  for (size_t i = 1; i <= MaxBloodStains; ++i) BloodStain[i] = BloodStainRec{};
  for (size_t i = 1; i <= UsedCorpses; ++i) Corpse[i] = CorpseRec{};
  for (int32_t i = 1; i <= MaxAnimations; ++i) ClearAnimation(i);
  const size_t items =
      std::min({static_cast<size_t>(std::max(MaxMapItems, 0)) + 1, MapItem.size(), TempMapItem.size()});
  for (size_t i = 1; i < items; ++i) MapItem[i] = TempMapItem[i];
  for (size_t i = 1; i <= MaxMapNpcs; ++i) MapNpc[i] = TempMapNpc[i];
  core::fitDoorOpen();
  game::endMapWait();
}

void onLeave(PacketReader& f) {
  const int32_t slot = f.strictInt32(1);
  if (!f.ok() || !f.require(slot >= 0 && slot <= MaxPlayers)) return;
  SetPlayerMap(slot, 0);
}

void onTileCheck(PacketReader& f) {
  int32_t n = 0;
  TileRec* cell = cellOf(f, n);
  const double code = f.number(4);
  if (!f.ok()) return;
  struct Layer {
    int code;
    int32_t TileRec::*tile;
    uint8_t TileRec::*sheet;
  };
  static constexpr Layer Layers[] = {{0, &TileRec::Ground, &TileRec::GroundSet},
                                     {1, &TileRec::Mask, &TileRec::MaskSet},
                                     {3, &TileRec::Mask2, &TileRec::Mask2Set},
                                     {5, &TileRec::Fringe, &TileRec::FringeSet},
                                     {7, &TileRec::Fringe2, &TileRec::Fringe2Set}};
  for (const Layer& layer : Layers) {
    if (code != layer.code) continue;
    const int32_t tile = f.int32(5);
    const uint8_t sheet = f.byte(6);
    if (!f.ok()) return;
    cell->*layer.tile = tile;
    cell->*layer.sheet = sheet;
  }
  // Saved whatever the layer, so the file stays equal to the store.
  saveChangedMap(n);
}

void onTileCheckAttribute(PacketReader& f) {
  int32_t n = 0;
  TileRec* cell = cellOf(f, n);
  const uint8_t type = f.byte(4);
  const int32_t data1 = f.int32(5);
  const int32_t data2 = f.int32(6);
  const int32_t data3 = f.int32(7);
  if (!f.ok()) return;
  cell->Type = type;
  cell->Data1 = data1;
  cell->Data2 = data2;
  cell->Data3 = data3;
  saveChangedMap(n);
}

void onMapKey(PacketReader& f) {
  const int32_t x = f.int32(1);
  const int32_t y = f.int32(2);
  const int32_t state = f.int32(3);
  if (!f.ok() || !f.require(state >= 0 && state <= 255)) return;
  uint8_t* door = DoorOpen.At(x, y);
  if (!door) {
    qCWarning(lcDispatch) << "mapkey for a cell outside the current map dropped:" << x << y;
    return;
  }
  *door = static_cast<uint8_t>(state);
}

}  // namespace dispatch
