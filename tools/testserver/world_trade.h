// The sample world's trading: the smithy's shop in the walled yard, the bank
// west of the crossroads, the premium shop, the player's own stall, and
// Wanda, who keeps a stall east of the crossroads, accepts every trade and
// offers one to whoever stands south of the crossroads.
#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <string>
#include <vector>

namespace testserver {

class TestServer;
class WorldServer;
struct ReceivedPacket;

// One bag, bank or stall slot as the world keeps it.
struct WorldSlot {
  int item = 0;
  int value = 0;
  int upgrade = 0;
  int bonus2 = 0, bonus3 = 0;  // bonus-attribute codes
  int rarity = 0;
  int price = 0;  // a stall good's price of one piece
};
using WorldBag = std::array<WorldSlot, 49>;  // slots 1 to 48
// The bag slot worn in each equipment position 1 to 14, 0 for none.
using WorldWorn = std::array<int, 15>;

// The bag a new character starts with and what it wears of it (world_inventory.cpp), and what an archer has and
// wears besides: a bow and arrows.
void seedBag(WorldBag& bag, WorldWorn& worn);
void armArcher(WorldBag& bag, WorldWorn& worn);

class WorldTrade : public QObject {
 public:
  WorldTrade(TestServer& server, WorldServer& world, QObject* parent = nullptr);

  // The shop, the bank and the stall open when the player steps onto their tiles.
  static constexpr int ShopX = 5, ShopY = 5;    // the yard's door, two tiles wide
  static constexpr int BankX = 11, BankY = 9;   // west of the crossroads
  static constexpr int StallX = 13, StallY = 9;  // east of the crossroads
  // Zenon's stall, two tiles south of the crossroads: goods by the piece, several of each.
  static constexpr int SecondStallX = 12, SecondStallY = 11;
  // South of the crossroads Wanda asks whoever stands there to trade, and the trade opens.
  static constexpr int TradeX = 12, TradeY = 10;
  static constexpr int ShopNumber = 1;
  static constexpr int Trader = 3;  // Wanda's slot
  static constexpr int Gold = 1;

  // Everything as at the start of a connection.
  void reset();
  // A step of the player's: what stands on that tile answers once the step has
  // ended, once for each arrival on it.
  void afterStep(int x, int y);

  WorldBag& bag() { return bag_; }
  WorldWorn& worn() { return worn_; }
  WorldBag& bank() { return bank_; }
  const WorldBag& ownStall() const { return ownStall_; }
  const WorldBag& traderStall() const { return traderStall_; }
  const WorldBag& secondStall() const { return secondStall_; }
  bool ownStallOpen() const { return ownStallOpen_; }
  // A trade with Wanda runs.
  bool trading() const { return trading_; }
  // The player's offer lines 1 to 8 (bag slot, amount) as the last batch left them.
  const std::array<std::pair<int, int>, 9>& offer() const { return offer_; }
  // Puts `amount` of `item` into the first slot that holds it (stackable) or the first empty one, and tells
  // the client; the slot, or 0 when the bag has no room.
  int giveItem(int item, int amount, const WorldSlot& like = {});
  // A red line in the chat, as the world refuses what it cannot do.
  void refuse(const std::string& utf8);
  // True, after telling the player, when the bag has no room for the item: whatever would bring it is refused
  // before anything is paid or taken for it.
  bool bagFullFor(int item);
  // Takes `amount` from a bag slot (the whole of an item that does not stack) and tells the client; a slot left
  // empty is worn no more.
  void takeFromBag(int s, int amount);
  // Tells the client what a bag slot holds now ("30").
  void sendBagSlot(int s);
  // Tells the client which bag slots are worn ("24").
  void sendWorn();

 private:
  void install();
  void standsAt(int x, int y);
  void sendBank();
  void sendStall(const WorldBag& goods);
  void sendStallGood(const WorldBag& goods, int g);
  void sendDailyItem();
  void deposit(int s, int typed);
  void withdraw(int s, int typed);
  void takeGold(int amount);
  int goldSlot() const;
  void startTrade();
  void endTrade(bool done);

  TestServer& server_;
  WorldServer& world_;
  WorldBag bag_{};
  WorldWorn worn_{};
  WorldBag bank_{};
  WorldBag ownStall_{};
  WorldBag traderStall_{};
  WorldBag secondStall_{};
  // The stall the player looks at, which "kupsklepik" buys from.
  WorldBag* viewed_ = &traderStall_;
  bool ownStallOpen_ = false;
  bool trading_ = false;
  std::array<std::pair<int, int>, 9> offer_{};
  int dailyStock_ = 0;
  // The walk's last reported tile, and whether it has answered since the player came onto it.
  QTimer settle_;
  int stepX_ = -1, stepY_ = -1;
  bool answered_ = false;
};

}  // namespace testserver
