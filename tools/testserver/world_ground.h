// The items lying on the sample world's maps: a few on the meadow from the
// start, the ring dropped on the road now and then and taken again, and what
// the player picks up ("mapgetitem") or drops ("mapdropitem"). The map's item
// list and the bag change together, as the client is told.
#pragma once

#include <QObject>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace testserver {

class TestServer;
class WorldServer;
struct ReceivedPacket;

// One item on the ground, with the bag slot's values it keeps.
struct GroundItem {
  int item = 0;  // 0: a free slot
  int value = 0;
  int x = 0, y = 0;
  int upgrade = 0;
  int bonus2 = 0, bonus3 = 0;
  int rarity = 0;
};

class WorldGround : public QObject {
 public:
  // The map-item slots of a map, as "maxinfo" tells the client.
  static constexpr int Slots = 20;
  // The ring's slot, kept for it; it lies on the meadow's road when dropped.
  static constexpr int RingSlot = 4;
  static constexpr int RingMap = 1, RingX = 14, RingY = 8, RingItem = 5;

  WorldGround(TestServer& server, WorldServer& world, QObject* parent = nullptr);

  // Every map as at the start of a connection.
  void reset();
  // "mapitemdata"'s fields for a map: nine for each slot.
  std::vector<std::string> listFields(int map) const;
  const GroundItem& at(int map, int slot) const;
  // The ring's turn: dropped on the road when its slot is free, else taken again by someone else.
  void ringTurn();
  bool ringLies() const { return at(RingMap, RingSlot).item == RingItem; }

 private:
  using MapItems = std::array<GroundItem, Slots + 1>;  // slots 1 to Slots
  MapItems& onMap(int map);
  // Changes a slot and tells a player on that map ("8").
  void put(int map, int slot, const GroundItem& g);
  void onPickUp();
  void onDrop(const ReceivedPacket& p);

  TestServer& server_;
  WorldServer& world_;
  std::map<int, MapItems> maps_;
};

}  // namespace testserver
