/*
 * Shows a guild's details and members, and lets the player edit a line of text and the notes and
 * send guild commands. OpenGuildWindow copies a guild record into the state, the drawing reads it
 * each frame, and the press, move and typing handlers change it. The edit line is the argument of
 * all six commands: pressing a member row copies the name there, and a second press on a command
 * sends it. At most one of the two text fields has the focus, which decides where typed characters
 * go.
 */
#include "gui/guild_window.h"

#include <string>

#include "actions/chat_commands.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/screen_position.h"
#include "net/item_packets.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The guild window's state: only this file writes it.
GuildWindowState state;
}  // namespace

namespace gui {

const GuildWindowState& guildWindow() { return state; }
namespace testing {
GuildWindowState& guildWindow() { return state; }
}  // namespace testing

// Only hides the window. The texts and the focus stay as they were, and typing is ignored until it
// is shown again.
void closeGuildWindow() { state.GuildWindow = false; }

// Adds a single byte to the focused field, and backspaceGuildWindow takes a single byte off, so
// the two undo each other.
void typeIntoGuildWindow(char c) {
  if (!GuildWindow) return;
  if (GuildEditFocus) state.GuildEditText += c;
  if (GuildNotesFocus) state.GuildNotes += c;
}

void backspaceGuildWindow() {
  if (!GuildWindow) return;
  if (GuildEditFocus && !GuildEditText.empty()) state.GuildEditText.pop_back();
  if (GuildNotesFocus && !GuildNotes.empty()) state.GuildNotes.pop_back();
}

namespace {

using gui::inside;

// The six commands, each a rectangle of offsets from the GUI origin.
struct GuildCommand {
  // Left and right come first, then top and bottom, in the order the two tests of pressGuildWindow
  // take them.
  int32_t left, right, top, bottom;
  void (*send)(const std::string& editText);
};
// Each rectangle surrounds a caption that DrawGuildWindow places by its own table, so the two must
// move together. "Przyjmij" is drawn at GuiX + 170, GuiY + 330, inside 167 to 210 and 329 to 345.
// The lambdas capture nothing, which lets them serve as plain function pointers with the number
// built in.
constexpr GuildCommand Commands[] = {
    {167, 210, 329, 345, &SendGuildMember},                                       // "Przyjmij"
    {167, 210, 349, 364, &SendGuildRemove},                                       // "Wyrzuć": the edited member
    {231, 319, 330, 345, [](const std::string& t) { SendGuildRank(2, t); }},      // "Zwiększ rangę"
    {231, 319, 349, 364, [](const std::string& t) { SendGuildRank(1, t); }},      // "Zmniejsz rangę"
    {334, 380, 330, 345, [](const std::string& t) { SendGuildTreasury(1, t); }},  // "Wpłać"
    {334, 380, 349, 364, [](const std::string& t) { SendGuildTreasury(2, t); }},  // "Wypłać"
};

}  // namespace

AfterPress pressGuildWindow(const Press& p) {
  if (!GuildWindow) return AfterPress::GoesOn;
  const float x = p.X - static_cast<float>(GuiX);
  const float y = p.Y - static_cast<float>(GuiY);
  // Commands must be tested before the column below: their rectangles lie inside its 160 to 400,
  // so a press on one would otherwise count as a press in the column and send the notes.
  for (const GuildCommand& c : Commands)
    if (inside(x, c.left, c.right) && inside(y, c.top, c.bottom)) {
      c.send(GuildEditText);
      return AfterPress::Ends;
    }
  if (inside(x, 160, 400)) {
    // The notes box as drawn: GuildY + 300 is GuiY + 400, and it is 100 high.
    const bool inNotes = inside(y, 400, 500);
    // Without guild access above 1 the notes cannot take the focus. The press then falls through,
    // takes the focus from the edit line and still ends here, sending nothing.
    if (inNotes && GetPlayerGuildAccess(LocalPlayerIndex) > 1) {
      state.GuildNotesFocus = true;
      state.GuildEditFocus = false;
      return AfterPress::Ends;
    }
    if (!inNotes) {
      // Every press in the column outside the notes sends them, edited or not.
      SendGuildNotes(GuildNotes);
      state.GuildNotesFocus = false;
    }
    state.GuildEditFocus = inside(y, 306, 325);
    if (GuildEditFocus) state.GuildNotesFocus = false;
    return AfterPress::Ends;
  }
  // Rows keep screen coordinates, so they are compared with the raw press and not with x and y.
  // They are 11 high but 10 apart, and the first match wins: at y 280.5, which rows 1 (from 270)
  // and 2 (from 280) both cover, row 1 is chosen.
  for (int i = 1; i <= GuildMemberRows; ++i) {
    GuildMemberRec& m = state.GuildMember[static_cast<size_t>(i)];
    if (inside(p.X, m.RowX, m.RowX + 300) && inside(p.Y, m.RowY, m.RowY + 11)) {
      m.Highlighted = true;
      state.GuildEditText = m.Name;
      return AfterPress::Ends;
    }
  }
  return AfterPress::GoesOn;
}

}  // namespace gui

// Forgets everything, the texts, focus and member rows included, where closeGuildWindow only
// hides.
void ClearGuildWindow() { state = {}; }

int32_t GuildAverageLevelOf(const GuildInfoRec& guild) {
  // Guards the division below; a guild without members has an average of 0.
  if (guild.MemberCount <= 0) return 0;
  int64_t sum = 0;
  for (int32_t i = 1; i <= guild.MemberCount && i <= GuildMemberRows; ++i)
    sum += guild.Members[static_cast<size_t>(i)].Level;
  // Halves go to the even neighbour: levels 10 and 11 average 10.5 and give 10, while 11 and 12
  // give 12.
  return static_cast<int32_t>(
      platform::roundHalfEven(static_cast<double>(sum) / static_cast<double>(guild.MemberCount)));
}

void OpenGuildWindow(const GuildInfoRec& guild) {
  state.GuildWindow = true;
  state.GuildName = guild.Name;
  state.GuildFounder = guild.Founder;
  state.GuildRanking = guild.Ranking;
  state.GuildWins = guild.Wins;
  state.GuildLosses = guild.Losses;
  state.GuildMemberCount = guild.MemberCount;
  state.GuildTreasury = guild.Treasury;
  state.GuildNotesReceived = guild.Notes;
  // This is the copy that typing changes and that is sent back; GuildNotesReceived is left alone
  // by the editing. Opening again replaces notes not yet sent.
  state.GuildNotes = guild.Notes;
  state.GuildAvgLevel = GuildAverageLevelOf(guild);
  // Goes through every row and not just the members, so that names left from a longer list are
  // overwritten with an empty record.
  for (int i = 1; i <= GuildMemberRows; ++i) {
    GuildMemberRec& row = state.GuildMember[static_cast<size_t>(i)];
    const GuildMemberRec none;
    const GuildMemberRec& from = i <= guild.MemberCount ? guild.Members[static_cast<size_t>(i)] : none;
    row.Name = from.Name;
    row.Level = from.Level;
    row.ClassName = from.ClassName;
    row.Rank = from.Rank;
    // The same column as GuildX + 260 in the drawing, since GuildX is GuiX + 150. Row 1 gets y
    // 270, row 2 gets 280.
    row.RowX = GuiX + 410;
    row.RowY = 10 * i + 260;
  }
}

// The slot is checked first, so a name that is not found counts as offline without IsPlayerOnline
// being asked.
bool IsGuildMemberOnline(const std::string& name) {
  const int32_t slot = FindPlayerByPrefix(name);
  return slot > 0 && IsPlayerOnline(slot);
}

namespace {

constexpr int32_t GuildPicture = 239;  // GUI\menugildii.png, 615 x 455
const std::string Arial = "Arial";

int32_t argb(int a, int r, int g, int b) { return PackArgb(a, r, g, b); }

void heading(int32_t x, int32_t y, const std::string& t) {
  DrawD3DTextAutoWidth(x, y, t, "Georgia", argb(255, 255, 255, 255), 8, false, false, 0);
}

void drawMembers() {
  for (int i = 1; i <= GuildMemberRows; ++i) {
    const GuildMemberRec& m = GuildMember[static_cast<size_t>(i)];
    // Drawn before the texts so that it lies under them, and before the level test, so a row
    // without a member lights up as well.
    if (m.Highlighted) {
      BindTexture(0);
      DrawColorRect(static_cast<float>(GuildX + 260), static_cast<float>(m.RowY), 300, 11, 100, 100, 100, 255);
    }
    // A level of 0 or less marks a row without a member.
    if (m.Level <= 0) continue;
    // Members online are white, the others grey. The lookup runs for each filled row on every
    // frame, so the shade follows players coming and going.
    const int s = IsGuildMemberOnline(m.Name) ? 255 : 155;
    const int32_t shade = argb(255, s, s, s);
    DrawD3DText(TextArgs{.X = GuildX + 265,
                         .Y = m.RowY,
                         .Text = m.Name,
                         .Face = Arial,
                         .Colour = shade,
                         .Size = 7,
                         .Width = 120,
                         .Height = 10});
    DrawD3DText(TextArgs{.X = GuildX + 390,
                         .Y = m.RowY,
                         .Text = std::to_string(m.Level),
                         .Face = Arial,
                         .Colour = shade,
                         .Size = 7,
                         .Width = 50,
                         .Height = 10,
                         .Format = 1});
    DrawD3DText(TextArgs{.X = GuildX + 450,
                         .Y = m.RowY,
                         .Text = m.ClassName,
                         .Face = Arial,
                         .Colour = shade,
                         .Size = 7,
                         .Width = 60,
                         .Height = 10});
    DrawD3DText(TextArgs{.X = GuildX + 510,
                         .Y = m.RowY,
                         .Text = std::to_string(m.Rank),
                         .Face = Arial,
                         .Colour = shade,
                         .Size = 7,
                         .Width = 50,
                         .Height = 10,
                         .Format = 1});
  }
}

// Draws six lines, 22 apart, from parallel arrays: entry k of each belongs to the same line, so a
// new line needs an entry in all of them and a higher count in both loops. Labels are converted
// once and kept, while the values are built anew each frame.
void drawInformation() {
  static const std::string labels[6] = {platform::cp("Nazwa gildii:"),  platform::cp("Założyciel:"),
                                        platform::cp("Ranking:"),       platform::cp("Wygrane, przegrane:"),
                                        platform::cp("Średni poziom:"), platform::cp("Skarbiec:")};
  constexpr int32_t labelWidth[6] = {80, 80, 80, 130, 130, 130};
  constexpr int32_t valueX[6] = {85, 75, 65, 130, 95, 70};
  constexpr int32_t valueWidth[6] = {160, 160, 160, 110, 110, 110};
  const std::string values[6] = {GuildName,
                                 GuildFounder,
                                 std::to_string(GuildRanking),
                                 std::to_string(GuildWins) + "/" + std::to_string(GuildLosses),
                                 std::to_string(GuildAvgLevel),
                                 std::to_string(GuildTreasury)};
  for (int k = 0; k < 6; ++k)
    DrawD3DText(TextArgs{.X = GuildX + 20,
                         .Y = GuildY + 53 + 22 * k,
                         .Text = labels[k],
                         .Face = Arial,
                         .Colour = argb(255, 255, 255, 255),
                         .Size = 8,
                         .Width = labelWidth[k],
                         .Height = 15});
  for (int k = 0; k < 6; ++k) {
    // The last line, the treasury, is gold; the others are pale blue.
    const int32_t colour = k == 5 ? argb(255, 255, 200, 0) : argb(255, 200, 200, 255);
    DrawD3DText(TextArgs{.X = GuildX + valueX[k],
                         .Y = GuildY + 53 + 22 * k,
                         .Text = values[k],
                         .Face = Arial,
                         .Colour = colour,
                         .Size = 8,
                         .Width = valueWidth[k],
                         .Height = 15});
  }
}

}  // namespace

void DrawGuildWindow() {
  if (!GuildWindow) return;
  // Set before anything is drawn, because the helpers place their texts by GuildX and GuildY.
  // Doing it each frame keeps them with the GUI origin. The press handler works from GuiX and GuiY
  // directly and does not need them.
  state.GuildX = GuiX + 150;
  state.GuildY = GuiY + 100;
  state.GuildPanelX = GuiX + 150;
  state.GuildPanelY = GuiY + 115;

  BindTexture(GuildPicture);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(GuildX - 20),
                            .Y = static_cast<float>(GuildY - 15),
                            .W = 615,
                            .H = 455,
                            .SrcX = 1,
                            .SrcY = 1,
                            .SrcW = 616,
                            .SrcH = 455,
                            .TexW = 615,
                            .TexH = 455});

  // Binds texture 0 every time, since the picture or a text drawn in between may have left another
  // one bound.
  const auto rect = [](int32_t x, int32_t y, int16_t w, int16_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    BindTexture(0);
    DrawColorRect(static_cast<float>(x), static_cast<float>(y), w, h, a, r, g, b);
  };
  // The rectangles are translucent and overlap on purpose of shade: the header strip and the
  // columns darken the list's background further where they lie on it. Headings follow the strips
  // so that they stay on top.
  rect(GuildX + 260, GuildY + 50, 300, 350, 100, 1, 1, 1);
  rect(GuildX + 260, GuildY + 50, 130, 20, 100, 1, 1, 1);
  rect(GuildX + 445, GuildY + 50, 70, 350, 40, 1, 1, 1);
  rect(GuildX + 260, GuildY + 50, 130, 350, 40, 1, 1, 1);
  heading(GuildX + 265, GuildY + 52, "Nazwa gracza");
  rect(GuildX + 445, GuildY + 50, 70, 20, 100, 1, 1, 1);
  heading(GuildX + 400, GuildY + 52, "Poziom");
  heading(GuildX + 453, GuildY + 52, "Klasa");
  heading(GuildX + 520, GuildY + 52, "Ranga");

  drawMembers();

  for (int32_t d : {50, 72, 94, 116, 138, 159}) rect(GuildX + 10, GuildY + d, 240, 20, 100, 1, 1, 1);
  // The red part alone rises to 255 with the focus, which turns the box from dark to red; the edit
  // line below does the same.
  rect(GuildX + 10, GuildY + 300, 240, 100, 100, GuildNotesFocus ? 255 : 1, 1, 1);

  static const std::string sections[4] = {"", platform::cp("Informacje ogólne"), platform::cp("Zarządzanie"),
                                          platform::cp("Notatki")};
  const std::string members = platform::cp("Lista członków (") + std::to_string(GuildMemberCount) + ")";
  const std::pair<int32_t, int32_t> at[4] = {{265, 30}, {20, 30}, {20, 185}, {20, 280}};
  // The first pass draws all titles in black, one pixel left and down, and the second in white
  // over them, giving a shadow. "Notatki" goes to (19, 281) and then (20, 280) from the window's
  // corner.
  for (int pass = 0; pass < 2; ++pass)
    for (int k = 0; k < 4; ++k) {
      const int32_t shift = pass == 0 ? 1 : 0;
      // Title 0 carries the member count, so it is built each frame, and its place in the kept
      // array stays empty.
      DrawD3DText(TextArgs{.X = GuildX + at[k].first - shift,
                           .Y = GuildY + at[k].second + shift,
                           .Text = k == 0 ? members : sections[k],
                           .Face = Arial,
                           .Colour = pass == 0 ? argb(255, 0, 0, 0) : argb(255, 255, 255, 255),
                           .Size = 9,
                           .Bold = true,
                           .Width = 130,
                           .Height = 15});
    }

  drawInformation();

  rect(GuildPanelX + 10, GuildPanelY + 190, 240, 70, 100, 0, 0, 0);
  rect(GuildPanelX + 10, GuildPanelY + 190, 240, 20, 100, GuildEditFocus ? 255 : 1, 1, 1);
  DrawD3DText(TextArgs{.X = GuildPanelX + 60,
                       .Y = GuildPanelY + 193,
                       .Text = GuildEditText,
                       .Face = Arial,
                       .Colour = GuildEditFocus ? argb(255, 255, 255, 255) : argb(255, 200, 200, 255),
                       .Size = 8,
                       .Width = 180,
                       .Height = 15});
  static const std::string commands[7] = {
      platform::cp("Edycja:"),        platform::cp("Przyjmij"), platform::cp("Wyrzuć"), platform::cp("Zwiększ rangę"),
      platform::cp("Zmniejsz rangę"), platform::cp("Wpłać"),    platform::cp("Wypłać")};
  // Entry 0 is the label of the edit line and has no rectangle in Commands; entries 1 to 6 follow
  // the order of that table.
  constexpr std::pair<int32_t, int32_t> commandAt[7] = {{20, 193}, {20, 215},  {20, 235}, {90, 215},
                                                        {90, 235}, {190, 215}, {190, 235}};
  for (int k = 0; k < 7; ++k)
    DrawD3DText(TextArgs{.X = GuildPanelX + commandAt[k].first,
                         .Y = GuildPanelY + commandAt[k].second,
                         .Text = commands[k],
                         .Face = Arial,
                         .Colour = argb(255, 255, 255, 255),
                         .Size = 8,
                         .Width = 130,
                         .Height = 15});
  DrawD3DText(TextArgs{.X = GuildPanelX + 15,
                       .Y = GuildPanelY + 290,
                       .Text = GuildNotes,
                       .Face = Arial,
                       .Colour = GuildNotesFocus ? argb(255, 200, 200, 200) : argb(255, 255, 255, 255),
                       .Size = 8,
                       .Width = 230,
                       .Height = 85,
                       .Format = 16});
}

namespace gui {

// Sets every row anew, so leaving a row puts its light out. The height tested is 9, less than the
// spacing of 10, so two neighbours never light together: row 1 ends at 279 and row 2 begins at
// 280. A light set by a press lasts until the next move.
void moveOverGuildMembers(const Press& at) {
  if (!GuildWindow) return;
  for (int i = 1; i <= 30; ++i) {
    GuildMemberRec& r = state.GuildMember[static_cast<size_t>(i)];
    r.Highlighted = inside(at.X, r.RowX, r.RowX + 300) && inside(at.Y, r.RowY, r.RowY + 9);
  }
}

}  // namespace gui
