#include "gui/pointer_blocks.h"

#include <QLoggingCategory>
#include <algorithm>

#include "actions/skills_targeting.h"
#include "core/interface_state.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "gui/bag_window.h"
#include "gui/bank_window.h"
#include "gui/chat_panel.h"
#include "gui/gui_buttons.h"
#include "gui/guild_window.h"
#include "gui/hud.h"
#include "gui/ingame_windows.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "gui/quest_log.h"
#include "gui/scripted_window.h"
#include "net/item_packets.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/text.h"

Q_LOGGING_CATEGORY(lcPointer, "tarvolis.gui.pointer", QtWarningMsg)

namespace gui {

namespace {

using gui::inside;
using gui::within;
int32_t whole(float v) { return platform::clampInt32(platform::roundHalfEven(v)); }

PlayerRec* self() { return core::playerSlot(LocalPlayerIndex); }
// The own stall is being filled (StallSetup).
bool stallSetup() {
  const PlayerRec* p = self();
  return p && p->StallOpen;
}

bool inRow(const InvRowRec& r, float x, float y) { return inside(x, r.Left, r.Right) && inside(y, r.Top, r.Bottom); }
// The rows of the shown bag page, within the table.
int32_t firstRow() { return std::max(BagFirstSlot, 0); }
int32_t endRow() { return std::min(BagSlotEnd, static_cast<int32_t>(InvRow.size())); }
bool slotHoldsItem(int32_t slot) { return GetPlayerInvItemNum(LocalPlayerIndex, slot) >= 1; }

std::string slotName(int32_t slot) {
  return GetItemDisplayName(GetPlayerInvItemNum(LocalPlayerIndex, slot), GetPlayerInvItemRarity(LocalPlayerIndex, slot),
                            GetPlayerInvItemBonus2(LocalPlayerIndex, slot));
}

bool inCell(int32_t cx, int32_t cy, float x, float y) {
  return inside(x, static_cast<float>(cx), static_cast<float>(cx + 32)) &&
         inside(y, static_cast<float>(cy), static_cast<float>(cy + 32));
}

void bookSound() { PlaySound("Book.wav", false, false, false); }

// The bar slots the pointer and the drops use: 1 to 9.
constexpr int BarSlots = 9;

}  // namespace

void clearHiddenBagHover() {
  if (!InvWindow) return;
  // The page as the bag drawing will show it: a 24-slot bag has only the first.
  const int32_t first = BagPage == 1 && GetInventorySize() > 24 ? 24 : 0;
  for (int32_t j = 0; j < MaxInventory; ++j)
    if (j < first || j >= first + 24) InvRow[static_cast<size_t>(j)].Hover = 0;
}

AfterPress pressCraftButtons(const Press& p) {
  if (!CraftWindow) return AfterPress::GoesOn;
  if (inside(p.X, 396, 511) && inside(p.Y, 538, 560)) {
    CraftClearPressed = true;
    ClearCraftGrid();
    CraftResultText = GetCraftResult(false);
    CraftMode = 0;
  }
  if (inside(p.X, 396, 511) && inside(p.Y, 569, 591)) {
    CraftCreatePressed = true;
    const std::string result = GetCraftResult(true);
    SendData(net::packet("16", {result, std::to_string(CraftMode)}));
    ClearCraftGrid();
    CraftResultText.clear();
    CraftMode = 0;
  }
  return AfterPress::GoesOn;
}

AfterPress pressBagRowsAndHud(const Press& p) {
  if (InvWindow) {
    for (int32_t r = firstRow(); r < endRow(); ++r) {
      InvRowRec& row = InvRow[static_cast<size_t>(r)];
      if (!inRow(row, p.X, p.Y)) continue;
      const int32_t s = r + 1;
      if (!slotHoldsItem(s)) return AfterPress::Ends;
      if (p.Button == 1 && stallSetup()) {
        StallAddSlot = s;
        StallAddAmount = 0;
        StallAddPrice = 0;
        const int32_t amount = GetPlayerInvItemValue(LocalPlayerIndex, s);
        if (amount <= 1) {
          StallAddAmount = 1;
          AskStallPrice();
        } else {
          const std::string name = slotName(s);
          OpenInputBox("Sprzedaj " + name,
                       "Ile " + name + "(" + std::to_string(amount) + platform::cp(") chcesz sprzedać?"), 3, true, 0);
        }
      } else if (p.Button == 2) {
        row.Hover = 0;
        SelectedInvSlot = s;
        DropSelectedItem();
        return AfterPress::Ends;
      }
    }
  }
  if (within(p.X, GuiX + 452, GuiX + 465) && within(p.Y, GuiY + 588, GuiY + 601)) ++ChatScroll;
  if (within(p.X, GuiX + 452, GuiX + 465) && within(p.Y, GuiY + 572, GuiY + 584)) --ChatScroll;
  if (within(p.X, GuiX + 676, GuiX + 696) && within(p.Y, GuiY + 631, GuiY + 652)) {
    if (InvWindow) {
      InvWindow = false;
      CraftWindow = false;
    } else {
      InvWindow = true;
    }
  }
  if (within(p.X, GuiX + 646, GuiX + 668) && within(p.Y, GuiY + 633, GuiY + 653)) {
    if (GuildWindow)
      GuildWindow = false;
    else
      SendData(net::packet("ShowGildia", {}));
  }
  return AfterPress::GoesOn;
}

AfterPress pressBagPages(const Press& p) {
  if (!InvWindow || !within(p.Y, 607, 628)) return AfterPress::GoesOn;
  if (within(p.X, 840, 865)) {
    BagPage = 0;
    return AfterPress::Ends;
  }
  if (within(p.X, 866, 893)) {
    BagPage = 1;
    return AfterPress::Ends;
  }
  return AfterPress::GoesOn;
}

AfterPress pressInSellMode(const Press&) {
  if (!SellMode) return AfterPress::GoesOn;
  const int32_t slot = HoverBagRow;
  SellMode = false;
  HoverBagRow = 0;
  if (slot <= 0) return AfterPress::GoesOn;
  frmHalcyra::Sprzedaj(slot - 1);
  return AfterPress::Ends;
}

AfterPress pressInRepairMode(const Press&) {
  if (!RepairMode) return AfterPress::GoesOn;
  const int32_t slot = HoverBagRow;
  RepairMode = false;
  HoverBagRow = 0;
  if (slot <= 0) return AfterPress::GoesOn;
  SendData(net::packet("fixitem", {std::to_string(SellShopNum), std::to_string(slot)}));
  return AfterPress::Ends;
}

AfterPress pressActionBar(const Press& p) {
  if (ActionBarOffset <= 40 || !inside(p.Y, ActionBarOffset, ActionBarOffset + 30)) return AfterPress::GoesOn;
  // The bar is there for a targeted player only; a press as it slides away asks for nobody.
  if (MyTarget >= 0) {
    qCInfo(lcPointer) << "action bar press asks nothing: no player is the target";
    return AfterPress::GoesOn;
  }
  const std::string name = GetPlayerName(-MyTarget);
  // "Handel" ends where the hover shade of "Drużyna" begins.
  if (p.X > 11 && p.X <= 70) SendTradeRequest(name);
  if (inside(p.X, 70, 140)) SendPartyInvite(name);
  if (inside(p.X, 140, 220)) {
    SendData(net::packet("wojnagildiipytanie", {std::to_string(-MyTarget)}));
    MyTarget = 0;
  }
  return AfterPress::GoesOn;
}

AfterPress pressHudAndSkills(const Press& p) {
  if (inside(p.X, GuiX, GuiX + 448) && inside(p.Y, GuiY + 564, GuiY + 610)) {
    frmHalcyra::CzatDoSchowka();
    ChatLineOpen = ChatLineOpen == 1 ? 0 : 1;
  }
  if (!SkillWindow)
    for (int i = 1; i <= BarSlots; ++i) {
      const SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
      if (inCell(s.X, s.Y, p.X, p.Y)) {
        frmHalcyra::Use_Skill(i);
        return AfterPress::Ends;
      }
    }
  if (inside(p.X, GuiX + 583, GuiX + 597) && inside(p.Y, GuiY + 622, GuiY + 654)) {
    if (SkillWindow) {
      SkillWindow = false;
    } else {
      for (int i = 1; i <= MaxSkillSlots; ++i) SkillList[static_cast<size_t>(i)].Id = 0;
      SendData(net::packet("open_windowskill", {"0", "0"}));
      SkillWindow = true;
    }
  }
  if (SkillWindow)
    for (int i = 1; i <= std::min(MaxPlayerSkills, MaxSkillSlots); ++i) {
      const SkillSlotRec& s = SkillList[static_cast<size_t>(i)];
      if (!inCell(s.X + PanelX, s.Y + PanelY, p.X, p.Y)) continue;
      DragId = s.Id;
      if (DragId > 0) {
        SkillDef(DragId).DragX = whole(p.X);
        SkillDef(DragId).DragY = whole(p.Y);
      }
    }
  if (SkillWindow || InvWindow)
    for (int i = 1; i <= BarSlots; ++i) {
      SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
      if (!inCell(s.X, s.Y, p.X, p.Y)) continue;
      if (SkillWindow && s.Id > 0) {
        DragId = s.Id;
        s.Id = 0;
        SendData(net::packet("saveskill", {std::to_string(i), "0"}));
        SkillDef(DragId).DragX = whole(p.X);
        SkillDef(DragId).DragY = whole(p.Y);
      } else if (InvWindow && s.Id < 0) {
        DragId = s.Id;
        s.Id = 0;
      }
    }
  if (InvWindow)
    for (int32_t r = firstRow(); r < endRow(); ++r) {
      if (!inRow(InvRow[static_cast<size_t>(r)], p.X, p.Y)) continue;
      if (!slotHoldsItem(r + 1)) return AfterPress::Ends;
      DragId = -(r + 1);
      SkillDef(DragId).DragX = -100;
      SkillDef(DragId).DragY = -100;
    }
  return AfterPress::GoesOn;
}

AfterPress pressBagStallButton(const Press& p) {
  PlayerRec* me = self();
  if (!InvWindow || !me || !inside(p.X, GuiX + 512, GuiX + 596) || !inside(p.Y, GuiY + 490, GuiY + 505))
    return AfterPress::GoesOn;
  if (me->StallOpen) {
    me->StallOpen = false;
  } else {
    for (int i = 1; i <= MaxStallItems; ++i) {
      StallItemRec& g = me->Stall[static_cast<size_t>(i)];
      g.Num = g.Amount = g.Price = g.Bonus1 = g.Bonus2 = g.Bonus3 = 0;
      g.Rarity = 0;
      g.Text = "0";
    }
    me->StallOpen = true;
  }
  return AfterPress::GoesOn;
}

void moveOverActionBar(const Press& at) {
  if (ActionBarOffset <= 40) return;
  ActionBarHover = 0;
  if (!inside(at.Y, ActionBarOffset, ActionBarOffset + 30)) return;
  if (inside(at.X, 11, 71)) ActionBarHover = 1;
  if (inside(at.X, 70, 140)) ActionBarHover = 2;
  if (inside(at.X, 140, 220)) ActionBarHover = 3;
}

void moveOverBag(const Press& at) {
  if (!InvWindow) return;
  // Rows of the page not shown keep no hover, so no hidden item shows a tooltip.
  for (int32_t j = 0; j < static_cast<int32_t>(InvRow.size()); ++j) {
    InvRowRec& r = InvRow[static_cast<size_t>(j)];
    r.Highlight = 255;
    r.Hover = 0;
    if (j < firstRow() || j >= endRow() || !inRow(r, at.X, at.Y)) continue;
    r.Highlight = 100;
    r.Hover = 1;
    HoverBagRow = j + 1;
  }
}

void moveOverPremiumOptions(const Press& at) {
  if (!PremiumWindow) return;
  for (int i = 1; i <= 25; ++i) {
    PremiumHoverOption = 0;
    const HoverCellRec& c = PremiumOption[static_cast<size_t>(i)];
    if (c.X > 0 && within(at.X, c.X + 3, c.X + 200) && within(at.Y, c.Y + 3, c.Y + 30)) {
      PremiumHoverOption = i;
      PremiumHoverX = whole(at.X);
      PremiumHoverY = whole(at.Y);
      return;
    }
  }
}

void moveOverSkillBar(const Press& at) {
  for (int i = 1; i <= BarSlots; ++i) {
    SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
    if (s.Id != 0 && inCell(s.X, s.Y, at.X, at.Y)) s.HoverAlpha = 150;
  }
}

void moveDraggedIcon(const Press& at) {
  if (DragId == 0) return;
  SkillDef(DragId).DragX = whole(at.X);
  SkillDef(DragId).DragY = whole(at.Y);
}

void moveOverStall(const Press& at) {
  StallHoverSlot = 0;
  const PlayerRec* me = self();
  if (!me || !(me->StallOpen || StallViewOpen)) return;
  const int32_t n = std::min(GetInventorySize(), MaxStallItems);
  for (int32_t i = 1; i <= n; ++i) {
    const StallItemRec& g = me->Stall[static_cast<size_t>(i)];
    if (inCell(g.X, g.Y, at.X, at.Y)) StallHoverSlot = static_cast<uint8_t>(i);
  }
}

void moveOverScriptedLabels(const Press& at) {
  if (!CustomWindow) return;
  for (int i = 0; i < CustomHoverLabels; ++i) {
    CustomLabelRec& l = CustomLabel[static_cast<size_t>(i)];
    if (!l.Shown) continue;
    l.Hovered = inside(at.X, static_cast<float>(CustomX + l.X), static_cast<float>(CustomX + l.X + l.Width)) &&
                inside(at.Y, static_cast<float>(CustomY + l.Y), static_cast<float>(CustomY + l.Y + l.Height));
  }
}

void moveOverQuestLog(const Press& at) {
  if (!QuestLogOpen) return;
  for (int i = 1; i <= 10; ++i) {
    QuestLogRec& e = QuestLog[static_cast<size_t>(i)];
    e.Hovered = inside(at.X, e.X, e.X + 188) && inside(at.Y, e.Y, e.Y + 30);
  }
}

void moveOverGuildMembers(const Press& at) {
  if (!GuildWindow) return;
  for (int i = 1; i <= 30; ++i) {
    GuildMemberRec& r = GuildMember[static_cast<size_t>(i)];
    r.Highlighted = inside(at.X, r.RowX, r.RowX + 300) && inside(at.Y, r.RowY, r.RowY + 9);
  }
}

void moveOverEmoticons(const Press& at) {
  if (!EmoticonWindow) return;
  for (int i = 1; i <= EmoticonCells; ++i) {
    EmoticonCellRec& c = EmoticonCell[static_cast<size_t>(i)];
    c.Hovered = inside(at.X, static_cast<float>(c.X + EmoticonSlide), static_cast<float>(c.X + EmoticonSlide + 32)) &&
                inside(at.Y, static_cast<float>(c.Y - 34), static_cast<float>(c.Y - 2));
  }
}

void moveOverTradeRows(const Press& at) {
  // Cleared also without a trade, so a new trade shows no old tooltip.
  TradeHoverRow = 0;
  if (!TradeWindow) return;
  for (int j = 1; j <= 8; ++j)
    if (inside(at.X, GuiX + 236, GuiX + 432) && inside(at.Y, GuiY + 300 + 15 * j, GuiY + 315 + 15 * j))
      TradeHoverRow = j;
}

// The sell list shows the bag slot by slot: its row marks the bag row of the same index.
void moveOverSellList(const Press& at) {
  if (SellWindowOpen <= 0) return;
  for (int j = 0; j <= 24; ++j) {
    const SellRowRec& r = SellRow[static_cast<size_t>(j)];
    InvRow[static_cast<size_t>(j)].Hover = inside(at.X, r.Left, r.Right) && within(at.Y, r.Top, r.Bottom + 2) ? 1 : 0;
  }
}

void moveOverBankRows(const Press& at) {
  if (BankWindow <= 0) return;
  const int32_t last = std::min(GetInventorySize(), static_cast<int32_t>(InvRow.size()) - 1);
  for (int32_t j = 0; j <= last; ++j) {
    InvRowRec& r = InvRow[static_cast<size_t>(j)];
    r.Hover = inside(at.X, r.Left, r.Right) && within(at.Y, r.Top, r.Bottom + 2) ? 1 : 0;
  }
}

void moveOverHudButtons(const Press& at) {
  const float x = at.X, y = at.Y;
  HoverQuestButton = inside(x, GuiX + 619, GuiX + 641) && inside(y, GuiY + 628, GuiY + 651);
  HoverGuildButton = inside(x, GuiX + 647, GuiX + 669) && inside(y, GuiY + 628, GuiY + 651);
  HoverBagButton = inside(x, GuiX + 675, GuiX + 697) && inside(y, GuiY + 628, GuiY + 651);
  HoverPremiumButton = inside(x, GuiX + 701, GuiX + 772) && inside(y, GuiY + 615, GuiY + 635);
  HoverVoteButton = inside(x, GuiX + 701, GuiX + 772) && inside(y, GuiY + 644, GuiY + 664);
  HoverOptionsButton = inside(x, GuiX + 620, GuiX + 678) && inside(y, GuiY + 652, GuiY + 666);
}

void moveOverShopEntries(const Press& at) {
  if (ShopWindow <= 0 || !inside(at.X, GuiX + 261, GuiX + 291)) return;
  static constexpr int32_t Tops[5] = {160, 217, 273, 329, 384};
  static constexpr int32_t Bottoms[5] = {191, 248, 305, 362, 416};
  for (int k = 0; k < 5; ++k) {
    if (!inside(at.Y, GuiY + Tops[k], GuiY + Bottoms[k])) continue;
    ShopSelectedIndex = ShopPage * 5 + k + 1;
    ShopSelected = 0;
    if (ShopNum >= 1 && ShopNum <= MaxShops && ShopSelectedIndex <= MaxShopItems)
      ShopSelected = Shop[static_cast<size_t>(ShopNum)].TradeItem[static_cast<size_t>(ShopSelectedIndex)].ItemNum;
  }
}

void moveOverChatPanel(const Press& at) {
  ChatPanelExpanded = DragId == 0 && inside(at.X, GuiX, GuiX + 468) && inside(at.Y, GuiY + 564, GuiY + 610) ? 1 : 0;
}

AfterPress dropOnSkillBar(const Press& at) {
  if (SkillWindow && DragId > 0) {
    for (int i = 1; i <= BarSlots; ++i) {
      SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
      if (s.Id == DragId) s.Id = 0;
      if (!inCell(s.X, s.Y, at.X, at.Y)) continue;
      s.Id = DragId;
      s.Kind = SkillDef(DragId).Kind;
      SendData(net::packet("saveskill", {std::to_string(i), std::to_string(DragId)}));
      bookSound();
    }
  }
  if (DragId < 0 && InvWindow) {
    for (int i = 1; i <= BarSlots; ++i) {
      SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
      if (!inCell(s.X, s.Y, at.X, at.Y)) continue;
      s.Id = DragId;
      SendData(net::packet("saveskill", {std::to_string(i), std::to_string(DragId)}));
      bookSound();
    }
  }
  return AfterPress::GoesOn;
}

AfterPress dropOnCraftGrid(const Press& at) {
  if (DragId >= 0 || !InvWindow || !CraftWindow) return AfterPress::GoesOn;
  for (int i = 1; i <= 18; ++i) {
    SkillSlotRec& c = CraftSlot[static_cast<size_t>(i)];
    if (!inCell(c.X + PanelX, c.Y + PanelY, at.X, at.Y)) continue;
    RemoveCraftIngredient(-DragId);
    c.Id = -DragId;
    CraftResultText = GetCraftResult(false);
    bookSound();
  }
  return AfterPress::GoesOn;
}

AfterPress releaseOnBag(const Press& at) {
  if (!InvWindow) return AfterPress::GoesOn;
  const bool stallClosed = !stallSetup();
  for (int32_t i = firstRow(); i < endRow(); ++i) {
    if (!inRow(InvRow[static_cast<size_t>(i)], at.X, at.Y)) continue;
    const int32_t s = i + 1;
    // A drop on an empty slot keeps the drag going.
    if (!slotHoldsItem(s)) return AfterPress::Ends;
    if (at.Button != 1 || !stallClosed || DragId != -s) continue;
    if (!TradeWindow) {
      SendUseItem(s);
    } else if (GetPlayerInvItemValue(LocalPlayerIndex, s) == 1) {
      AddTradeOffer(s, 1);
    } else {
      TradeAmountSlot = s;
      OpenInputBox("Handluj: " + slotName(s), platform::cp("Podaj ilość"), 6, true, 0);
    }
  }
  if (DragId >= 0 || !stallClosed) return AfterPress::GoesOn;
  // The equipment area puts on the dragged item, whatever else the page holds.
  if (inside(at.X, GuiX + 468, GuiX + 622) && inside(at.Y, GuiY + 293, GuiY + 489)) {
    SendUseItem(-DragId);
    return AfterPress::GoesOn;
  }
  for (int32_t i = firstRow(); i < endRow(); ++i) {
    const int32_t s = i + 1;
    if (!inRow(InvRow[static_cast<size_t>(i)], at.X, at.Y) || !slotHoldsItem(s) || -DragId == s) continue;
    SendData(net::packet("invchange", {std::to_string(-DragId), std::to_string(s)}));
    bookSound();
  }
  return AfterPress::GoesOn;
}

}  // namespace gui
