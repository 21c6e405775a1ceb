/*
 * Feeds packets straight into HandleData, with no connection, and checks the record tables, the
 * chooser list and the editor windows they change. A chooser packet sets its flag and fills the
 * shared frmIndex list, while a record packet stores one record and, if it is an edit packet, may
 * open an editor on the global EditorIndex. Every test starts from small limits set by a
 * "maxinfo", because the tables and the accepted record numbers depend on them. Many field values
 * equal their position in the packet, so a value in the wrong member tells which field was read.
 */
#include "dispatch/editor_packets.h"

#include "core/modTypes.h"
#include "dispatch_fixture.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frmIndex.h"
#include "platform/text.h"

namespace {

using dispatchtest::DispatchTest;
using dispatchtest::inbound;
using Strings = std::vector<std::string>;

// Items 3, NPCs 30, shops 5, spells 40, emoticons 0 to 3, elements 0 to 4.
class EditorPackets : public DispatchTest {
 protected:
  // The base class resets the client first; the "maxinfo" then creates the tables. In the other
  // order the reset would come after the limits.
  void SetUp() override {
    DispatchTest::SetUp();
    HandleData(inbound("maxinfo", dispatchtest::maxInfoFields(10, 3, 3, 4)));
  }
  // Both ends are included, so numbered(3, 22) gives twenty fields, each holding its own position
  // when placed from field 3 on.
  static Strings numbered(int from, int to) {
    Strings out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
  }
  static Strings join(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  static bool anyFlag() {
    return InItemEditor || InNpcEditor || InShopEditor || InSpellEditor || InElementEditor || InEmoticonEditor ||
           InArrowEditor;
  }
};

TEST_F(EditorPackets, AChooserListsEveryRecordOfItsKindTrimmedAndSelectsTheFirst) {
  // The item is named by an update packet and the others directly, each with blanks around or
  // behind the name, to show that the chooser trims them.
  HandleData(inbound("17", {"1", "  Miecz", "1"}));
  Emoticons[0].Command = " /hi ";
  Element[0].Name = core::fixedText("Woda", 20);
  Arrow[100].Name = "Ostatnia";
  // Emoticons and elements count from 0, so their lists have one line more than the limit: 3 gives
  // 4 lines and 4 gives 5. The other kinds start at 1.
  const struct {
    const char* packet;
    bool* flag;
    Strings first;
    size_t lines;
  } cases[] = {
      {"itemeditor", &InItemEditor, {"1: Miecz", "2: ", "3: "}, 3},
      {"emoticoneditor", &InEmoticonEditor, {"0: /hi", "1: "}, 4},
      {"elementeditor", &InElementEditor, {"0: Woda", "1: "}, 5},
      {"arroweditor", &InArrowEditor, {"1: "}, 100},
      {"shopeditor", &InShopEditor, {"1: "}, 5},
      {"spelleditor", &InSpellEditor, {"1: "}, 40},
      {"npceditor", &InNpcEditor, {"1: "}, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packet);
    // Cancelled between kinds because a second chooser packet does not end the first choice by
    // itself, as the next test shows.
    frmIndex::cmdCancel_Click();
    HandleData(inbound(c.packet));
    EXPECT_TRUE(*c.flag);
    EXPECT_TRUE(frmIndex::state.Visible);
    // Must stop the test on a wrong size, since the next line takes an iterator range from the
    // start of the list.
    ASSERT_EQ(frmIndex::state.lstIndex.size(), c.lines);
    EXPECT_EQ(Strings(frmIndex::state.lstIndex.begin(), frmIndex::state.lstIndex.begin() + c.first.size()), c.first);
    EXPECT_EQ(frmIndex::state.ListIndex, 0);
  }
  EXPECT_EQ(frmIndex::state.lstIndex.back(), "30: ");
  frmIndex::cmdCancel_Click();
  HandleData(inbound("arroweditor"));
  EXPECT_EQ(frmIndex::state.lstIndex.back(), "100: Ostatnia");
}

// There is one list but a flag per kind, so after two packets both flags are set, while the lines
// and FilledFor belong to the later kind.
TEST_F(EditorPackets, ASecondChooserPacketRefillsTheChooserAndKeepsTheFirstFlag) {
  HandleData(inbound("itemeditor"));
  HandleData(inbound("npceditor"));
  EXPECT_TRUE(InItemEditor);
  EXPECT_TRUE(InNpcEditor);
  EXPECT_EQ(frmIndex::state.FilledFor, EditorKind::Npc);
  EXPECT_EQ(frmIndex::state.lstIndex.size(), 30u);
}

TEST_F(EditorPackets, TheItemPacketsFillEveryFieldInWireOrderCutAndPadded) {
  // The whole form has 29 fields: number, name, fields 3 to 22 holding their own positions, then
  // the description and six more numbers. The name is one character too long and must be cut to
  // 30; the description must be padded to 150.
  const Strings fields =
      join({"2", std::string(31, 'N')}, join(numbered(3, 22), {"Opis", "600", "41", "1", "2", "2", "-5"}));
  for (const char* packet : {"17", "edititem"}) {
    SCOPED_TRACE(packet);
    // Emptied for each packet, so the second cannot pass on values the first one stored.
    Item[2] = ItemRec{};
    HandleData(inbound(packet, fields));
    const ItemRec& r = Item[2];
    EXPECT_EQ(r.Name, std::string(30, 'N'));
    EXPECT_EQ(r.Desc, core::fixedText("Opis", 150));
    // Listed in wire order, which makes the expected values simply 3 to 22.
    const std::vector<long long> got = {r.Pic,    r.Type,     r.Data1,    r.Data2,    r.Data3,     r.StrReq, r.LevelReq,
                                        r.DefReq, r.SpeedReq, r.MagicReq, r.ClassReq, r.AccessReq, r.AddHP,  r.AddMP,
                                        r.AddSP,  r.AddStr,   r.AddDef,   r.AddMagi,  r.AddSpeed,  r.AddEXP};
    std::vector<long long> want;
    for (int v = 3; v <= 22; ++v) want.push_back(v);
    EXPECT_EQ(got, want);
    EXPECT_EQ(std::vector<long long>({r.AttackSpeed, r.Price, r.Stackable, r.Bound, r.Weight, r.AddDodge}),
              std::vector<long long>({600, 41, 1, 2, 2, -5}));
  }
}

// The update is read field by field: a bad or absent field keeps its old value and the reading
// goes on behind it. The edit packet is all or nothing.
TEST_F(EditorPackets, TheItemUpdateStoresWhatItCanReadAndSkipsTheRest) {
  Item[1].Price = 77;
  Item[1].Type = 9;
  // Ten fields: the name and fields 3 to 10; the type 300 does not fit a byte.
  HandleData(inbound("17", {"1", "Tarcza", "5", "300", "7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(platform::trim(Item[1].Name), "Tarcza");
  EXPECT_EQ(Item[1].Pic, 5);
  EXPECT_EQ(Item[1].Type, 9);
  // Field 10, well behind the bad type, is still stored. The price lies beyond the fields sent and
  // keeps its 77.
  EXPECT_EQ(Item[1].DefReq, 12);
  EXPECT_EQ(Item[1].Price, 77);
  // The whole edit packet holds the type of the update as malformed: nothing changes.
  const Strings whole = join({"1", "Inna", "5", "300"}, join(numbered(5, 22), {"", "1", "1", "1", "1", "1", "1"}));
  HandleData(inbound("edititem", whole));
  EXPECT_EQ(platform::trim(Item[1].Name), "Tarcza");
  EXPECT_FALSE(editors::editorOpen(EditorKind::Item));
}

TEST_F(EditorPackets, ARecordNumberOutsideItsTableStoresNothingAndOpensNothing) {
  // A valid edit packet opens an editor only when a record is chosen. With that settled here, an
  // editor that stays closed is down to the record number.
  EditorIndex = 1;
  // The tails start at field 2, and each case puts its record number in front. The packets are
  // otherwise complete, so the number is the reason they are refused.
  const Strings item = join(numbered(2, 22), {"d", "1", "1", "1", "1", "1", "1"});
  const Strings npc = numbered(2, 49);
  const Strings spell = numbered(2, 18);
  // The numbers lie just outside the tables: 0 or the limit plus one where records start at 1, and
  // -1 or the limit plus one for elements and emoticons, which start at 0.
  struct Case {
    std::string packet;
    Strings fields;
  } cases[] = {
      {"edititem", join({"0"}, item)},
      {"edititem", join({"4"}, item)},
      {"17", join({"4"}, item)},
      {"editnpc", join({"31"}, npc)},
      {"19", {"0", "a", "1", "1", "1", "1", "1", "1"}},
      {"20", join({"0"}, numbered(2, 606))},
      {"editshop", join({"6"}, numbered(2, 606))},
      {"editspell", join({"41"}, spell)},
      {"21", {"0", "x"}},
      {"editelement", {"5", "x", "1", "1"}},
      {"updateelement", {"-1", "x", "1", "1"}},
      {"editemoticon", {"4", "/x", "1"}},
      {"updateemoticon", {"-1", "/x", "1"}},
      {"editarrow", {"101", "x"}},
      {"18", {"0", "x", "1", "1", "1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packet + " " + c.fields[0]);
    HandleData(inbound(c.packet, c.fields));
    // These tables create a record when it is first used, so a sum of 0 proves that no record was
    // even touched. Arrows have no such count here and are checked by name.
    EXPECT_EQ(Item.made() + Npc.made() + Shop.made() + Spell.made() + Element.made() + Emoticons.made(), 0u);
    for (const ArrowRec& a : Arrow) EXPECT_TRUE(a.Name.empty());
    for (int k = 0; k < EditorKindCount; ++k) EXPECT_FALSE(editors::windows.Open[k]);
  }
}

TEST_F(EditorPackets, TheNpcPacketsReadTheDropChanceFirstAndTheSummaryBlanksTheSpeech) {
  Strings fields = {"3", "Wilk", "Grr"};
  for (int v = 4; v <= 18; ++v) fields.push_back(std::to_string(v));
  // Ten drops of three fields each, in the order chance, item, amount. Drop 1 is 1, 101, 201 and
  // drop 10 is 10, 110, 210, so swapped members would show.
  for (int i = 1; i <= 10; ++i)
    for (int v : {i, 100 + i, 200 + i}) fields.push_back(std::to_string(v));
  fields.push_back("1");
  HandleData(inbound("editnpc", fields));
  const NpcRec& r = Npc[3];
  EXPECT_EQ(r.AttackSay, core::fixedText("Grr", 100));
  EXPECT_EQ(r.SpawnTime, 15);  // day and night
  EXPECT_EQ(r.TallSprite, 17);
  EXPECT_EQ(r.Drop[1].Chance, 1);
  EXPECT_EQ(r.Drop[1].ItemNum, 101);
  EXPECT_EQ(r.Drop[10].ItemValue, 210);
  EXPECT_EQ(r.Standing, 1);

  // r refers to the same record, so the checks below see what the summary changed. The speech
  // becomes 100 blanks, but the experience from the edit packet stays.
  HandleData(inbound("19", {"3", "Wilk2", "9", "1", "1", "500", "0", "7"}));
  EXPECT_EQ(r.AttackSay, std::string(100, ' '));
  EXPECT_EQ(r.Sprite, 9);
  EXPECT_EQ(r.MaxHP, 500);
  EXPECT_EQ(r.Standing, 0);
  EXPECT_EQ(r.Exp, 14);  // not in the summary
}

TEST_F(EditorPackets, TheShopEditPacketTakesEitherFormAndTheShortOneKeepsTheGoodsItLacks) {
  // Six leading fields and three per good: 200 goods make 606 fields and 25 make 81. first shifts
  // the item numbers and prices, so a slot tells which packet filled it.
  auto shopFields = [](int goods, int first = 1) {
    Strings f = {"2", "Kram", "1", "0", "1", "9"};
    for (int i = first; i < first + goods; ++i)
      for (const std::string& v : {std::to_string(i), std::to_string(i % 7), std::to_string(1000 + i)}) f.push_back(v);
    return f;
  };
  HandleData(inbound("20", shopFields(200)));
  EXPECT_EQ(Shop[2].TradeItem[200].Price, 1200);
  EXPECT_EQ(Shop[2].TradeItem[3].Amount, 3);

  EditorIndex = 2;
  Item[1].Type = 15;  // the editor opens only when some item is a currency
  // Goods 301 to 325 go to slots 1 to 25. Slot 26 still holds item 26 from the long packet above.
  HandleData(inbound("editshop", shopFields(25, 301)));
  EXPECT_EQ(Shop[2].TradeItem[1].ItemNum, 301);
  EXPECT_EQ(Shop[2].TradeItem[25].ItemNum, 325);
  EXPECT_EQ(Shop[2].TradeItem[26].ItemNum, 26) << "goods 26 to 200 keep what they held";
  EXPECT_EQ(Shop[2].TradeItem[200].Price, 1200);
  EXPECT_TRUE(editors::editorOpen(EditorKind::Shop));

  HandleData(inbound("editshop", shopFields(200, 401)));
  EXPECT_EQ(Shop[2].TradeItem[200].Price, 1600);

  // Fields past those the form names are ignored: a packet ending in SEP has
  // one more, empty; from 607 fields on it is the whole form, below that the short one.
  const struct {
    const char* what;
    Strings fields;
    int slot1, slot26, slot200;
  } forms[] = {
      {"whole form ending in SEP", join(shopFields(200, 501), {""}), 501, 526, 700},
      {"short form ending in SEP", join(shopFields(25, 601), {""}), 601, 526, 700},
      {"between the forms", shopFields(199, 701), 701, 526, 700},
      {"whole form and more", join(shopFields(200, 801), {"5", "x"}), 801, 826, 1000},
  };
  for (const auto& form : forms) {
    HandleData(inbound("editshop", form.fields));
    EXPECT_EQ(Shop[2].TradeItem[1].ItemNum, form.slot1) << form.what;
    EXPECT_EQ(Shop[2].TradeItem[26].ItemNum, form.slot26) << form.what;
    EXPECT_EQ(Shop[2].TradeItem[200].ItemNum, form.slot200) << form.what;
  }

  // Emptied so that a stored packet would show. 24 goods make 78 fields; the second packet has 80
  // of the 81 needed and lacks the last price.
  Shop[2] = ShopRec{};
  HandleData(inbound("editshop", shopFields(24)));
  HandleData(inbound("editshop", dispatchtest::take(shopFields(25), 80)));
  EXPECT_EQ(Shop[2].CurrencyItem, 0) << "fewer than 25 goods is no shop";
}

TEST_F(EditorPackets, TheSmallRecordPacketsFillTheirFields) {
  HandleData(inbound("editspell",
                     {"4", "Ogień", "1", "2", "3", "4", "5", "6", "7", "8", "0", "10", "40", "2", "1", "1", "2", "1"}));
  EXPECT_EQ(Spell[4].MPCost, 7);
  EXPECT_EQ(Spell[4].Sound, 8);
  EXPECT_EQ(Spell[4].Huge, 1);
  // The short spell packet changes the name, cut to 20 characters, and leaves the casting values
  // from the edit packet alone.
  HandleData(inbound("21", {"4", std::string(25, 'x')}));
  EXPECT_EQ(Spell[4].Name, std::string(20, 'x'));
  EXPECT_EQ(Spell[4].SpellTime, 40);

  HandleData(inbound("updateelement", {"0", std::string(25, 'e'), "3", "4"}));
  EXPECT_EQ(Element[0].Name, std::string(20, 'e'));
  EXPECT_EQ(Element[0].Weak, 4);
  HandleData(inbound("updateemoticon", {"3", " /hej ", "6"}));
  EXPECT_EQ(Emoticons[3].Command, " /hej ");  // variable text, kept as it came
  EXPECT_EQ(Emoticons[3].Pic, 6);

  HandleData(inbound("18", {"7", "Strzała", "2", "30", "500"}));
  // For arrows the edit packet brings just number and name, so picture, range and amount must
  // survive from the "18" before it.
  HandleData(inbound("editarrow", {"7", "Bełt"}));
  EXPECT_EQ(Arrow[7].Name, "Bełt");
  EXPECT_EQ(Arrow[7].Pic, 2);
  EXPECT_EQ(Arrow[7].Range, 30);
  EXPECT_EQ(Arrow[7].Amount, 500);
  // Unlike the item update, one value that does not fit refuses this whole packet, so even the
  // valid name is not taken.
  HandleData(inbound("18", {"7", "Strzała", "2", "256", "500"}));
  EXPECT_EQ(Arrow[7].Name, "Bełt");  // a range above a byte: nothing stored
}

TEST_F(EditorPackets, AnEditPacketOpensItsEditorOnEditorIndexAndRefillsAnOpenOne) {
  const Strings item = join(numbered(2, 22), {"d", "1", "1", "1", "1", "1", "1"});
  // No record chosen yet: the record is stored, no editor opens.
  HandleData(inbound("edititem", join({"2"}, item)));
  EXPECT_EQ(Item[2].Pic, 3);
  EXPECT_FALSE(editors::editorOpen(EditorKind::Item));

  // The packet carries record 2 but the editor shows record 1: the window follows EditorIndex, not
  // the number in the packet.
  EditorIndex = 1;
  HandleData(inbound("edititem", join({"2"}, item)));
  EXPECT_TRUE(editors::editorOpen(EditorKind::Item));
  EXPECT_EQ(editors::windows.ShownRecord[static_cast<size_t>(EditorKind::Item)], 1);
  // The editor is still open, so the next packet must move it to record 3 instead of being
  // ignored.
  EditorIndex = 3;
  HandleData(inbound("edititem", join({"3"}, item)));
  EXPECT_EQ(editors::windows.ShownRecord[static_cast<size_t>(EditorKind::Item)], 3);

  // Elements are edited from EditorIndex - 1: 1 edits element 0, 6 names none.
  EditorIndex = 1;
  HandleData(inbound("editelement", {"0", "Ogień", "1", "2"}));
  EXPECT_TRUE(editors::editorOpen(EditorKind::Element));
  EXPECT_EQ(editors::windows.ShownRecord[static_cast<size_t>(EditorKind::Element)], 0);
  // 6 - 1 = 5 lies above the last emoticon, 3. The record in the packet is still stored; only the
  // editor stays closed.
  EditorIndex = 6;
  HandleData(inbound("editemoticon", {"0", "/x", "1"}));
  EXPECT_FALSE(editors::editorOpen(EditorKind::Emoticon));
  EXPECT_EQ(Emoticons[0].Command, "/x");
  EXPECT_FALSE(anyFlag());  // record packets set no flag
}

TEST_F(EditorPackets, EditMapOpensTheMapEditor) {
  HandleData(inbound("editmap"));
  EXPECT_TRUE(InMapEditor);
}

}  // namespace
