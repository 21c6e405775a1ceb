// A reset after a played road leaves the client as a fresh start: the same
// road played again sends the same bytes and draws the same first frame, and
// every owner on a folder's table equals a fresh one. Each owner's clear is
// proved on its own: a step of its own takes it from program start, its
// clear brings it back. (state_objects_test.cpp finds that every state
// object is on a table.)
#include "mainwindow/client_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "actions/action_timers.h"
#include "actions/key_actions.h"
#include "actions/profanity_filter.h"
#include "actions/skills_targeting.h"
#include "autotile/modAutotiles.h"
#include "core/background_pages.h"
#include "core/camera.h"
#include "core/frmDebug.h"
#include "core/main_window_state.h"
#include "core/map_editor_state.h"
#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modSound.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "core/mouse_hold.h"
#include "core/saved_login.h"
#include "core/ui_flags.h"
#include "core/world_state.h"
#include "dispatch/dialog_packets.h"
#include "dispatch/modHandleData.h"
#include "dispatch/server_boxes.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frmEditArrows.h"
#include "editors/frmElementEditor.h"
#include "editors/frmEmoticonEditor.h"
#include "editors/frmIndex.h"
#include "editors/frmItemEditor.h"
#include "editors/frmNpcEditor.h"
#include "editors/frmShopEditor.h"
#include "editors/frmSpellEditor.h"
#include "game/appearance.h"
#include "game/frame_driver.h"
#include "game/frmDeleteAccount.h"
#include "game/frmNewAccount.h"
#include "game/frmSendGetData.h"
#include "game/game_loop.h"
#include "game/map_tiles.h"
#include "game/menu_drawing.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "game/modDeviceUpkeep.h"
#include "game/movement_keys.h"
#include "game/particles.h"
#include "game/player_names.h"
#include "game/player_paperdoll.h"
#include "game/world_drawing.h"
#include "gui/aim_panel.h"
#include "gui/bag_window.h"
#include "gui/bank_window.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/city_war_window.h"
#include "gui/craft_window.h"
#include "gui/frame_counter.h"
#include "gui/gui_buttons.h"
#include "gui/guild_window.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/options_window.h"
#include "gui/party_window.h"
#include "gui/player_menu.h"
#include "gui/player_stall.h"
#include "gui/premium_shop.h"
#include "gui/quest_log.h"
#include "gui/request_dialogs.h"
#include "gui/screen_flash.h"
#include "gui/screen_position.h"
#include "gui/scripted_window.h"
#include "gui/sell_list.h"
#include "gui/shop_window.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "gui/stats_window.h"
#include "gui/trade_window.h"
#include "gui/tutorial_hints.h"
#include "mainwindow/frmFixItem.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/keyboard_events.h"
#include "mainwindow/vote_window.h"
#include "mapeditor/attribute_dialogs.h"
#include "mapeditor/editor_options.h"
#include "mapeditor/frmMapEditor.h"
#include "mapeditor/frmScript.h"
#include "mapeditor/map_properties.h"
#include "net/file_transfer.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/keyboard_state.h"
#include "platform/random.h"
#include "quest/frmAdmin.h"
#include "quest/frmMapReport.h"
#include "quest/frmPanelPomocnika.h"
#include "quest/frmPrzedQuestem.h"
#include "quest/frmQuestEdytor.h"
#include "quest/quest_file.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"
#include "render/screen_overlays.h"
#include "support/gui_state.h"
#include "support/loopback.h"
#include "support/sample_world_client.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"
#include "testserver/world_server.h"

namespace {

using testserver::TestServer;
using testserver::WorldServer;

constexpr int VkRight = 39;

bool waitFor(const std::function<bool()>& done) { return testsupport::waitFor(done, 5000); }

struct Road {
  std::vector<std::string> sent;     // every packet the server received, prefix included
  std::vector<uint32_t> firstFrame;  // the back buffer after the first game frame
  int endMap = 0;
};

// Log in, create a character, enter the meadow, walk east into the forest.
// Each road starts on a new program folder and a new server: only the
// client's memory can carry anything from one road to the next.
void playRoad(Road& road) {
  testsupport::TempProgramFolder folder;
  platform::FakeClock clock;
  clock.set(100000);
  testsupport::startClientAsTheProgramDoes(folder);
  MoveKeyRight = VkRight;
  MenuRunning = true;

  TestServer server;
  WorldServer world{server};
  world.setBotInterval(0);
  ASSERT_TRUE(server.listen());
  ASSERT_TRUE(testsupport::connectToTestServer(server));
  auto frame = [&] {
    clock.advance(31);
    GameFrame();
    TestServer::pump(1);
  };

  SendData("givemethemax" + END);
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  ASSERT_TRUE(testsupport::logInCreateAndEnter(waitFor));
  frame();
  road.firstFrame.assign(D3DDevice->backBuffer(), D3DDevice->backBuffer() + 1024 * 768);

  platform::setKeyDown(VkRight, true);
  for (int i = 0; i < 1500 && GetPlayerMap(LocalPlayerIndex) == 1; ++i) frame();
  for (int i = 0; i < 200 && (GetPlayerMap(LocalPlayerIndex) == 1 || AwaitingMap); ++i) frame();
  platform::setKeyDown(VkRight, false);
  for (int i = 0; i < 5; ++i) frame();
  road.endMap = GetPlayerMap(LocalPlayerIndex);
  TestServer::pump(20);
  for (const auto& p : server.received()) road.sent.push_back(p.raw);

  game::frameDriver().stop();
  Socket().close();
  net::clientHooks() = {};
  frmHalcyra::destroy();  // "ingame" showed it
  D3DDevice.reset();
}

TEST(ClientReset, APlayedRoadRunAgainAfterAResetSendsTheSameBytesAndDrawsTheSameFirstFrame) {
  ResetClientState();
  Road first, second;
  playRoad(first);
  ResetClientState();
  playRoad(second);
  ResetClientState();
  ASSERT_EQ(first.endMap, 2) << "the road did not reach the forest";
  EXPECT_EQ(second.endMap, first.endMap);
  EXPECT_GT(first.sent.size(), 20u);
  EXPECT_EQ(second.sent, first.sent);
  ASSERT_EQ(second.firstFrame.size(), first.firstFrame.size());
  EXPECT_TRUE(second.firstFrame == first.firstFrame) << "the first game frame differs";
}

// The names of the owners that are not as at program start.
std::vector<std::string> staleOwners() {
  std::vector<std::string> stale;
  for (const StateFolder& folder : stateFolders())
    for (const core::StateOwner& owner : folder.owners())
      if (owner.isFresh && !owner.isFresh()) stale.emplace_back(owner.name);
  return stale;
}

TEST(ClientReset, AfterAPlayedRoadEveryListedOwnerIsAsAFreshOne) {
  ResetClientState();
  ASSERT_EQ(staleOwners(), std::vector<std::string>{}) << "a reset does not start fresh";
  Road road;
  playRoad(road);
  ASSERT_EQ(road.endMap, 2) << "the road did not reach the forest";
  // The road reaches most owners, so the reset has something to clear.
  EXPECT_GE(staleOwners().size(), 40u);
  ResetClientState();
  EXPECT_EQ(staleOwners(), std::vector<std::string>{});
  for (const StateFolder& folder : stateFolders())
    for (const core::StateOwner& owner : folder.owners()) {
      if (!owner.clear || !owner.isFresh) {
        EXPECT_FALSE(owner.note.empty()) << owner.name << " neither clears and compares nor says why";
      }
    }
}

// One small step that takes an owner from program start, named after its
// entry. An owner whose entry cannot compare it (no isFresh) has a probe,
// `seen`, true while the step's mark is there; a probe may change what it
// looks at, since each use starts again from a reset. An owner the reset
// keeps has `undo`, which puts it back to program start.
struct Dirtying {
  std::string_view owner;
  void (*dirty)();
  bool (*seen)() = nullptr;
  void (*undo)() = nullptr;
};

// A "maxinfo" without its fields: refused.
const std::string RefusedMaxInfo = "1234maxinfo";

const Dirtying DirtyingSteps[] = {
    // core
    {"core::limits", [] { MaxPlayers += 3; }},
    {"skillDefs", [] { SkillDef(1).Known = 1; }},
    {"core::session", [] { LocalPlayerIndex += 3; }},
    {"core::target", [] { MyTarget += 3; }},
    {"PlayerChat", [] { PlayerChat.resize(2); }},
    {"SavedPassword", [] { SavedPassword = "tajne"; }},
    {"Animation", [] { Animation.resize(2); }},
    {"Player", [] { Player.resize(2); }},
    {"Item", [] { Item.create(2); }},
    {"Npc", [] { Npc.create(2); }},
    {"Shop", [] { Shop.create(2); }},
    {"Spell", [] { Spell.create(2); }},
    {"Element", [] { Element.create(2); }},
    {"Emoticons", [] { Emoticons.create(2); }},
    {"Class", [] { Class.resize(2); }},
    {"MapItem", [] { MapItem.resize(2); }},
    {"TempMapItem", [] { TempMapItem.resize(2); }},
    {"ScreenMessage", [] { ScreenMessage.resize(2); }},
    {"BubbleMessage", [] { BubbleMessage.resize(2); }},
    {"MapNpc", [] { MapNpc[1].Num += 3; }},
    {"TempMapNpc", [] { TempMapNpc[1].Num += 3; }},
    {"Arrow", [] { Arrow[1].Pic += 3; }},
    {"ActiveEffect", [] { ActiveEffect[1].EffectId += 3; }},
    {"BloodStain", [] { BloodStain[1].X += 3; }},
    {"Corpse", [] { Corpse[1].X += 3; }},
    {"SkillList", [] { SkillList[1].Id += 3; }},
    {"CraftSlot", [] { CraftSlot[1].Id += 3; }},
    {"SkillBar", [] { SkillBar[1].Id += 3; }},
    {"Map", [] { Map.resize(Map.size() + 1); }},
    {"MapBackup", [] { MapBackup.resize(MapBackup.size() + 1); }},
    {"ServerMap", [] { ServerMap.create(2); }},
    {"Notification", [] { Notification[1].X += 3; }},
    {"DoorOpen", [] { DoorOpen.Create(2, 2); }},
    {"core::uiFlags", [] { ChatLineOpen += 3; }},
    {"core::camera", [] { ViewLeft += 3; }},
    {"core::world", [] { ServerWeather += 3; }},
    {"core::mainWindow", [] { OnlineText += "Online"; }},
    {"core::startup", [] { MoveKeyUp += 3; }},
    {"core::config", [] { FullScreen = !FullScreen; }},
    {"frmDebug::state", [] { frmDebug::Visible = !frmDebug::Visible; }},
    {"core::backgroundPages", [] { core::backgroundPages.StartPage += "/x"; }},
    {"core::sound", [] { NextSoundBuffer += 3; }},
    {"ChatLog", [] { ChatLog[1].Text += "Witaj"; }},
    {"core::mapEditor", [] { EditorMode += 3; }},
    {"the random sequence", [] { platform::nextRandom(); },
     [] {
       const double next = platform::nextRandom();
       platform::setRandomSource({});
       return next != platform::nextRandom();
     }},
    // render: the device and what is made with it outlive the reset.
    {"render::textureStates", [] { CurrentTexture += 3; }},
    {"render::screenOverlays", [] { render::screenOverlays.FogDrift1 += 3; }},
    {"render::direct3d", [] { TextureFormat = "probe"; }, [] { return TextureFormat == "probe"; },
     [] { render::resetDirect3D(); }},
    {"render::textDraw", [] { TextColour = 12345; }, [] { return TextColour == 12345; },
     [] { render::resetTextDraw(); }},
    {"Texture", [] { Texture.resize(Texture.size() + 1); }, [] { return !Texture.empty(); }, [] { Texture.clear(); }},
    {"QuadVertices", [] { QuadVertices[0].X = 12345; }, [] { return QuadVertices[0].X == 12345; },
     [] { QuadVertices = {}; }},
    // net
    {"net::connection", [] { RecvBuffer += "1234"; }},
    // The next step within 200 ms of the last is silent.
    {"the step sound's timing", [] { PlayStepSound(); },
     [] {
       SoundOn = true;
       const int32_t before = NextSoundBuffer;
       PlayStepSound();
       return NextSoundBuffer == before;
     }},
    {"net::fileTransfer", [] { FileAccepted = !FileAccepted; }},
    // actions
    {"actions::timers", [] { Effect6End += 3; }},
    {"actions::heldKeys", [] { DirUp = !DirUp; }},
    {"actions::ownCast", [] { OwnCastStart += 3; }},
    {"actions::profanityFilter", [] { BadWords.emplace_back("probe"); },
     [] { return !BadWords.empty() && BadWords.back() == "probe"; }, [] { BadWords.pop_back(); }},
    // gui
    {"gui::aimPanel", [] { gui::testing::aimPanel().AimPanelX += 3; }},
    {"gui::bagWindow", [] { gui::testing::bagWindow().BagPage += 3; }},
    {"gui::bankWindow", [] { gui::testing::bankWindow().BankWindow = !BankWindow; }},
    {"gui::chatPanel", [] { gui::testing::chatPanel().ChatPanelExpanded = !ChatPanelExpanded; }},
    {"gui::top100List", [] { gui::testing::top100List().Top100Window = !Top100Window; }},
    {"gui::cityWarWindow", [] { gui::testing::cityWarWindow().CityWarText += "Wojna"; }},
    {"gui::craftWindow", [] { gui::testing::craftWindow().CraftWindow = !CraftWindow; }},
    {"gui::guiButtons", [] { gui::testing::guiButtons().GuiButton[1].X += 3; }},
    {"gui::guildWindow", [] { gui::testing::guildWindow().GuildWindow = !GuildWindow; }},
    {"gui::hud", [] { gui::testing::hud().ShownHP += 3; }},
    {"gui::inputBox", [] { gui::testing::inputBox().InputBoxText += "12"; }},
    {"gui::optionsWindow", [] { gui::testing::optionsWindow().OptionsWindow = !OptionsWindow; }},
    {"gui::partyWindow", [] { gui::testing::partyWindow().PartyWindow = !PartyWindow; }},
    {"gui::playerMenu", [] { gui::testing::playerMenu().PlayerMenuOpen = !PlayerMenuOpen; }},
    {"gui::playerStall", [] { gui::testing::playerStall().StallTitle += "Kram"; }},
    {"gui::premiumShop", [] { gui::testing::premiumShop().PremiumWindow = !PremiumWindow; }},
    {"gui::questLog", [] { gui::testing::questLog().QuestLogOpen = !QuestLogOpen; }},
    {"gui::requestDialogs", [] { gui::testing::requestDialogs().PartyInviteTime += 3; }},
    {"gui::screenFlash", [] { gui::testing::screenFlash().ScreenFlashAlpha += 3; }},
    {"gui::scriptedWindow", [] { gui::testing::scriptedWindow().CustomX += 3; }},
    {"gui::sellList", [] { gui::testing::sellList().SellWindowOpen += 3; }},
    {"gui::shopWindow", [] { gui::testing::shopWindow().ShopNum += 3; }},
    {"gui::skillWindow", [] { gui::testing::skillWindow().SkillWindow = !SkillWindow; }},
    {"gui::slotBar", [] { gui::testing::slotBar().HintBlinkAlpha += 3; }},
    {"gui::statsWindow", [] { gui::testing::statsWindow().StatsWindow = !StatsWindow; }},
    {"gui::tradeWindow", [] { gui::testing::tradeWindow().TradeWindow = !TradeWindow; }},
    {"gui::tutorialHints", [] { gui::testing::tutorialHints().TutorialArrowBounce += 3; }},
    {"gui::frameCounter", [] { gui::testing::frameCounter().FrameCount += 3; }},
    {"gui::screenPosition", [] { gui::testing::screenPosition().GuiX += 3; }},
    // game
    {"game::menuLayout", [] { OnMenuBegin = !OnMenuBegin; }},
    {"GuiElement", [] { GuiElement[menu::LoginName].Caption += "Wojmir"; }},
    {"game::menuRequests", [] { MenuStatusText += "Czekanie"; }},
    {"game::appearance", [] { SkinToneMin += 3; }},
    {"game::gameLoop", [] { LastPassTick += 3; }},
    {"game::menuLoop", [] { MenuDeviceLost = !MenuDeviceLost; }},
    {"game::menuDrawing", [] { MenuFadeAlpha += 3; }},
    {"game::movementKeys", [] { MoveTargetX += 3; }},
    {"game::particles", [] { MenuParticle[1].X += 3; }},
    {"game::mapTiles", [] { TileEffectTimer += 3; }},
    {"game::playerPaperdoll", [] { WeaponX += 3; }},
    {"game::playerNames", [] { NameTick += 3; }},
    {"game::worldDrawing", [] { SlotPulseAlpha += 3; }},
    {"frmSendGetData's window", [] { frmSendGetData::form(); }},
    {"frmNewAccount's window", [] { frmNewAccount::form(); }},
    {"frmDeleteAccount's window", [] { frmDeleteAccount::form(); }},
    {"the frame driver", [] { game::frameDriver().start(); }},
    // dispatch
    // The refusal is told once: a second one leaves the status as it stands.
    {"the limits' refusal shown", [] { HandleData(RefusedMaxInfo); },
     [] {
       SetMenuStatus("Czekanie");
       HandleData(RefusedMaxInfo);
       return MenuStatusText == "Czekanie";
     }},
    {"dispatch::serverBoxes", [] { dispatch::serverBoxes.waiting.emplace_back(); }},
    // Boxes go on being numbered from the last one shown.
    {"dispatch::boxesShown", [] { dispatch::showServerBox("Witaj", "Tarvolis", 0); },
     [] {
       dispatch::showServerBox("Witaj", "Tarvolis", 0);
       return dispatch::serverBoxes.openBox > 1;
     }},
    {"dispatch::queryBox", [] { dispatch::queryBox.open = !dispatch::queryBox.open; }},
    // quest
    {"frmAdmin::state",
     [] {
       frmAdmin::form();
       frmAdmin::state.List2.emplace_back("Wojmir");
     }},
    {"frmAdmin::Visible", [] { frmAdmin::Visible = !frmAdmin::Visible; }},
    {"frmPanelPomocnika::state",
     [] {
       frmPanelPomocnika::form();
       frmPanelPomocnika::state.List2.emplace_back("Wojmir");
     }},
    {"frmPanelPomocnika::Visible", [] { frmPanelPomocnika::Visible = !frmPanelPomocnika::Visible; }},
    {"frmMapReport::state",
     [] {
       frmMapReport::form();
       frmMapReport::state.Visible = !frmMapReport::state.Visible;
     }},
    {"frmQuestEdytor::state",
     [] {
       frmQuestEdytor::form();
       ShownQuestStage += 3;
     }},
    {"frmPrzedQuestem's window", [] { frmPrzedQuestem::form(); }},
    // A key that waits is written by the next write.
    {"quest::queued", [] { quest::queueDownloadedKey("Etap1Nazwa", "Las"); },
     [] {
       std::filesystem::remove(quest::questFile());
       quest::writeQueuedKeys();
       return std::filesystem::exists(quest::questFile());
     }},
    // editors
    {"editors::state", [] { EditorIndex += 3; }},
    {"editors::windows", [] { editors::windows.Open[0] = !editors::windows.Open[0]; }},
    {"frmIndex::state",
     [] {
       frmIndex::form();
       frmIndex::state.ListIndex += 3;
     }},
    {"frmItemEditor::state",
     [] {
       frmItemEditor::form();
       EditorItemX += 3;
     }},
    {"frmShopEditor's window", [] { frmShopEditor::form(); }},
    {"frmSpellEditor's window", [] { frmSpellEditor::form(); }},
    {"frmEmoticonEditor's window",
     [] {
       Emoticons.create(2);
       EditorIndex = 1;
       EmoticonEditorInit();
     }},
    {"frmEditArrows' window",
     [] {
       EditorIndex = 1;
       ArrowEditorInit();
     }},
    {"frmElementEditor's window",
     [] {
       Element.create(2);
       EditorIndex = 1;
       ElementEditorInit();
     }},
    {"frmNpcEditor::state",
     [] {
       frmNpcEditor::form();
       frmNpcEditor::state.PreviewX += 3;
     }},
    // mapeditor
    {"frmScript::state", [] { frmScript::state.lblScript += "Skrypt"; }},
    {"mapeditor::options", [] { EditorSavedX += 3; }},
    {"mapeditor::attributeArgs", [] { EditorWarpMap += 3; }},
    {"the attribute dialogs", [] { OpenAttributeDialog(mapeditor::AttrWarp); }},
    {"frmMapProperties' dialog",
     [] {
       MaxPlayers = 1;
       Player.assign(2, PlayerRec{});
       LocalPlayerIndex = 1;
       Map.resize(1);
       OpenMapProperties();
     }},
    {"frmMapEditor's window", [] { frmMapEditor::form(); }},
    // map_algorithms
    {"autotile::autotileState", [] { EditMaxX += 3; }},
    // mainwindow
    {"frmHalcyra::mouseDown", [] { MouseHeld = !MouseHeld; }},
    {"actions::keyTiming", [] { LastKeyDown += 3; }},
    {"frmHalcyra::windowState", [] { OfflineTicks += 3; }},
    {"vote::voteWindow",
     [] {
       vote::form();
       glosowanie1 += 3;
     }},
    {"frmFixItem's window", [] { frmFixItem::form(); }},
    {"frmFlash's window", [] { frmFlash::form(); }},
    {"the keys held", [] { platform::setKeyDown(VkRight, true); }},
    {"the window's keyboard focus", [] { platform::setInputFocus(true); }},
    {"frmHalcyra's window", [] { frmHalcyra::window(); }, [] { return frmHalcyra::exists(); },
     [] { frmHalcyra::destroy(); }},
};

bool keptByTheReset(const core::StateOwner& owner) { return owner.note.starts_with("kept by the reset"); }

TEST(ClientReset, EveryOwnersClearBringsItBackFromAStepOfItsOwn) {
  testsupport::TempProgramFolder folder;
  platform::FakeClock clock;
  clock.set(100000);
  std::set<std::string_view> owners;
  for (const StateFolder& table : stateFolders())
    for (const core::StateOwner& owner : table.owners()) {
      owners.insert(owner.name);
      const auto step = std::find_if(std::begin(DirtyingSteps), std::end(DirtyingSteps),
                                     [&](const Dirtying& d) { return d.owner == owner.name; });
      if (step == std::end(DirtyingSteps)) {
        ADD_FAILURE() << owner.name << " (" << table.name << ") has no dirtying step";
        continue;
      }
      if (!owner.isFresh && !step->seen) {
        ADD_FAILURE() << owner.name << " neither compares nor has a probe";
        continue;
      }
      const bool kept = keptByTheReset(owner);
      if (step->undo && !kept) ADD_FAILURE() << owner.name << ": an undo is for the owners the reset keeps";
      const auto stale = [&] { return owner.isFresh ? !owner.isFresh() : step->seen(); };
      ResetClientState();
      if (!kept) {
        EXPECT_FALSE(stale()) << owner.name << " is not as at program start after a reset";
      }
      step->dirty();
      EXPECT_TRUE(stale()) << owner.name << ": its dirtying step leaves it as at program start";
      if (kept) {
        ResetClientState();
        EXPECT_TRUE(stale()) << owner.name << ": the reset does not keep it, as its note says";
        if (step->undo) step->undo();
        continue;
      }
      ResetClientState();
      step->dirty();
      if (owner.clear)
        owner.clear();
      else
        table.clear();  // cleared with another entry, which its note names
      EXPECT_FALSE(stale()) << owner.name << ": " << (owner.clear ? "its clear" : "its folder's clear")
                            << " leaves it as its dirtying step left it";
      ResetClientState();
      step->dirty();
      ResetClientState();
      EXPECT_FALSE(stale()) << owner.name << ": the reset leaves it as its dirtying step left it";
    }
  ResetClientState();
  for (const Dirtying& step : DirtyingSteps)
    EXPECT_TRUE(owners.count(step.owner)) << step.owner << " has a dirtying step but is on no owners table";
}

// A source file's text without its comments and with its literals emptied.
std::string codeOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream whole;
  whole << in.rdbuf();
  std::string text = whole.str();
  text = std::regex_replace(text, std::regex(R"(//[^\n]*)"), "");
  text = std::regex_replace(text, std::regex(R"(/\*[\s\S]*?\*/)"), "");
  return std::regex_replace(text, std::regex(R"("(\\.|[^"\\\n])*")"), "\"\"");
}

// A window's header gives a read-only view of its state; the one writable
// access outside the window's own file is the tests' accessor, which that
// file defines beside the view and nothing under src/ names.
TEST(ClientReset, OnlyAWindowsOwnFileDefinesAWritableAccessToItsState) {
  static const std::regex accessor(
      R"(namespace\s+testing\s*\{\s*(\w+)\s*&\s*(\w+)\s*\(\s*\)\s*\{\s*return\s+state\s*;)");
  static const std::regex block(R"(\bnamespace\s+testing\b)");
  size_t accessors = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TARVOLIS_SOURCE_DIR)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".h" && path.extension() != ".cpp") continue;
    const std::string code = codeOf(path);
    const std::string file = path.filename().string();
    EXPECT_EQ(code.find("testing::"), std::string::npos) << file << " reaches a test-only accessor";
    const auto blocks = std::distance(std::sregex_iterator(code.begin(), code.end(), block), std::sregex_iterator());
    std::smatch m;
    if (blocks == 0) continue;
    EXPECT_EQ(blocks, 1) << file << " holds more than one test-only accessor";
    EXPECT_EQ(path.extension(), ".cpp") << file << " declares a test-only accessor";
    ASSERT_TRUE(std::regex_search(code, m, accessor))
        << file << ": a test-only block that is no accessor of the file's state";
    const std::regex view("const\\s+" + m.str(1) + "\\s*&\\s*" + m.str(2) +
                          "\\s*\\(\\s*\\)\\s*\\{\\s*return\\s+state\\s*;");
    EXPECT_TRUE(std::regex_search(code, view))
        << file << ": " << m.str(2) << " is not the view of the file's own state";
    ++accessors;
  }
  EXPECT_GE(accessors, 29u) << "the windows' files were not read";
}

}  // namespace
