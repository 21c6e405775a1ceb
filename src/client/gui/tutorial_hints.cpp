/*
 * Draws the start map's teaching panels and keeps the few facts they depend on. Each draw moves
 * the arrows one step and then tests every hint on its own against the player's level, experience,
 * place, skills and open windows. The note functions and stepTutorialHints record what the player
 * has already done, and those marks only move forward until ClearTutorialHints. After a clear,
 * startTutorialArrows has to run before the next draw on that map.
 */
#include "gui/tutorial_hints.h"

#include "actions/key_actions.h"
#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/item_icon.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "gui/stats_window.h"
#include "platform/codepage.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The tutorial hints' state: only this file writes it.
TutorialHintsState state;
}  // namespace

namespace gui {
const TutorialHintsState& tutorialHints() { return state; }
namespace testing {
TutorialHintsState& tutorialHints() { return state; }
}  // namespace testing
}  // namespace gui

namespace {

constexpr int32_t HintSheet = 4;  // 256 x 256
constexpr int32_t HintIcon = 219;
const char* const Crlf = "\r\n";

// Copies a piece of a 256 x 256 sheet at its own size, from whatever texture is bound, so the
// caller binds HintSheet first.
void picture(int32_t x, int32_t y, int16_t w, int16_t h, float sx, float sy, uint8_t alpha = 255) {
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y),
                            .W = w,
                            .H = h,
                            .SrcX = sx,
                            .SrcY = sy,
                            .SrcW = static_cast<float>(w),
                            .SrcH = static_cast<float>(h),
                            .Alpha = alpha,
                            .TexW = 256,
                            .TexH = 256});
}

void keyText(const std::string& text, int32_t x, int32_t y) {
  const std::string face = "Tahoma";
  DrawD3DText({.X = x,
               .Y = y,
               .Text = text,
               .Face = face,
               .Colour = PackArgb(255, 0, 0, 0),
               .Size = 8,
               .Width = 400,
               .Height = 80,
               .Format = 16});
}

void panel(int16_t w, int16_t h, int32_t iconY, const std::string& text, int32_t tw, int32_t th) {
  // Drawing the panel changes the bound texture, so a hint binds HintSheet again before its
  // pictures.
  BindTexture(0);
  DrawColorRect(350, 10, w, h, 180, 0, 0, 0);
  int32_t rotation = 0;
  DrawItemIcon(355, iconY, HintIcon, 255, 255, 255, 255, rotation);
  const std::string face = "Tahoma";
  DrawD3DTextShadow(TextArgs{.X = 390,
                             .Y = 20,
                             .Text = text,
                             .Face = face,
                             .Colour = PackArgb(255, 255, 255, 255),
                             .Size = 10,
                             .Bold = true,
                             .Width = tw,
                             .Height = th,
                             .Format = 16});
}

void arrow(int32_t x, int32_t y) {
  BindTexture(HintSheet);
  picture(x, y, 32, 32, 65, 160);
  // A second arrow lies 3 pixels higher and glows with the bounce: offset 10 gives alpha 80, and
  // the turning point of 30 gives 240, which still fits a byte.
  picture(x, y - 3, 32, 32, 65, 192, static_cast<uint8_t>(TutorialArrowOffset * 8));
}

// Counts up to 30, turns, counts down to 0 and turns again, 60 draws for a full swing. While
// falling the count must be above 0, because 0 less 1 would wrap to 255 in the byte.
void bounce() {
  if (TutorialArrowRising) {
    ++state.TutorialArrowBounce;
    if (TutorialArrowBounce > 29) state.TutorialArrowRising = false;
  } else {
    --state.TutorialArrowBounce;
    if (TutorialArrowBounce == 0) state.TutorialArrowRising = true;
  }
}

int skillsOnBar() {
  int n = 0;
  // Each comparison adds 1 or 0, so the sum is the number of filled slots; entry 0 of the bar is
  // not looked at.
  for (int i = 1; i <= BarSlots; ++i) n += SkillBar[static_cast<size_t>(i)].Id > 0;
  return n;
}

}  // namespace

void DrawKeyCap(const std::string& text, int32_t x, int32_t y) {
  // Binds the sheet itself, so several keys can be drawn in a row, right after a panel too.
  BindTexture(HintSheet);
  picture(x, y, 32, 32, 128, 160);
  keyText(text, x + 14, y + 10);
}

void DrawTutorialHints() {
  const int32_t me = LocalPlayerIndex;
  // Off the start map nothing is drawn and the arrows stand still.
  if (GetPlayerMap(me) != TutorialMap) return;
  bounce();
  const int32_t level = GetPlayerLevel(me), exp = GetPlayerExp(me), x = GetPlayerX(me), y = GetPlayerY(me);
  const int32_t offset = TutorialArrowOffset;
  // Shift of the skill arrows. It is 50, 50 until an earlier hint of this draw has shown and 100,
  // 0 after it: the arrow for the closed skill window starts at 710, 725 alone, but at 760, 675
  // when the points hint is up too.
  int32_t sx = 50, sy = 50;
  // Only the first entry of the skill list decides this.
  const bool ownsSkill = SkillList[1].Id > 0;
  const int onBar = skillsOnBar();
  const auto levelHint = [&](const char* text) { panel(260, 90, 15, platform::cp(text), 200, 100); };

  if (GetPlayerPoints(me) >= 1 && level == 2 && StatsWindow == 0) {
    levelHint("Udało Ci się osiągnać drugi poziom. Kliknij na swój wizerunek, a następnie dodaj punkty statystyk.");
    arrow(50 + offset, 50);
    sx = 100;
    sy = 0;
  }
  // The three skill hints follow one another: window closed and bar empty, window open and bar
  // still empty, window open with exactly one skill on the bar. Closing the window or adding a
  // second skill ends the last one.
  if (ownsSkill && !SkillWindow && onBar == 0) {
    levelHint("Gratulacje! Wraz z poziomem nauczyłeś się nowej umiejętności! Sprawdź co to za umiejętność.");
    arrow(660 + sx + offset, 675 + sy);
    sx = 100;
    sy = 0;
  }
  if (ownsSkill && SkillWindow && onBar == 0) {
    levelHint("Świetnie! Teraz chwyć za umiejętność i przeciągnij ją na wolne miejsce w pasku.");
    arrow(160 + sx + offset, 675 + sy);
    sx = 100;
    sy = 0;
  }
  if (ownsSkill && SkillWindow && onBar == 1) {
    levelHint("Doskonale! Możesz już zamknąć okno i uzywać umiejętności klawiszem F1 lub klikając na jej ikonę.");
    arrow(660 + sx + offset, 675 + sy);
  }
  // Shows on the single tile 61, 14 and is gone for good once a movement key has been held.
  if (exp <= 1 && level == 1 && x == 61 && y == 14 && !MoveHintDone) {
    panel(260, 100, 15, platform::cp(WsadOn ? "Poruszanie się postaci: WSAD." : "Poruszanie się postaci: Strzałki."),
          400, 80);
    // The arrow keys are one ready picture, while the letters are put together from four key caps.
    if (!WsadOn) {
      BindTexture(HintSheet);
      picture(430, 40, 96, 64, 160, 160);
    } else {
      DrawKeyCap("W", 470, 40);
      DrawKeyCap("S", 470, 70);
      DrawKeyCap("A", 440, 70);
      DrawKeyCap("D", 500, 70);
    }
  }
  // An experience of 0 or 1 still counts as a beginner; the hint needs the player within x 51 to
  // 55 and y 13 to 15.
  if (exp <= 1 && level == 1 && x >= 51 && x <= 55 && y >= 13 && y <= 15 && TalkHintStep < 2) {
    panel(270, 90, 20, platform::cp("Rozmowa z postacią:") + Crlf + platform::cp("Podejdź do postaci i naciśnij CTRL."),
          400, 80);
    BindTexture(HintSheet);
    picture(470, 60, 32, 32, 128, 160);
    keyText("Ctrl", 479, 66);
  }
  // Unlike its neighbours this one ignores the experience, so it can still show after a first kill
  // while the level is 1.
  if (level == 1 && y > 15 && PickUpHintStep == 1) {
    panel(300, 90, 20,
          platform::cp("Podnoszenie przedmiotów:") + Crlf + platform::cp("Stań na przedmiocie i naciśnij Spację."), 400,
          80);
    BindTexture(HintSheet);
    picture(470, 60, 64, 32, 96, 192);
    keyText("Spacja", 487, 66);
  }
  if (exp <= 1 && level == 1 && x >= 51 && x <= 54 && y >= 17 && y <= 20) {
    const int32_t cls = GetPlayerClass(me);
    // Classes 0 and 3 are told to walk up and hold CTRL; every other class gets the two mouse
    // steps and a taller panel.
    if (cls != 0 && cls != 3) {
      panel(310, 150, 20,
            platform::cp("Atakowanie potwora:") + Crlf + platform::cp("1. Zaznacz potwora myszką.") + Crlf + Crlf +
                Crlf + Crlf + platform::cp("2. Przytrzymaj prawy przycisk myszki."),
            400, 180);
      BindTexture(HintSheet);
      picture(490, 60, 32, 32, 224, 128);
      picture(490, 120, 32, 32, 192, 128);
    } else {
      panel(310, 90, 20,
            platform::cp("Atakowanie potwora:") + Crlf + platform::cp("Podejdź do potwora i przytrzymaj CTRL."), 400,
            80);
      BindTexture(HintSheet);
      picture(490, 60, 32, 32, 128, 160);
      keyText("Ctrl", 499, 66);
    }
  }
}

// Leaves the bounce at 0 and falling, the one state bounce cannot step from.
void ClearTutorialHints() { state = {}; }

void gui::noteMapItemSeen() {
  // Moves only from 0 to 1, so items seen later do not bring a finished hint back.
  if (PickUpHintState == 0) state.PickUpHintState = 1;
}

void gui::notePickUpAsked() {
  // A pick-up asked for before an item was noted does not count, and the hint can still come.
  if (PickUpHintState == 1) state.PickUpHintState = 2;
}

void gui::noteConversationOpened() { state.TalkHintStep = 2; }

// Any value from 1 to 29 would do for either direction; 10 keeps the first step down clear of 0.
void gui::startTutorialArrows() { state.TutorialArrowBounce = 10; }

void gui::stepTutorialHints() {
  if (DirUp || DirDown || DirLeft || DirRight) state.MoveHintDone = true;
}
