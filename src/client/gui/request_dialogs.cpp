/*
 * Runs four yes-or-no dialogs that share one place on the screen, each with its own countdown in
 * ms. Opening a dialog sets its countdown, the timed step lowers it, and drawing shows the dialog
 * while it is above 0. A press is matched against the table in answers(), which ties each
 * countdown to its senders and gives the front-to-back order. The caller must draw in the reverse
 * of that order, or a press would answer a dialog hidden behind another.
 */
#include "gui/request_dialogs.h"

#include <algorithm>
#include <array>

#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The request dialogs' state: only this file writes it.
RequestDialogsState state;
}  // namespace

namespace gui {
const RequestDialogsState& requestDialogs() { return state; }
namespace testing {
RequestDialogsState& requestDialogs() { return state; }
}  // namespace testing
}  // namespace gui

namespace {

constexpr int32_t ShownFor = 10000;

// One dialog's texts; the third line may be empty (the arena has two).
void drawDialog(int32_t countdown, const char* title, const std::string& line1, const char* line2, const char* line3) {
  if (countdown < 1) return;
  const int32_t white = PackArgb(255, 255, 255, 255);
  const auto text = [white](int32_t x, int32_t y, const std::string& t, bool bold) {
    DrawD3DTextAutoWidth(x, y, t, "Georgia", white, 8, bold, false, 0);
  };
  BindTexture(0);
  DrawColorRect(8, 100, 220, 100, 100, 1, 1, 1);
  DrawColorRect(10, 102, 216, 15, 100, 1, 1, 1);
  text(98, 102, platform::cp(title), true);
  text(16, 120, line1, false);
  text(16, 132, platform::cp(line2), false);
  if (*line3) text(16, 144, platform::cp(line3), false);
  text(33, 168, "Tak", false);
  text(188, 168, "Nie", false);
  BindTexture(0);
  DrawColorRect(16, 165, 50, 20, 100, 255, 255, 255);
  DrawColorRect(168, 165, 50, 20, 100, 255, 255, 255);
  DrawColorRect(10, 192, 216, 7, 100, 1, 1, 1);
  // The bar loses 2 pixels per 100 ms: 10000 gives 200 pixels, 5000 gives 100.
  const auto width = static_cast<int16_t>(platform::roundHalfEven(countdown / 100.0 * 2));
  DrawColorRect(10, 188, width, 5, 100, 255, 1, 1);
}

using gui::inside;

struct Answer {
  // Points into the file's state, which is cleared by assignment in place, so the pointer stays
  // valid for the whole run.
  int32_t* countdown;
  void (*yes)();
  // Null where a refusal is not sent; pressRequestDialogs tests for it before the call.
  void (*no)();
};

// Topmost first: the reverse of the drawing order (party, trade, arena, then
// the guild war after the trade window). The arena's "Nie" sends nothing.
const std::array<Answer, 4>& answers() {
  static const std::array<Answer, 4> rows{{{&state.GuildWarInviteTime, &SendAcceptGuildWar, &SendDeclineTrade},
                                           {&state.ArenaInviteTime, &SendAcceptArena, nullptr},
                                           {&state.TradeInviteTime, &SendAcceptTrade, &SendDeclineTrade},
                                           {&state.PartyInviteTime, &SendJoinParty, &SendLeaveParty}}};
  return rows;
}

}  // namespace

void DrawPartyInvite() {
  drawDialog(PartyInviteTime, "Drużyna", "Gracz: " + PartyInviterName, "chce zaprosić Cię do drużyny.",
             "Czy akceptujesz zaproszenie?");
}

void DrawTradeInvite() {
  drawDialog(TradeInviteTime, "Handel", "Gracz: " + TradeRequesterName, "chce z Tobą handlować.",
             "Czy akceptujesz prośbę wymiany?");
}

void DrawArenaInvite() {
  drawDialog(ArenaInviteTime, "Arena", platform::cp("Rozpoczyna się walka o chwałę na arenie!"),
             "Czy chcesz wziąć udział w turnieju?", "");
}

void DrawGuildWarInvite() {
  drawDialog(GuildWarInviteTime, "Wojna gildii", "Gildia: " + GuildWarChallenger, "Chce walczyć z Twoją gildią.",
             "Czy akceptujesz wyzwanie?");
}

void ClearRequestDialogs() { state = {}; }

namespace gui {

// A step larger than what is left ends at 0: 50 less 100 gives 0, not -50.
void countDownInvitations(int32_t ms) {
  for (int32_t* time :
       {&state.PartyInviteTime, &state.TradeInviteTime, &state.GuildWarInviteTime, &state.ArenaInviteTime})
    *time = std::max(*time - ms, 0);
}

void openRequestDialog(int32_t kind, const std::string& name) {
  // The enum's underlying type is int, so a number outside 1 to 4 is still a valid cast and
  // reaches default.
  switch (static_cast<RequestKind>(kind)) {
    case RequestKind::Party:
      state.PartyInviterName = name;
      state.PartyInviteTime = ShownFor;
      break;
    case RequestKind::Trade:
      state.TradeRequesterName = name;
      state.TradeInviteTime = ShownFor;
      break;
    case RequestKind::GuildWar:
      state.GuildWarChallenger = name;
      state.GuildWarInviteTime = ShownFor;
      break;
    case RequestKind::Arena: state.ArenaInviteTime = ShownFor; break;
    default: break;
  }
}

int32_t topmostRequestDialog() {
  // Must list the kinds in the row order of answers(), as the index i pairs the two.
  static constexpr std::array<RequestKind, 4> kinds = {RequestKind::GuildWar, RequestKind::Arena, RequestKind::Trade,
                                                       RequestKind::Party};
  for (size_t i = 0; i < kinds.size(); ++i)
    if (*answers()[i].countdown > 0) return static_cast<int32_t>(kinds[i]);
  return 0;
}

AfterPress pressRequestDialogs(const Press& p) {
  if (p.Button != 1 || !inside(p.Y, 165, 184)) return AfterPress::GoesOn;
  const bool yes = inside(p.X, 16, 63);
  if (!yes && !inside(p.X, 168, 219)) return AfterPress::GoesOn;
  // Only the dialog on top is seen, so only it is answered; the ones beneath
  // wait for their own press or run out.
  for (const Answer& a : answers()) {
    // The first running countdown belongs to the topmost dialog. With trade at 4000 and party at
    // 9000, a press ends the trade and leaves the party dialog for the next press.
    if (*a.countdown <= 0) continue;
    *a.countdown = 0;
    if (yes)
      a.yes();
    else if (a.no)
      a.no();
    break;
  }
  return AfterPress::GoesOn;
}

}  // namespace gui
