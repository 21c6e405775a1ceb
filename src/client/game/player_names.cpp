/*
 * Draws what goes with a player on the map besides the figure: the stall sign, the hover panel
 * with the name, the cast bar and the rising cast text. DrawPlayerName advances the shared pulse
 * timers, asks PlayerNameColour for a colour, calls DrawCastBar and then, for another player who
 * is hovered, draws the panel. DrawPlayerInfo writes further lines onto that panel and so belongs
 * after it. An empty colour stops both. Drawing also changes state, since DrawCastBar counts down
 * the cast text in the player's record.
 */
#include "game/player_names.h"

#include "core/camera.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "game/appearance.h"
#include "gui/slot_bar.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/animations.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace game {
PlayerNamesState playerNames;
}  // namespace game

const std::array<std::array<uint8_t, 3>, 16> NamePalette{{{0, 0, 0},
                                                          {0, 0, 128},
                                                          {0, 128, 0},
                                                          {0, 128, 128},
                                                          {128, 0, 0},
                                                          {128, 0, 128},
                                                          {128, 128, 0},
                                                          {192, 192, 192},
                                                          {128, 128, 128},
                                                          {0, 0, 255},
                                                          {0, 255, 0},
                                                          {0, 255, 255},
                                                          {255, 0, 0},
                                                          {255, 0, 255},
                                                          {255, 255, 0},
                                                          {255, 255, 255}}};

namespace {

const std::string Georgia = "Georgia";
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);

// The index isn't checked and must be below 16; a stored NameColor counts from 1, so it has 1
// taken off first.
int32_t palette(size_t n) { return PackArgb(255, NamePalette[n][0], NamePalette[n][1], NamePalette[n][2]); }

bool onLocalMap(int32_t i) { return IsPlayerOnline(i) && GetPlayerMap(i) == GetPlayerMap(LocalPlayerIndex); }

// Concealed players are seen by staff only.
bool hiddenFromViewer(const PlayerRec& pl) { return GetPlayerAccess(LocalPlayerIndex) == 0 && pl.Hidden != 0; }

// Screen position of the top left of another player's tile, with its slide.
void tileOnScreen(int32_t p, const PlayerRec& pl, int32_t& x, int32_t& y) {
  // With no shake, slide or view offset, tile 12 under a ViewLeft of 5 lands at (12 - 5) * 32 =
  // 224. The same shake value moves both axes.
  x = GetPlayerX(p) * 32 + ScreenShake[0] + pl.XOffset - ViewLeft * 32 - ViewOffsetX;
  y = GetPlayerY(p) * 32 + ScreenShake[0] + pl.YOffset - ViewTop * 32 - ViewOffsetY;
}

void panelPosition(int32_t p, const PlayerRec& pl, int32_t& sx, int32_t& sy) {
  tileOnScreen(p, pl, sx, sy);
  sx += 16;
  sy -= 48;
}

// Four black copies one pixel round the text, then the text.
void outlined(int32_t x, int32_t y, const std::string& text, int32_t colour) {
  DrawD3DTextShadow(TextArgs{.X = x,
                             .Y = y,
                             .Text = text,
                             .Face = Georgia,
                             .Colour = colour,
                             .Size = 10,
                             .Bold = true,
                             .Width = 250,
                             .Height = 20},
                    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}});
}

void staffSparkles() {
  for (int32_t i = 1; i <= MaxPlayers; ++i) {
    const PlayerRec* pl = core::playerSlot(i);
    // Hidden staff are skipped whoever is watching, so the sparkle doesn't give their place away.
    if (!pl || pl->Hidden != 0 || !onLocalMap(i) || GetPlayerAccess(i) <= 1) continue;
    AddAnimation(
        AnimationArgs{.Anim = 2, .FrameTime = 70, .X = GetPlayerX(i), .Y = GetPlayerY(i), .Target = i, .Low = true});
  }
}

}  // namespace

std::optional<int32_t> PlayerNameColour(int32_t p) {
  const PlayerRec* rec = core::playerSlot(p);
  if (!rec) return std::nullopt;
  const PlayerRec& pl = *rec;
  // Order matters: a NameColor of 1 to 16 wins over the status flag, and the flag over access and
  // class. A value above 16 returns no colour, which keeps the palette index in range and makes
  // DrawPlayerName and DrawPlayerInfo stop.
  if (pl.NameColor > 16) return std::nullopt;
  if (pl.NameColor >= 1) return palette(static_cast<size_t>(pl.NameColor - 1));
  if (GetPlayerStatusFlag(p) != 0) return PackArgb(255, 100, 100, 100);
  const bool fighter = GetPlayerClass(p) > 4;
  switch (GetPlayerAccess(p)) {
    case 0: return fighter ? PackArgb(255, 255, 50, 50) : PackArgb(255, 255, 255, 255);
    case 1: return fighter ? PackArgb(255, 200, 50, 0) : PackArgb(255, 200, 255, 200);
    case 2: return palette(3);
    case 3: return palette(1);
    case 4: return palette(13);
    // DrawPlayerName keeps NamePulse below 155, so the sum fits a byte: a pulse of 1 gives 100 and
    // 151 gives 250.
    case 5: return PackArgb(255, 99 + NamePulse, 99 + NamePulse, 255);
    default: return palette(14);
  }
}

void DrawStallSign(int32_t p) {
  const PlayerRec* rec = core::playerSlot(p);
  if (!rec || !rec->StallSign) return;
  const PlayerRec& pl = *rec;
  int32_t x, y;
  if (p == LocalPlayerIndex) {
    x = OwnScreenX + ScreenShake[0];
    y = OwnScreenY + ScreenShake[0];
  } else {
    tileOnScreen(p, pl, x, y);
    x += pl.SignOffsetX;
    y += pl.SignOffsetY;
  }
  BindTexture(103);
  const auto part = [&](int32_t dx, float srcX, float srcY) {
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x + dx),
                              .Y = static_cast<float>(y),
                              .W = 32,
                              .H = 32,
                              .SrcX = srcX,
                              .SrcY = srcY,
                              .SrcW = 32,
                              .SrcH = 32,
                              .TexW = 512,
                              .TexH = 2048});
  };
  // Three 32-pixel pieces side by side cover x - 32 to x + 64, centred on the tile; the 150-pixel
  // text box from x - 60 has nearly the same middle, x + 15.
  part(0, 96, 672);
  part(32, 320, 544);
  part(-32, 320, 576);
  DrawD3DTextShadow(TextArgs{.X = x - 60,
                             .Y = y + 30,
                             .Text = pl.StallSignText,
                             .Face = Georgia,
                             .Colour = PackArgb(255, 255, 255, 255),
                             .Size = 8,
                             .Bold = true,
                             .Width = 150,
                             .Height = 50,
                             .Format = 17});
}

void DrawPlayerName(int32_t p) {
  if (InMapEditor) return;
  const PlayerRec* rec = core::playerSlot(p);
  if (!rec || hiddenFromViewer(*rec)) return;
  // The timers are shared by all players: whichever call first finds more than 50 ms gone advances
  // them, so the pulse doesn't speed up with more names on screen.
  if (platform::signedTickCount() > int64_t{NameTick} + 50) {
    NameTick = platform::signedTickCount();
    if (platform::signedTickCount() > int64_t{PulseTimer} + 1000) {
      PulseTimer = platform::signedTickCount();
      staffSparkles();
    }
    NamePulse += 10;
    if (NamePulse >= 155) NamePulse = 1;
  }
  // Looked up afresh after the timer block, which may have called AddAnimation, so nothing below
  // uses the earlier pointer.
  rec = core::playerSlot(p);
  if (!rec) return;
  const PlayerRec& pl = *rec;
  const std::optional<int32_t> colour = PlayerNameColour(p);
  if (!colour || BigSprites != 1) return;
  if (p == LocalPlayerIndex) {
    DrawCastBar(p, OwnScreenX, OwnScreenY, OwnScreenY + ScreenShake[0] - 50, true);
    return;
  }
  int32_t sx, sy;
  panelPosition(p, pl, sx, sy);
  DrawCastBar(p, sx - 21, sy, GetPlayerY(p) * 32 + ScreenShake[0] + pl.YOffset - 48, false);
  // The cast text is drawn before this test, so it shows without hovering; only the panel needs
  // Hovered.
  if (!pl.Hovered) return;
  BindTexture(37);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(sx - 86),
                            .Y = static_cast<float>(sy - 52),
                            .W = 145,
                            .H = 60,
                            .SrcX = 188,
                            .SrcY = 290,
                            .SrcW = 145,
                            .SrcH = 60});
  DrawFace(p, static_cast<float>(sx - 76), static_cast<float>(sy - 48), 0);
  outlined(sx - 20, sy - 48, GetPlayerName(p), *colour);
  if (pl.PvpBlock == 1) {
    BindTexture(155);
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(sx - 9),
                              .Y = static_cast<float>(sy + 4),
                              .W = 32,
                              .H = 32,
                              .SrcX = 160,
                              .SrcY = 224,
                              .SrcW = 32,
                              .SrcH = 32,
                              .TexW = 512,
                              .TexH = 512});
  }
}

void DrawPlayerInfo(int32_t p) {
  const PlayerRec* rec = core::playerSlot(p);
  if (!rec || hiddenFromViewer(*rec) || InMapEditor || p == LocalPlayerIndex || !rec->Hovered) return;
  // A name colour beyond the palette means no panel at all, so no lines of it either.
  if (!PlayerNameColour(p)) return;
  int32_t sx, sy;
  // The same anchor as in DrawPlayerName lines the text up with the panel: name at sy - 48, level
  // at sy - 29, guild at sy - 13.
  panelPosition(p, *rec, sx, sy);
  if (rec->GuildAccess != 0) outlined(sx - 21, sy - 13, GetPlayerGuild(p), PackArgb(255, 100, 255, 100));
  static const std::string level = platform::cp("Poziom: ");
  outlined(sx - 20, sy - 29, level + std::to_string(GetPlayerLevel(p)), PackArgb(255, 150, 150, 255));
}

// A call that shows the cast text takes 50 off CastBarTime, so its duration is counted in draws,
// not milliseconds; a second call per frame would halve it. The progress bar is for the local
// player only and doesn't depend on that counter.
void DrawCastBar(int32_t p, int32_t x, int32_t y, int32_t labelY, bool isLocal) {
  PlayerRec* rec = core::playerSlot(p);
  if (!rec) return;
  PlayerRec& pl = *rec;
  if (isLocal) {
    if (pl.CastElapsed < pl.CastTime && pl.CastTime > 0) {
      BindTexture(0);
      DrawColorRect(static_cast<float>(x - 1), static_cast<float>(y + 31), 34, 6, 255, 0, 0, 0);
      DrawColorRect(static_cast<float>(x), static_cast<float>(y + 32), 32, 4, 255, 100, 0, 150);
      // An elapsed 500 of 2000 fills 8 of the 32 pixels. The test above keeps CastTime from being
      // zero here.
      const double done = static_cast<double>(pl.CastElapsed) / pl.CastTime * 32;
      DrawColorRect(static_cast<float>(x), static_cast<float>(y + 32),
                    static_cast<int16_t>(platform::roundHalfEven(done)), 4, 255, 200, 0, 255);
    }
  } else {
    // DrawPlayerName passes a position 48 pixels above the tile; this undoes it, so the offsets
    // below count from the tile's top. labelY is not read for other players.
    y += 48;
  }
  if (pl.CastBarTime < 1) return;
  // With CastBarTime at 1500 and the fade at 0, 15 calls raise it to 225 while the time is above
  // 750, and the next 15 bring it back to 0.
  if (pl.CastBarFade <= 255) pl.CastBarFade += pl.CastBarTime > 750 ? 15 : -15;
  // Taken before the time is lowered: 1500 puts the text 30 pixels down, 1450 puts it 29 down, and
  // so it climbs as the time runs out.
  const int32_t rise = static_cast<int32_t>(platform::roundHalfEven(pl.CastBarTime / 50.0));
  pl.CastBarTime -= 50;
  // The fade can lie outside a byte, and a bare cast would wrap: -15 would become 241, nearly
  // opaque.
  const auto alpha = static_cast<uint8_t>(std::clamp(pl.CastBarFade, 0, 255));
  const int32_t black = PackArgb(alpha, 0, 0, 0), white = PackArgb(alpha, 255, 255, 255);
  const int32_t blackY = isLocal ? labelY + rise - 13 : y + rise - 61;
  const int32_t whiteY = isLocal ? labelY + rise - 15 : y + rise - 61;
  // The black copy sits two pixels right, and for the player's own cast also two pixels down.
  DrawD3DTextShadow(TextArgs{.X = x - 80,
                             .Y = whiteY,
                             .Text = pl.CastText,
                             .Face = Georgia,
                             .Colour = white,
                             .Size = 10,
                             .Bold = true,
                             .Width = 200,
                             .Height = 50,
                             .Format = 1},
                    {{2, blackY - whiteY}}, black);
  // The icon shares the text's rise and alpha, so both climb and fade together; it sits 30 pixels
  // above the white text for the own player and 35 for others.
  DrawSlotIcon(x, isLocal ? labelY + rise - 45 : y + rise - 96, pl.CastValue, 7, alpha);
}

namespace game {
void resetPlayerNames() { playerNames = {}; }
}  // namespace game
