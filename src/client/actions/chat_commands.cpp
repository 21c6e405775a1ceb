/*
 * Turns a typed chat line into a command by trying groups of words in order of access level.
 * runChatCommand lowercases the line once into a Line, offers it to level0 for everyone, and to
 * level1 through level4 only when the player's access reaches that level; the first match takes
 * the line. Commands flip local display flags, print text or call a Send function. A line can be
 * taken and still send nothing, as when its argument is absent or out of range.
 */
#include "actions/chat_commands.h"

#include <QLoggingCategory>
#include <optional>

#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "net/modClientTCP.h"
#include "net/staff_packets.h"
#include "platform/text.h"

Q_LOGGING_CATEGORY(lcChatCommands, "tarvolis.chatcommands", QtWarningMsg)

namespace actions {

namespace {

// How a command word is compared with the start of the line.
enum class Match { Exact, AnyCase, WholeTrimmed };

// Refers to the typed line without copying it, so it must not outlive that string. Arguments are
// cut from text, not from lower, and so keep their case.
struct Line {
  const std::string& text;
  std::string lower;

  // The first n characters compared with the word; a shorter line is compared whole.
  bool starts(const char* word, size_t n, Match how) const {
    // The length is ignored here, which is why callers pass 0; "/reload now" does not match
    // "/reload".
    if (how == Match::WholeTrimmed) return platform::lcase(platform::trim(text)) == word;
    const std::string& s = how == Match::Exact ? text : lower;
    // This is a prefix test without a word boundary: with length 4, "/whoever" matches "/who" too.
    return s.substr(0, n) == word;
  }
  // From the 1-based character position to the end; empty past the end.
  std::string from(size_t position) const { return position - 1 < text.size() ? text.substr(position - 1) : ""; }
};

// A sprite field is one byte; a number outside it is not sent.
std::optional<uint8_t> spriteNumber(double value) {
  const int32_t sprite = platform::clampInt32(value);
  // Refused rather than cast, since 256 stored in a byte would wrap to 0.
  if (sprite < 0 || sprite > 255) {
    qCWarning(lcChatCommands) << "sprite number outside 0 to 255, nothing sent:" << value;
    return std::nullopt;
  }
  return static_cast<uint8_t>(sprite);
}

// A number wins over the words and is passed on as a number; words are compared trimmed and in any
// case, so " Snow" gives "2".
std::string weatherArgument(const std::string& argument) {
  if (const auto number = platform::strictNumber(platform::trim(argument))) return platform::str(*number);
  const std::string word = platform::lcase(platform::trim(argument));
  if (word == "rain") return "1";
  if (word == "snow") return "2";
  if (word == "thunder") return "3";
  return "0";  // "none" and every other word
}

// One command: true when it took the line; keepLine when the line stays.
bool level0(const Line& l, bool& keepLine) {
  if (l.starts("/who", 4, Match::AnyCase)) {
    SendWhosOnline();
  } else if (l.starts("/test", 5, Match::AnyCase)) {
    // Without a record for the local player the line printed is "0 / 0".
    const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
    const int32_t x = me ? me->XOffset : 0;
    const int32_t y = me ? me->YOffset : 0;
    AddText(std::to_string(x) + " / " + std::to_string(y), 12, true);
    keepLine = true;
  } else if (l.starts("/fps", 4, Match::Exact)) {
    ShowFps = !ShowFps;
  } else if (l.starts("/menu", 5, Match::Exact)) {
    ShowHud = !ShowHud;
  } else {
    return false;
  }
  return true;
}

bool level1(const Line& l, bool& keepLine) {
  if (l.starts("/info", 5, Match::AnyCase)) {
    keepLine = true;
  } else if (l.starts("/weather", 8, Match::AnyCase)) {
    // A bare "/weather" is taken but sends nothing. The argument still begins with the separating
    // space, which weatherArgument trims.
    if (l.text.size() > 8) SendSetWeather(weatherArgument(l.from(9)));
  } else if (l.starts("=", 1, Match::Exact)) {
    const std::string text = l.from(2);
    // Trimming serves only to refuse a blank message; the text is sent with its spaces.
    if (!platform::trim(text).empty()) SendAdminMsg(text);
  } else {
    return false;
  }
  return true;
}

bool level2(const Line& l, bool& keepLine) {
  if (l.starts("/mapeditor", 10, Match::AnyCase)) {
    SendRequestEditMap();
  } else if (l.starts("/mapreport", 10, Match::AnyCase)) {
    SendMapReport();
  } else if (l.starts("/setsprite", 10, Match::AnyCase)) {
    // The word and a space fill 11 characters, so in "/setsprite 12" the number starts at position
    // 12.
    if (l.text.size() > 11)
      if (const auto sprite = spriteNumber(platform::val(l.from(12))))
        SendSetPlayerSprite(GetPlayerName(LocalPlayerIndex), *sprite);
  } else if (l.starts("/setplayersprite", 16, Match::AnyCase)) {
    if (l.text.size() > 19) {
      const std::string target = platform::str(static_cast<long long>(platform::val(l.text.substr(16, 1))));
      if (const auto sprite = spriteNumber(platform::val(l.from(18)))) SendSetPlayerSprite(target, *sprite);
    }
  } else if (l.starts("/respawn", 8, Match::Exact)) {
    SendMapRespawn();
  } else if (l.starts("/motd", 5, Match::Exact)) {
    // The text begins at position 7, after the word and one space; a blank text is not sent, so it
    // cannot clear the message this way.
    if (l.text.size() > 6 && !platform::trim(l.from(7)).empty()) SendSetMotd(l.from(7));
  } else if (l.starts("/reboot", 7, Match::AnyCase)) {
    SendReboot();
    SendGlobalMsg("An Administrator has started a server reboot, please log off!");
  } else if (l.starts("/ban", 4, Match::AnyCase)) {
    keepLine = true;  // also "/banlist"
  } else {
    return false;
  }
  return true;
}

bool level3(const Line& l) {
  if (l.starts("/edititem", 9, Match::Exact)) {
    SendRequestEditItem();
  } else if (l.starts("/daynight", 9, Match::AnyCase)) {
    SendToggleDayNight();
  } else if (l.starts("/editemoticon", 13, Match::Exact)) {
    SendRequestEditEmoticon();
  } else if (l.starts("/editelement", 12, Match::Exact)) {
    SendRequestEditElement();
  } else if (l.starts("/editarrow", 13, Match::Exact)) {  // 13 characters: only the bare word
    SendRequestEditArrow();
  } else if (l.starts("/editnpc", 8, Match::Exact)) {
    SendRequestEditNpc();
  } else if (l.starts("/editshop", 9, Match::Exact)) {
    SendRequestEditShop();
  } else if (l.starts("/editspell", 0, Match::WholeTrimmed)) {
    SendRequestEditSpell();
  } else {
    return false;
  }
  return true;
}

bool level4(const Line& l) {
  if (l.starts("/setaccess", 10, Match::AnyCase)) {
    if (l.text.size() > 13) {
      // The level is a single character at a fixed place: "/setaccess 2 Anna" has "2" at offset 11
      // and the name from position 14.
      const auto level = static_cast<uint8_t>(platform::val(l.text.substr(11, 1)));
      SendSetAccess(l.from(14), level);
    }
  } else if (l.starts("/reload", 0, Match::WholeTrimmed)) {
    SendReloadScripts();
  } else if (l.starts("/destroybanlist", 15, Match::AnyCase)) {
    SendBanDestroy();
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool runChatCommand(const std::string& line, bool& keepLine) {
  // Cleared first, so the line stays only if the matching command asks for it.
  keepLine = false;
  const Line l{line, platform::lcase(line)};
  const int access = GetPlayerAccess(LocalPlayerIndex);
  if (level0(l, keepLine)) return true;
  // Lower levels are tried first and match by prefix, so a new higher-level word must not begin
  // with an earlier one: "/weatherlog" would be taken by "/weather".
  if (access >= 1 && level1(l, keepLine)) return true;
  // "/loc" comes after the level-1 block.
  if (l.starts("/loc", 4, Match::Exact)) {
    ShowLocation = !ShowLocation;
    return true;
  }
  if (access >= 2 && level2(l, keepLine)) return true;
  if (access >= 3 && level3(l)) return true;
  if (access >= 4 && level4(l)) return true;
  // A command above the player's access ends here too, just like an unknown word.
  return false;
}

}  // namespace actions

int32_t FindPlayerByPrefix(const std::string& text) {
  const std::string prefix = platform::ucase(platform::trim(text));
  for (int32_t i = 1; i <= MaxPlayers; ++i) {
    if (!IsPlayerOnline(i)) continue;
    const std::string name = platform::ucase(GetPlayerName(i));
    // The lowest slot wins, not the closest name: for "ann", "Anna" in slot 3 is returned before
    // "Ann" in slot 7.
    if (name.size() >= prefix.size() && name.compare(0, prefix.size(), prefix) == 0) return i;
  }
  return 0;
}
