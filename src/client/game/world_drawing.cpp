/*
 * Places the camera and paints one frame of the current map in layers, from the ground up to the
 * texts. cameraAndWorld runs it all: placeCamera first sets the view origin, the local player's
 * screen position and the tile range, which the later steps read; then come lower tiles, sprites,
 * upper tiles, tint, weather and texts. Because drawing may let packets in, the map is looked up
 * again between stages, and a missing one ends the frame early. Screenshot mode leaves out the
 * sprites and stops before the damage texts.
 */
#include "game/world_drawing.h"

#include <array>
#include <string>

#include "core/camera.h"
#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "game/damage_texts.h"
#include "game/game_utilities.h"
#include "game/map_items.h"
#include "game/map_tiles.h"
#include "game/menu_layout.h"
#include "game/npc_names.h"
#include "game/npc_sprites.h"
#include "game/particles.h"
#include "game/player_names.h"
#include "game/player_paperdoll.h"
#include "gui/bag_window.h"
#include "gui/frame_counter.h"
#include "gui/hud.h"
#include "gui/screen_position.h"
#include "gui/slot_bar.h"
#include "net/combat_packets.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "render/animations.h"
#include "render/entity_overlays.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"
#include "render/screen_overlays.h"

namespace game {
WorldDrawingState worldDrawing;
}  // namespace game

namespace {

constexpr int32_t ChatBubbleMs = 2000;
constexpr int32_t ScreenMessageMs = 7000;
constexpr int32_t RippleStepMs = 500;
// A map of exactly this size always keeps the player in the middle.
constexpr int32_t SmallMapX = 25;
constexpr int32_t SmallMapY = 19;

// Keeps the player at column 15, row 11 of the screen, pixel (480, 352), and gives the slide
// between tiles to the view, so the map moves and the figure stands still.
void centred(int32_t x, int32_t y, int32_t xOffset, int32_t yOffset) {
  ViewLeft = x - 15;
  ViewTop = y - 11;
  OwnScreenX = 15 * 32;
  OwnScreenY = 11 * 32;
  ViewOffsetX = xOffset;
  ViewOffsetY = yOffset;
}

// The tile range can reach past the edge of a small map, so each cell is tested against the map's
// real size.
template <typename Draw>
void tilePass(const MapRec& map, Draw draw) {
  for (int32_t y = DrawMinY; y <= DrawMaxY; ++y)
    for (int32_t x = DrawMinX; x <= DrawMaxX; ++x)
      if (x >= 0 && y >= 0 && x <= map.MaxX && y <= map.MaxY) draw(x, y);
}

bool onLocalMap(int32_t i) { return IsPlayerOnline(i) && GetPlayerMap(i) == GetPlayerMap(LocalPlayerIndex); }

// FigureHidden takes away the figure, its stall sign, arrows and chat bubble, but not the name,
// panel and emoticon calls, which ask only onLocalMap.
bool figureShown(int32_t i) {
  const PlayerRec* p = core::playerSlot(i);
  return p && onLocalMap(i) && p->FigureHidden < 1;
}

void animationPass(bool low) {
  // An arrival report sent while drawing lets a packet resize the list.
  for (int32_t i = 1; i <= std::min<int32_t>(MaxAnimations, static_cast<int32_t>(Animation.size()) - 1); ++i) {
    // Taken afresh each round, as a resize during DrawAnimation would leave an older reference
    // dangling.
    const AnimationRec& a = Animation[static_cast<size_t>(i)];
    if (a.SpellNum >= 1 && a.SpellNum <= MaxSpells && a.Active == 1 && a.LowLayer == low) DrawAnimation(i);
  }
}

void sendArrowHit(const ArrowHit& hit) { SendArrowHit(hit.Kind, hit.Target, hit.X, hit.Y); }

void expireChat(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= PlayerChat.size()) return;
  PlayerChatRec& chat = PlayerChat[static_cast<size_t>(i)];
  if (chat.Text.empty()) return;
  // Drawn before its age is tested, so a bubble past 2000 ms is seen once more and then cleared.
  DrawChatBubble(i);
  if (platform::signedTickCount() > int64_t{chat.Tick} + ChatBubbleMs) chat.Text.clear();
}

// The order is the layering: NPCs go over the players' first pass, the players' upper parts over
// the NPCs, and the NPCs' upper parts over those.
void sprites() {
  for (int32_t i = 1; i <= MaxMapNpcs; ++i) {
    DrawNpcHpBar(i);
    if (BloodOn) DrawBloodStain(i);
  }
  for (int32_t i = 1; i <= UsedCorpses; ++i)
    if (BodiesOn[0]) DrawCorpse(i);
  for (int32_t i = 1; i <= MaxMapItems && static_cast<size_t>(i) < MapItem.size(); ++i) {
    AnimateMapItem(i);
    if (static_cast<size_t>(i) < MapItem.size() && MapItem[static_cast<size_t>(i)].Num > 0) DrawMapItem(i);
  }
  animationPass(true);
  DrawFadeOverlay();
  for (int32_t i = 1; i <= MaxPlayers; ++i) {
    if (!figureShown(i)) continue;
    DrawStallSign(i);
    // A new flag for each player, because DrawPlayer sets it for a mounted one and it would carry
    // over to the next.
    bool upper = false;
    DrawPlayer(i, upper);
    if (const auto hit = DrawPlayerArrows(i)) sendArrowHit(*hit);
    expireChat(i);
  }
  for (int32_t i = 1; i <= MaxMapNpcs; ++i) {
    if (MapNpc[static_cast<size_t>(i)].Num <= 0) continue;
    // Moved before the NPC is drawn and not again for its upper part, so that the two fit
    // together.
    MoveNpcOffset(i);
    DrawNpc(i);
  }
  // DrawPlayer sets BigSprites in the loop above. A player on row 0 or 1 gets no upper pass, but
  // the pose still has to advance, and it does so after the draw.
  if (BigSprites >= 1) {
    for (int32_t i = 1; i <= MaxPlayers; ++i) {
      if (!figureShown(i)) continue;
      bool upper = true;
      if (GetPlayerY(i) > 1) DrawPlayer(i, upper);
      UpdatePlayerPose(i);
    }
  }
  for (int32_t i = 1; i <= MaxMapNpcs; ++i)
    if (MapNpc[static_cast<size_t>(i)].Num > 0) DrawNpcUpper(i);
}

void pulses() {
  // The alpha climbs in tens to 150 and comes back to 0. It turns only on exactly 150 or 0, so it
  // must stay a multiple of 10: at 145 it would neither rise nor turn.
  if (SlotPulseRising) {
    if (SlotPulseAlpha <= 140) SlotPulseAlpha = static_cast<uint8_t>(SlotPulseAlpha + 10);
    if (SlotPulseAlpha == 150) SlotPulseRising = false;
  } else {
    if (SlotPulseAlpha >= 10) SlotPulseAlpha = static_cast<uint8_t>(SlotPulseAlpha - 10);
    if (SlotPulseAlpha == 0) SlotPulseRising = true;
  }
  gui::stepDragHighlight();
}

struct AttributeMark {
  uint8_t type;
  const char* text;
  uint8_t r, g, b;
};

// The array size must equal the number of entries: a spare one would have type 0 and a null text,
// and a tile of type 0 would then build a string from null. Types 1 and 4 are drawn as squares
// instead, and a type in neither place gets no mark.
constexpr std::array<AttributeMark, 26> AttributeMarks{{
    {2, "W", 100, 100, 255},   {3, "I", 255, 255, 255},   {5, "K", 255, 255, 255},     {6, "O", 255, 255, 255},
    {7, "H", 100, 255, 100},   {8, "K", 255, 100, 100},   {9, "S", 255, 255, 0},       {10, "CB", 0, 0, 0},
    {11, "A", 100, 255, 100},  {12, "PS", 255, 255, 0},   {13, "SC", 100, 100, 100},   {14, "SI", 255, 255, 0},
    {15, "D", 0, 0, 0},        {16, "N", 100, 255, 100},  {17, "C", 255, 0, 255},      {18, "CG", 255, 255, 255},
    {19, "SC", 255, 0, 255},   {21, "PH", 255, 255, 0},   {23, "BANK", 255, 100, 100}, {25, "GB", 0, 255, 255},
    {26, "GS", 255, 255, 255}, {27, "WT", 255, 0, 0},     {28, "RF", 255, 100, 255},   {29, "RFB", 255, 0, 255},
    {30, "OC", 255, 255, 255}, {31, "-S", 255, 100, 100},
}};

void smallText(int32_t x, int32_t y, const std::string& text, int32_t colour) {
  static const std::string arial = "Arial";
  DrawD3DTextAutoWidth(x, y, text, arial, colour, 8, false, false, 0);
}

void attributeOverlay(const MapRec& map) {
  tilePass(map, [&](int32_t x, int32_t y) {
    const TileRec& t = map.Tile(x, y);
    // From tile to screen: with ViewLeft 10 and ViewOffsetX 5, column 12 starts at 2 * 32 - 5 =
    // 59.
    const int32_t sx = (x - ViewLeft) * 32 - ViewOffsetX;
    const int32_t sy = (y - ViewTop) * 32 - ViewOffsetY;
    if (t.Type == 1) {
      BindTexture(0);
      DrawColorRect(static_cast<float>(sx), static_cast<float>(sy), 32, 32, 70, 255, 0, 0);
    } else if (t.Type == 4) {
      BindTexture(0);
      DrawColorRect(static_cast<float>(sx + 8), static_cast<float>(sy + 8), 4, 4, 255, 255, 255, 255);
    } else {
      for (const AttributeMark& m : AttributeMarks)
        if (m.type == t.Type) smallText(sx + 8, sy + 8, m.text, PackArgb(255, m.r, m.g, m.b));
    }
    if (t.Light > 0) smallText(sx + 8, sy + 8, "L", PackArgb(255, 255, 255, 0));
  });
}

// The editor's grid: each visible tile's top and left edge, so the cells show
// as squares without hiding what they hold.
void gridOverlay(const MapRec& map) {
  BindTexture(0);
  tilePass(map, [&](int32_t x, int32_t y) {
    const auto sx = static_cast<float>((x - ViewLeft) * 32 - ViewOffsetX);
    const auto sy = static_cast<float>((y - ViewTop) * 32 - ViewOffsetY);
    DrawColorRect(sx, sy, 32, 1, 90, 255, 255, 255);
    // Starts one pixel down, since the corner would otherwise be blended twice and stand out.
    DrawColorRect(sx, sy + 1, 1, 31, 90, 255, 255, 255);
  });
}

void locationTexts(const MapRec& map) {
  const int32_t self = LocalPlayerIndex;
  const std::array<std::string, 3> lines{
      "Cursor (X: " + std::to_string(CurX) + "; Y: " + std::to_string(CurY) + ")",
      "Location (X: " + std::to_string(GetPlayerX(self)) + "; Y: " + std::to_string(GetPlayerY(self)) + ")",
      "Map #" + std::to_string(GetPlayerMap(self))};
  const int32_t black = PackArgb(255, 0, 0, 0), white = PackArgb(255, 255, 255, 255);
  for (size_t i = 0; i < lines.size(); ++i) smallText(21, 101 + 15 * static_cast<int32_t>(i), lines[i], black);
  for (size_t i = 0; i < lines.size(); ++i) smallText(20, 100 + 15 * static_cast<int32_t>(i), lines[i], white);
  smallText(20, 145, "Moral: " + std::to_string(map.Moral), white);
}

void mapName(const MapRec& map) {
  if (map.Moral > 3) return;
  const std::string name = platform::trim(map.Name);
  if (name.empty()) return;
  static const std::string georgia = "Georgia";
  // A black copy one pixel down and right, then the white name.
  for (const auto& [at, colour] : {std::pair{1, PackArgb(255, 0, 0, 0)}, std::pair{0, PackArgb(255, 255, 255, 255)}})
    DrawD3DText(TextArgs{.X = 360 + at,
                         .Y = 10 + at,
                         .Text = name,
                         .Face = georgia,
                         .Colour = colour,
                         .Size = 10,
                         .Width = 300,
                         .Height = 20,
                         .Format = 1});
}

void screenMessages() {
  static const std::string arial = "Arial";
  for (int32_t i = 1; i <= MaxScreenTexts; ++i) {
    if (static_cast<size_t>(i) < ScreenMessage.size()) {
      ScreenTextRec& m = ScreenMessage[static_cast<size_t>(i)];
      if (m.Used != 0) {
        if (platform::signedTickCount() < int64_t{m.Tick} + ScreenMessageMs) {
          const std::string text = platform::trim(m.Text);
          DrawD3DTextShadow(TextArgs{.X = 200,
                                     .Y = m.Offset + 535 + GuiY,
                                     .Text = text,
                                     .Face = arial,
                                     .Colour = ColorIndexToARGB(m.Colour),
                                     .Size = 9,
                                     .Bold = true,
                                     .Width = 700,
                                     .Height = 15,
                                     .Format = 2});
        } else {
          m.Shown = 0;
        }
      }
    }
    // Bubble messages are only timed out here, not drawn.
    if (static_cast<size_t>(i) < BubbleMessage.size()) {
      ScreenTextRec& b = BubbleMessage[static_cast<size_t>(i)];
      if (b.Used != 0 && platform::signedTickCount() >= int64_t{b.Tick} + ScreenMessageMs) b.Shown = 0;
    }
  }
}

}  // namespace

namespace game {

void placeCamera() {
  const MapRec* map = core::currentMap();
  const PlayerRec* self = core::playerSlot(LocalPlayerIndex);
  if (!map || !self) return;
  const int32_t x = self->X, y = self->Y, xo = self->XOffset, yo = self->YOffset;
  const int32_t maxX = map->MaxX, maxY = map->MaxY;
  centred(x, y, xo, yo);

  if (y - 11 < 1) {
    OwnScreenY = y * 32 + yo;
    ViewOffsetY = 0;
    ViewTop = 0;
    // After a step up from row 12 the player is on row 11 with yo running down to 0: the view must
    // keep scrolling until the slide ends, or it would jump. After a step down from row 10, yo is
    // negative, so the figure slides and the view stays at the top.
    if (y == 11 && yo > 0) {
      OwnScreenY = 352;
      ViewTop = y - 11;
      ViewOffsetY = yo;
    }
  } else if (y + 13 > maxY + 1) {
    // The view holds 23 rows here, maxY - 22 to maxY. The case below mirrors the one at the top,
    // for a player stepping down onto row maxY - 11.
    OwnScreenY = (y - (maxY - 22)) * 32 + yo;
    ViewOffsetY = 0;
    ViewTop = maxY - 22;
    if (y == maxY - 11 && yo < 0) {
      OwnScreenY = 352;
      ViewTop = y - 11;
      ViewOffsetY = yo;
    }
  }
  // At the left edge the map is shifted 15 pixels left; at the right one, right.
  if (x - 15 < 1) {
    ViewOffsetX = 15;
    ViewLeft = 0;
    // The 15 taken off matches ViewOffsetX, so the figure stays on its tile: at x 3 without a
    // slide both are at 96 - 15 = 81.
    OwnScreenX = x * 32 + xo - 15;
  } else if (x + 17 > maxX + 1) {
    OwnScreenX = (x - (maxX - 30)) * 32 + xo + 17;
    ViewOffsetX = -15;
    ViewLeft = maxX - 30;
  }

  // The view window widened by ViewRange - 12 cells on every side.
  const int32_t range = ViewRange;
  DrawMinX = GetViewLeft(LocalPlayerIndex) - 1 - range + 13;
  DrawMinY = GetViewTop(LocalPlayerIndex) - 1 - range + 13;
  DrawMaxX = GetViewRight(LocalPlayerIndex) + 1 + range - 13;
  DrawMaxY = GetViewBottom(LocalPlayerIndex) + 1 + range - 13;
  // When one edge is cut, the other gets a fixed place instead of its own test, so on a narrow map
  // the range may pass the far side; tilePass drops those cells.
  if (DrawMinX < 0) {
    DrawMinX = 0;
    DrawMaxX = 32;
  } else if (DrawMaxX > maxX) {
    DrawMaxX = maxX;
    DrawMinX = maxX - 32;
  }
  if (DrawMinY < 0) {
    DrawMinY = 0;
    DrawMaxY = 22;
  } else if (DrawMaxY > maxY) {
    DrawMaxY = maxY;
    DrawMinY = maxY - 23;
  }
  // This comes last because it overrides the edge handling above. The tile range stays as
  // computed.
  if (maxX == SmallMapX && maxY == SmallMapY) centred(x, y, xo, yo);
}

void cameraAndWorld() {
  placeCamera();
  const MapRec* current = core::currentMap();
  if (!current) return;
  // Drawing can send packets, and a packet can change the map store.
  const auto map = [] { return core::currentMap(); };

  tilePass(*current, DrawMapTileLower);
  PlayAmbientSound();
  PlayMapMusic();
  if (!ScreenshotMode) sprites();

  if (!(current = map())) return;
  tilePass(*current, DrawMapTileUpper);
  // The timer holds the moment the current 500 ms step ends, and is moved on before the ripples
  // are drawn.
  if (platform::signedTickCount() > TileEffectTimer) TileEffectTimer = platform::signedTickCount() + RippleStepMs;
  DrawRipples();
  tilePass(*current, [](int32_t x, int32_t y) {
    if (!IsTileHidden(x, y)) DrawMapTileFringe2(x, y);
  });
  for (int32_t i = 1; i <= MaxMapNpcs; ++i) {
    const MapNpcRec& n = MapNpc[static_cast<size_t>(i)];
    if (n.Num > 0 && n.MouseOver == 1) DrawNpcName(i);
  }
  animationPass(false);
  for (int32_t i = 1; i <= MaxPlayers; ++i)
    if (onLocalMap(i)) DrawPlayerEmoticon(i);

  if (!(current = map())) return;
  // In play, night darkens only maps that are not indoors; in the editor the preview switch alone
  // decides.
  if ((TimeOfDay == 1 && current->Indoors == 0 && !InMapEditor) || (InMapEditor && DayNightPreview == 1))
    DrawNightTint();
  UpdateScreenEffects();
  if (current->Indoors == 0 && current->Weather != 0) DrawGlobalWeather();
  DrawMapWeather();
  if (InMapEditor && ShowGrid == 1) gridOverlay(*current);
  if (ScreenshotMode) return;

  pulses();
  DrawDamageTexts();
  for (int32_t i = 1; i <= MaxPlayers; ++i) {
    if (!onLocalMap(i)) continue;
    DrawPlayerName(i);
    DrawPlayerInfo(i);
  }
  if (!(current = map())) return;
  if (ShowBlocks && InMapEditor) attributeOverlay(*current);
  if (ShowFps) smallText(100, 100, "FPS: " + std::to_string(FrameRate), PackArgb(255, 255, 0, 0));
  if (ShowLocation) locationTexts(*current);
  mapName(*current);
  screenMessages();
}

void resetWorldDrawing() { worldDrawing = {}; }

}  // namespace game
