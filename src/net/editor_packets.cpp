#include "net/editor_packets.h"

#include <QLoggingCategory>

#include "core/modTypes.h"
#include "net/modClientTCP.h"
#include "platform/text.h"

Q_LOGGING_CATEGORY(lcEditorPackets, "tarvolis.net.editors", QtWarningMsg)

namespace net {
namespace {

// Name, then SEP and each field in turn; END is added by finish().
class Fields {
 public:
  explicit Fields(std::string_view name) : out_(name) {}
  Fields& number(long long v) {
    out_ += SEP;
    out_ += platform::str(v);
    return *this;
  }
  Fields& text(std::string_view t) {
    out_ += SEP;
    out_ += wireText(t);
    return *this;
  }
  // A separator after the last field, before the end marker.
  Fields& trailingSep() {
    out_ += SEP;
    return *this;
  }
  std::string finish() { return out_ + END; }

 private:
  std::string out_;
};

template <typename Table>
bool inTable(const Table& table, int32_t n, int32_t low, const char* what) {
  if (n >= low && static_cast<size_t>(n) < table.size()) return true;
  qCWarning(lcEditorPackets) << what << "save refused: no record" << n;
  return false;
}

}  // namespace

std::optional<std::string> saveItemPacket(int32_t n) {
  if (!inTable(Item, n, 1, "item")) return std::nullopt;
  const ItemRec& r = Item[static_cast<size_t>(n)];
  // MagicReq, AddSpeed, Desc and LevelReq travel out of record order.
  Fields f("saveitem");
  f.number(n).text(platform::trim(r.Name)).number(r.Pic).number(r.Type);
  f.number(r.Data1).number(r.Data2).number(r.Data3);
  f.number(r.StrReq).number(r.DefReq).number(r.SpeedReq).number(r.MagicReq).number(r.ClassReq).number(r.AccessReq);
  f.number(r.AddHP).number(r.AddMP).number(r.AddSP).number(r.AddStr).number(r.AddDef);
  f.number(r.AddSpeed).number(r.AddMagi).number(r.AddEXP);
  // The description goes with its trailing blanks.
  f.text(core::fixedText(r.Desc, 150));
  f.number(r.AttackSpeed).number(r.Price).number(r.Stackable).number(r.Bound).number(r.LevelReq);
  f.number(r.Weight).number(r.AddDodge);
  return f.finish();
}

std::optional<std::string> saveNpcPacket(int32_t n) {
  if (!inTable(Npc, n, 1, "npc")) return std::nullopt;
  const NpcRec& r = Npc[static_cast<size_t>(n)];
  Fields f("savenpc");
  f.number(n).text(platform::trim(r.Name)).text(platform::trim(r.AttackSay));
  f.number(r.Sprite).number(r.SpawnSecs).number(r.Behavior).number(r.Range);
  f.number(r.Strength).number(r.Defense).number(r.MagicDefense).number(r.Magic).number(r.Big);
  f.number(r.MaxHP).number(r.Exp).number(r.SpawnTime).number(r.Element).number(r.TallSprite).number(r.Level);
  // Within a drop slot the chance goes first.
  for (int i = 1; i <= MaxNpcDrops; ++i)
    f.number(r.Drop[i].Chance).number(r.Drop[i].ItemNum).number(r.Drop[i].ItemValue);
  f.number(r.Standing).trailingSep();
  return f.finish();
}

std::optional<std::string> saveShopPacket(int32_t n) {
  if (!inTable(Shop, n, 1, "shop")) return std::nullopt;
  const ShopRec& r = Shop[static_cast<size_t>(n)];
  Fields f("saveshop");
  f.number(n).text(platform::trim(r.Name)).number(r.FixesItems).number(r.BuysItems).number(r.ShowInfo);
  f.number(r.CurrencyItem);
  // All 200 goods, empty ones too; the amount before the price.
  for (int i = 1; i <= MaxShopItems; ++i)
    f.number(r.TradeItem[i].ItemNum).number(r.TradeItem[i].Amount).number(r.TradeItem[i].Price);
  f.trailingSep();
  return f.finish();
}

std::optional<std::string> saveSpellPacket(int32_t n) {
  if (!inTable(Spell, n, 1, "spell")) return std::nullopt;
  const SpellRec& r = Spell[static_cast<size_t>(n)];
  Fields f("savespell");
  f.number(n).text(platform::trim(r.Name)).number(r.ClassReq).number(r.LevelReq).number(r.Type);
  f.number(r.Data1).number(r.Data2).number(r.Data3).number(r.MPCost).number(r.Sound).number(r.Range);
  f.number(r.SpellAnim).number(r.SpellTime).number(r.SpellDone).number(r.AreaEffect).number(r.Big);
  f.number(r.Element).number(r.Huge);
  return f.finish();
}

std::optional<std::string> saveEmoticonPacket(int32_t n) {
  if (!inTable(Emoticons, n, 0, "emoticon")) return std::nullopt;
  const EmoticonRec& r = Emoticons[static_cast<size_t>(n)];
  return Fields("saveemoticon").number(n).text(platform::trim(r.Command)).number(r.Pic).finish();
}

std::optional<std::string> saveElementPacket(int32_t n) {
  if (!inTable(Element, n, 0, "element")) return std::nullopt;
  const ElementRec& r = Element[static_cast<size_t>(n)];
  return Fields("saveelement").number(n).text(platform::trim(r.Name)).number(r.Strong).number(r.Weak).finish();
}

std::optional<std::string> saveArrowPacket(int32_t n) {
  if (!inTable(Arrow, n, 1, "arrow")) return std::nullopt;
  const ArrowRec& r = Arrow[static_cast<size_t>(n)];
  return Fields("savearrow")
      .number(n)
      .text(platform::trim(r.Name))
      .number(r.Pic)
      .number(r.Range)
      .number(r.Amount)
      .finish();
}

}  // namespace net

namespace {
void sendIf(const std::optional<std::string>& packet) {
  if (packet) SendData(*packet);
}
}  // namespace

void SendSaveItem(int32_t n) { sendIf(net::saveItemPacket(n)); }
void SendSaveNpc(int32_t n) { sendIf(net::saveNpcPacket(n)); }
void SendSaveShop(int32_t n) { sendIf(net::saveShopPacket(n)); }
void SendSaveSpell(int32_t n) { sendIf(net::saveSpellPacket(n)); }
void SendSaveEmoticon(int32_t n) { sendIf(net::saveEmoticonPacket(n)); }
void SendSaveElement(int32_t n) { sendIf(net::saveElementPacket(n)); }
void SendSaveArrow(int32_t n) { sendIf(net::saveArrowPacket(n)); }
