#include "testserver/world_trade.h"

#include <algorithm>
#include <cstdlib>

#include <QTimer>

#include "platform/codepage.h"
#include "platform/text.h"
#include "testserver/test_server.h"
#include "testserver/world_events.h"
#include "testserver/world_fields.h"
#include "testserver/world_items.h"
#include "testserver/world_server.h"

namespace testserver {

namespace {

int intField(const ReceivedPacket& p, size_t i, int otherwise = -1) {
  int out = 0;
  return readInt(p.fields, i, out) ? out : otherwise;
}

// The smithy's goods on two pages: item, amount, price in gold.
struct Good {
  int item, amount, price;
};
const Good SmithyGoods[] = {{2, 1, 50}, {7, 5, 20}, {4, 1, 40}, {5, 1, 120}, {7, 1, 5}, {2, 1, 45}, {4, 1, 35}, {8, 1, 60}, {3, 20, 10}};

// Wanda's stall: item, amount, price of one piece, upgrade, rarity.
const WorldSlot TraderGoods[] = {{7, 4, 0, 0, 0, 0, 8}, {5, 1, 0, 0, 0, 2, 90}, {2, 1, 2, 215, 0, 1, 70}};
// Zenon's stall: goods of several pieces each, at a price of one piece.
const WorldSlot SecondGoods[] = {{3, 12, 0, 0, 0, 0, 4}, {7, 6, 0, 0, 0, 0, 15}};
// What Wanda offers in a trade: the ring from her bag slot 9.
constexpr int TraderOfferSlot = 9, TraderOfferItem = 5;
constexpr int RepairCost = 5;
constexpr int SettleMs = 700;
constexpr int DailyItem = 5, DailyItemPrice = 30, DailyItemStock = 2;
constexpr int Red = 12;

bool stackable(int item) { return sampleItemStackable(item); }
int priceOf(int item) { return 10 * item; }  // as the item table has it

// Takes from a slot: the amount of a stack, the whole of any other item.
void take(WorldSlot& b, int amount) {
  b.value -= amount;
  if (b.value <= 0 || !stackable(b.item)) b = {};
}

// The slot of 1 to `last` that takes the item: the one that holds it when it stacks, else the first empty one;
// 0 when there is none.
int roomFor(const WorldBag& goods, int last, int item) {
  if (stackable(item))
    for (int s = 1; s <= last; ++s)
      if (goods[static_cast<size_t>(s)].item == item) return s;
  for (int s = 1; s <= last; ++s)
    if (goods[static_cast<size_t>(s)].item == 0) return s;
  return 0;
}

}  // namespace

WorldTrade::WorldTrade(TestServer& server, WorldServer& world, QObject* parent)
    : QObject(parent), server_(server), world_(world) {
  settle_.setSingleShot(true);
  settle_.setInterval(SettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] {
    const WorldCharacter& at = world_.localPlayer().look;
    if (answered_ || !world_.inGame() || at.x != stepX_ || at.y != stepY_) return;
    answered_ = true;
    standsAt(stepX_, stepY_);
  });
  reset();
  install();
}

void WorldTrade::reset() {
  bag_ = {};
  worn_ = {};
  seedBag(bag_, worn_);
  bank_ = {};
  bank_[1] = {Gold, 1000};
  bank_[2] = {4, 1, 2, 0, 0, 1};
  ownStall_ = {};
  traderStall_ = {};
  for (size_t g = 0; g < std::size(TraderGoods); ++g) traderStall_[g + 1] = TraderGoods[g];
  secondStall_ = {};
  for (size_t g = 0; g < std::size(SecondGoods); ++g) secondStall_[g + 1] = SecondGoods[g];
  viewed_ = &traderStall_;
  ownStallOpen_ = false;
  trading_ = false;
  offer_ = {};
  dailyStock_ = DailyItemStock;
  settle_.stop();
  stepX_ = stepY_ = -1;
  answered_ = false;
}

void WorldTrade::afterStep(int x, int y) {
  // A client sends its position every frame a key is held and once more on
  // release, and closes the shop and drops a stall view while it walks: the
  // tile answers after the last of them, and not again until the player comes
  // back onto it, so that a window closed there stays closed.
  if (x != stepX_ || y != stepY_) answered_ = false;
  stepX_ = x;
  stepY_ = y;
  settle_.start();
}

void WorldTrade::standsAt(int x, int y) {
  if ((x == ShopX || x == ShopX + 1) && y == ShopY) {
    std::vector<std::string> f = {num(ShopNumber), platform::cp("Kuźnia"), "1", "1", "0", num(Gold)};
    for (int g = 0; g < 200; ++g) {
      const Good good = g < static_cast<int>(std::size(SmithyGoods)) ? SmithyGoods[g] : Good{0, 0, 0};
      for (int v : {good.item, good.amount, good.price}) f.push_back(num(v));
    }
    server_.send("20", f);
    server_.send("goshop", {num(ShopNumber)});
    world_.openedWindowHere();
  } else if (x == BankX && y == BankY) {
    server_.send("openbank");
    sendBank();
    world_.openedWindowHere();
  } else if (x == TradeX && y == TradeY && !trading_) {
    startTrade();
  } else if ((x == StallX && y == StallY) || (x == SecondStallX && y == SecondStallY)) {
    viewed_ = x == StallX && y == StallY ? &traderStall_ : &secondStall_;
    server_.send("ogladajsklepik");
    sendStall(*viewed_);
  } else {
    world_.events().standsAt(x, y);
  }
}

void WorldTrade::sendBagSlot(int s) {
  const WorldSlot& b = bag_[static_cast<size_t>(s)];
  server_.send("30", {num(world_.localSlot()), num(s), num(b.item), num(b.value), "0", "0", num(b.upgrade),
                      num(b.bonus2), num(b.bonus3), num(b.rarity)});
}

void WorldTrade::sendWorn() {
  std::vector<std::string> f = {num(world_.localSlot())};
  for (int position = 1; position <= 14; ++position) f.push_back(num(worn_[static_cast<size_t>(position)]));
  server_.send("24", f);
}

void WorldTrade::takeFromBag(int s, int amount) {
  WorldSlot& b = bag_[static_cast<size_t>(s)];
  take(b, amount);
  sendBagSlot(s);
  if (b.item != 0) return;
  // Else the next item put into the slot would be worn without being put on.
  bool tookOff = false;
  for (int& w : worn_)
    if (w == s) {
      w = 0;
      tookOff = true;
    }
  if (tookOff) sendWorn();
}

void WorldTrade::sendBank() {
  std::vector<std::string> f;
  for (int s = 1; s <= 30; ++s) {
    const WorldSlot& b = bank_[static_cast<size_t>(s)];
    for (int v : {b.item, b.value, 0, b.upgrade, b.bonus2, b.bonus3, b.rarity}) f.push_back(num(v));
  }
  server_.send("23", f);
}

void WorldTrade::sendStallGood(const WorldBag& goods, int g) {
  const WorldSlot& s = goods[static_cast<size_t>(g)];
  server_.send("wyslijprzedmiotsklepik", {num(g), num(s.item), num(s.price), "0", num(s.value), num(s.upgrade),
                                          num(s.bonus2), num(s.bonus3), num(s.rarity)});
}

void WorldTrade::sendStall(const WorldBag& goods) {
  std::vector<std::string> f;
  for (int g = 1; g <= 48; ++g) {
    const WorldSlot& s = goods[static_cast<size_t>(g)];
    for (int v : {s.item, s.price}) f.push_back(num(v));
    f.push_back("0");
    for (int v : {s.value, s.upgrade, s.bonus2, s.bonus3, s.rarity}) f.push_back(num(v));
  }
  server_.send("wyslijsklepik", f);
}

void WorldTrade::sendDailyItem() {
  server_.send("pdnia", {num(DailyItem), "0", "0", "0", "3", num(dailyStock_), num(DailyItemPrice)});
}

int WorldTrade::goldSlot() const {
  for (int s = 1; s <= 48; ++s)
    if (bag_[static_cast<size_t>(s)].item == Gold) return s;
  return 0;
}

void WorldTrade::takeGold(int amount) {
  const int s = goldSlot();
  if (s == 0) return;
  WorldSlot& g = bag_[static_cast<size_t>(s)];
  g.value -= amount;
  if (g.value <= 0) g = {};
  sendBagSlot(s);
}

void WorldTrade::refuse(const std::string& utf8) { server_.send("mapmsg", {platform::cp(utf8), num(Red)}); }

bool WorldTrade::bagFullFor(int item) {
  if (roomFor(bag_, 48, item) != 0) return false;
  refuse("Nie masz miejsca w plecaku.");
  return true;
}

int WorldTrade::giveItem(int item, int amount, const WorldSlot& like) {
  const int at = roomFor(bag_, 48, item);
  if (at == 0) return 0;
  WorldSlot& b = bag_[static_cast<size_t>(at)];
  if (b.item == 0) b = {item, 0, like.upgrade, like.bonus2, like.bonus3, like.rarity};
  b.value += amount;
  sendBagSlot(at);
  return at;
}

// Amount 0 moves the whole slot; a currency moves the amount typed. The bank's slot is found before the bag's
// is emptied.
void WorldTrade::deposit(int s, int typed) {
  if (s < 1 || s > 48) return;
  const WorldSlot& b = bag_[static_cast<size_t>(s)];
  if (b.item == 0) return;
  const int at = roomFor(bank_, 30, b.item);
  if (at == 0) {
    refuse("Nie masz miejsca w banku.");
    return;
  }
  const int amount = typed > 0 ? std::min(typed, b.value) : b.value;
  WorldSlot& to = bank_[static_cast<size_t>(at)];
  if (to.item == 0) to = {b.item, 0, b.upgrade, b.bonus2, b.bonus3, b.rarity};
  to.value += amount;
  takeFromBag(s, amount);
  sendBank();
}

void WorldTrade::withdraw(int s, int typed) {
  if (s < 1 || s > 30) return;
  WorldSlot& b = bank_[static_cast<size_t>(s)];
  if (b.item == 0 || bagFullFor(b.item)) return;
  const int amount = typed > 0 ? std::min(typed, b.value) : b.value;
  giveItem(b.item, amount, b);
  take(b, amount);
  sendBank();
}

void WorldTrade::startTrade() {
  trading_ = true;
  offer_ = {};
  server_.send("pptrading", {"Wanda"});
  server_.send("updatetradeitem", {"1", num(TraderOfferSlot), num(TraderOfferItem), "1", "0", "0", "0", "1"});
}

void WorldTrade::endTrade(bool done) {
  if (done) {
    for (int l = 1; l <= 8; ++l) {
      const auto [s, amount] = offer_[static_cast<size_t>(l)];
      if (s < 1 || s > 48) continue;
      takeFromBag(s, std::max(amount, 1));
    }
    giveItem(TraderOfferItem, 1, {0, 0, 0, 0, 0, 1});
  }
  trading_ = false;
  offer_ = {};
  server_.send("qtrade");
}

void WorldTrade::install() {
  const auto gold = [this] {
    const int s = goldSlot();
    return s ? bag_[static_cast<size_t>(s)].value : 0;
  };
  server_.onPacket("buy", [this, gold](const ReceivedPacket& p, TestServer&) {
    const int index = intField(p, 1);
    if (!world_.inGame() || intField(p, 0) != ShopNumber || index < 1 ||
        index > static_cast<int>(std::size(SmithyGoods)))
      return;
    const Good g = SmithyGoods[index - 1];
    if (gold() < g.price || bagFullFor(g.item)) return;
    takeGold(g.price);
    giveItem(g.item, g.amount);
  });
  server_.onPacket("sellitem", [this](const ReceivedPacket& p, TestServer&) {
    const int item = intField(p, 1), s = intField(p, 2), amount = intField(p, 3);
    if (!world_.inGame() || intField(p, 0) != ShopNumber || s < 1 || s > 48 || item == Gold) return;
    const WorldSlot& b = bag_[static_cast<size_t>(s)];
    if (b.item != item || amount < 1 || amount > b.value) return;
    // The gold needs a slot of its own unless the bag has gold already or the sale empties the sold slot.
    if (amount < b.value && bagFullFor(Gold)) return;
    takeFromBag(s, amount);
    giveItem(Gold, priceOf(item) / 2 * amount);
  });
  server_.onPacket("fixitem", [this, gold](const ReceivedPacket& p, TestServer&) {
    const int s = intField(p, 1);
    if (!world_.inGame() || intField(p, 0) != ShopNumber || s < 1 || s > 48 || bag_[static_cast<size_t>(s)].item == 0 ||
        gold() < RepairCost)
      return;
    takeGold(RepairCost);
  });
  // The typed amount as the client sent it: its whole part.
  const auto typed = [](const ReceivedPacket& p) {
    return p.fields.size() > 1 ? static_cast<int>(std::atof(p.fields[1].c_str())) : 0;
  };
  server_.onPacket("bankwithdraw", [this, typed](const ReceivedPacket& p, TestServer&) {
    if (world_.inGame()) withdraw(intField(p, 0), typed(p));
  });
  server_.onPacket("bankdeposit", [this, typed](const ReceivedPacket& p, TestServer&) {
    if (world_.inGame()) deposit(intField(p, 0), typed(p));
  });
  server_.onPacket("pdnia", [this](const ReceivedPacket&, TestServer&) {
    if (world_.inGame()) sendDailyItem();
  });
  server_.onPacket("premiumrequest", [this](const ReceivedPacket& p, TestServer&) {
    if (!world_.inGame() || intField(p, 0) != 1 || dailyStock_ <= 0 || bagFullFor(DailyItem)) return;
    --dailyStock_;
    giveItem(DailyItem, 1, {0, 0, 0, 0, 0, 3});
    sendDailyItem();
  });

  // Wanda trades whatever is offered for her ring, and confirms as soon as the player does.
  server_.onPacket("pptrade", [this](const ReceivedPacket& p, TestServer&) {
    if (!world_.inGame() || p.fields.empty() || platform::lcase(platform::trim(p.fields[0])) != "wanda") return;
    startTrade();
  });
  server_.onPacket("updatetradeinv", [this](const ReceivedPacket& p, TestServer&) {
    const int line = intField(p, 0), s = intField(p, 1, 0), amount = intField(p, 2, 0);
    if (!trading_ || line < 1 || line > 8) return;
    offer_[static_cast<size_t>(line)] = {s, amount};
    // A whole batch seen: the offer stands again unconfirmed.
    if (line == 8) server_.send("trading", {"0"});
  });
  server_.onPacket("swapitems", [this](const ReceivedPacket&, TestServer&) {
    if (!trading_) return;
    // Her ring needs room in the bag as the offer leaves it; until then she does not confirm, and the player may
    // offer more or cancel.
    WorldBag after = bag_;
    for (const auto& [s, amount] : offer_)
      if (s >= 1 && s <= 48) take(after[static_cast<size_t>(s)], std::max(amount, 1));
    if (roomFor(after, 48, TraderOfferItem) == 0) {
      refuse("Nie masz miejsca w plecaku.");
      return;
    }
    server_.send("trading", {"1"});
    endTrade(true);
  });
  server_.onPacket("qtrade", [this](const ReceivedPacket&, TestServer&) {
    if (trading_) endTrade(false);
  });

  // The player's own stall; goods stay in the bag until sold.
  server_.onPacket("dodajdosklepu", [this](const ReceivedPacket& p, TestServer&) {
    const int s = intField(p, 0), price = intField(p, 1), amount = intField(p, 2);
    if (!world_.inGame() || ownStallOpen_ || s < 1 || s > 48 || price < 1 || amount < 1) return;
    const WorldSlot& b = bag_[static_cast<size_t>(s)];
    if (b.item == 0 || amount > b.value) return;
    for (int g = 1; g <= 48; ++g) {
      WorldSlot& good = ownStall_[static_cast<size_t>(g)];
      if (good.item != 0) continue;
      good = b;
      good.value = amount;
      good.price = price;
      sendStallGood(ownStall_, g);
      return;
    }
  });
  server_.onPacket("usunzesklepu", [this](const ReceivedPacket& p, TestServer&) {
    const int g = intField(p, 0);
    if (!world_.inGame() || g < 1 || g > 48) return;
    ownStall_[static_cast<size_t>(g)] = {};
    sendStallGood(ownStall_, g);
  });
  server_.onPacket("usunwszystkozesklepu", [this](const ReceivedPacket&, TestServer&) {
    if (!world_.inGame()) return;
    ownStall_ = {};
    sendStall(ownStall_);
  });
  server_.onPacket("otworzsklepik", [this](const ReceivedPacket& p, TestServer&) {
    if (!world_.inGame() || p.fields.empty()) return;
    ownStallOpen_ = true;
    server_.send("dodatkoweinfo", {num(world_.localSlot()), "1", p.fields[0]});
  });
  server_.onPacket("zamknijsklepik", [this](const ReceivedPacket&, TestServer&) {
    if (!world_.inGame()) return;
    ownStallOpen_ = false;
    server_.send("dodatkoweinfo", {num(world_.localSlot()), "0", ""});
  });
  server_.onPacket("kupsklepik", [this, gold](const ReceivedPacket& p, TestServer&) {
    const int g = intField(p, 0), amount = intField(p, 1);
    if (!world_.inGame() || g < 1 || g > 48) return;
    WorldSlot& good = (*viewed_)[static_cast<size_t>(g)];
    if (good.item == 0 || amount < 1 || amount > good.value || gold() < good.price * amount || bagFullFor(good.item))
      return;
    takeGold(good.price * amount);
    giveItem(good.item, amount, good);
    good.value -= amount;
    if (good.value == 0) good = {};
    sendStallGood(*viewed_, g);
  });
}

}  // namespace testserver
