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
#include "gui/craft_window.h"
#include "gui/gui_buttons.h"
#include "gui/guild_window.h"
#include "gui/hud.h"
#include "gui/ingame_windows.h"
#include "gui/quest_log.h"
#include "gui/scripted_window.h"
#include "net/item_packets.h"
#include "net/modClientTCP.h"
#include "platform/text.h"

Q_LOGGING_CATEGORY(lcPointer, "tarvolis.gui.pointer", QtWarningMsg)

namespace gui {

namespace {

using gui::inside;
using gui::within;
int32_t whole(float v) { return platform::clampInt32(platform::roundHalfEven(v)); }

void bookSound() { PlaySound("Book.wav", false, false, false); }

// The bar slots the pointer and the drops use: 1 to 9.
constexpr int BarSlots = 9;

}  // namespace

AfterPress pressBagRowsAndHud(const Press& p) {
  if (pressBagRows(p) == AfterPress::Ends) return AfterPress::Ends;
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
  return pressBagToDrag(p);
}

void moveOverActionBar(const Press& at) {
  if (ActionBarOffset <= 40) return;
  ActionBarHover = 0;
  if (!inside(at.Y, ActionBarOffset, ActionBarOffset + 30)) return;
  if (inside(at.X, 11, 71)) ActionBarHover = 1;
  if (inside(at.X, 70, 140)) ActionBarHover = 2;
  if (inside(at.X, 140, 220)) ActionBarHover = 3;
}

void moveOverSkillBar(const Press& at) {
  for (int i = 1; i <= BarSlots; ++i) {
    SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
    if (s.Id != 0 && inCell(s.X, s.Y, at.X, at.Y)) s.HoverAlpha = 150;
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

void moveOverHudButtons(const Press& at) {
  const float x = at.X, y = at.Y;
  HoverQuestButton = inside(x, GuiX + 619, GuiX + 641) && inside(y, GuiY + 628, GuiY + 651);
  HoverGuildButton = inside(x, GuiX + 647, GuiX + 669) && inside(y, GuiY + 628, GuiY + 651);
  HoverBagButton = inside(x, GuiX + 675, GuiX + 697) && inside(y, GuiY + 628, GuiY + 651);
  HoverPremiumButton = inside(x, GuiX + 701, GuiX + 772) && inside(y, GuiY + 615, GuiY + 635);
  HoverVoteButton = inside(x, GuiX + 701, GuiX + 772) && inside(y, GuiY + 644, GuiY + 664);
  HoverOptionsButton = inside(x, GuiX + 620, GuiX + 678) && inside(y, GuiY + 652, GuiY + 666);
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

}  // namespace gui
