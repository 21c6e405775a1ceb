// Fighting on the sample world, offscreen on a fake clock: swings at the
// axe's interval, a kill with its texts and sound, a level-up with the
// statistics texts, a shot, the skill bar in and out of range, and the NPCs'
// spells and arrows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "actions/key_actions.h"
#include "actions/skills_targeting.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "core/mouse_hold.h"
#include "game/frame_driver.h"
#include "game/game_loop.h"
#include "gui/gui_buttons.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/screen_position.h"
#include "gui/skill_window.h"
#include "gui/stats_window.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/keyboard_events.h"
#include "mainwindow/mouse_down.h"
#include "mainwindow/mouse_pointer.h"
#include "net/combat_packets.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/keyboard_state.h"
#include "platform/sound_device.h"
#include "platform/text.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"
#include "support/gui_state.h"
#include "support/loopback.h"
#include "support/recording_sound.h"
#include "support/sample_world_client.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"
#include "testserver/world_combat.h"
#include "testserver/world_events.h"
#include "testserver/world_npcs.h"
#include "testserver/world_server.h"

namespace {

using testserver::TestServer;
using testserver::WorldCombat;
using testserver::WorldServer;

constexpr int16_t VkControl = 17;
constexpr int Meadow = 1;
const std::string Wave = std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(28, '\0');

bool waitFor(const std::function<bool()>& done) { return testsupport::waitFor(done, 5000); }

class FightingOnTheSampleWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    testsupport::startClientAsTheProgramDoes(folder);
    clock.set(100000);
    MenuRunning = true;
    world.setBotInterval(0);
    world.setWeatherInterval(0);
    world.npcs().setInterval(0);
    world.combat().setInterval(0);
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    SendData("givemethemax" + END);
    ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
    ASSERT_TRUE(testsupport::logInCreateAndEnter(waitFor, klass));
    // The statistics and the bar come after the map.
    ASSERT_TRUE(waitFor([] { return SkillBar[2].Id != 0; }));
    me = LocalPlayerIndex;
    server.clearReceived();
  }
  void TearDown() override {
    SoundOn = false;
    platform::setKeyDown(VkControl, false);
    game::frameDriver().stop();
    Socket().close();
    net::clientHooks() = {};
    frmHalcyra::destroy();
    platform::setSoundDeviceFactory(nullptr);
    ResetClientState();
    ClearTextureStates();
    D3DDevice.reset();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(31);
      GameFrame();
      TestServer::pump(1);
    }
  }
  // Moves the NPC of the meadow's slot on the server and shows it there to the client.
  void placeNpc(int slot, int x, int y) {
    testserver::WorldNpc* n = world.npcs().find(Meadow, slot);
    ASSERT_NE(n, nullptr);
    n->x = x;
    n->y = y;
    server.send("spawnnpc", {std::to_string(slot), std::to_string(n->number), std::to_string(x), std::to_string(y),
                             "1", "0", "0", std::to_string(n->mage), std::to_string(n->size)});
    ASSERT_TRUE(waitFor([&] { return MapNpc[static_cast<size_t>(slot)].X == x && MapNpc[static_cast<size_t>(slot)].Y == y; }));
  }
  size_t receivedNamed(const std::string& name) const {
    return static_cast<size_t>(std::count_if(server.received().begin(), server.received().end(),
                                             [&](const testserver::ReceivedPacket& p) { return p.name == name; }));
  }
  // Holds Ctrl until the NPC's slot empties: the ticks at which each swing reached the server.
  // Chooses the NPC in the slot, four tiles east, and holds the right button for a frame: the fields of the shot
  // the client sent, once it has hurt the NPC.
  std::vector<std::string> shotAtNpcFourTilesAway(int slot) {
    placeNpc(slot, GetPlayerX(me) + 4, GetPlayerY(me));
    const MapNpcRec& n = MapNpc[static_cast<size_t>(slot)];
    const int32_t hp = n.HP;
    frmHalcyra::Zaznacz(false, 2, slot);
    if (!waitFor([&] { return MyTarget == slot; })) return {};
    MouseHeld = RightMouseHeld = true;
    frames(1);
    MouseHeld = RightMouseHeld = false;
    if (!waitFor([&] { return n.HP < hp; })) return {};
    const auto shot = std::find_if(server.received().begin(), server.received().end(),
                                   [](const testserver::ReceivedPacket& p) { return p.name == "28"; });
    return shot == server.received().end() ? std::vector<std::string>{} : shot->fields;
  }
  // A shot of the player's that reaches the NPC in the slot, as the client sends it.
  void shootAt(int slot) {
    const MapNpcRec& n = MapNpc[static_cast<size_t>(slot)];
    const int32_t hp = n.HP;
    SendRangedAttack(n.X, n.Y, 3, slot);
    ASSERT_TRUE(waitFor([&] { return n.HP < hp; }));
  }
  std::vector<uint32_t> swingUntilDead(int slot) {
    std::vector<uint32_t> at;
    platform::setKeyDown(VkControl, true);
    int16_t key = VkControl;
    frmHalcyra::Form_KeyDown(key, 0);
    size_t seen = receivedNamed("5");
    for (int i = 0; i < 600 && MapNpc[static_cast<size_t>(slot)].Num != 0; ++i) {
      frames(1);
      if (receivedNamed("5") > seen) {
        seen = receivedNamed("5");
        at.push_back(clock.now());
      }
    }
    platform::setKeyDown(VkControl, false);
    frames(2);
    return at;
  }
  bool chatHas(const std::string& utf8) const {
    const std::string wanted = platform::cp(utf8);
    return std::any_of(ChatLog.begin(), ChatLog.end(), [&](const ChatLineRec& l) { return l.Text == wanted; });
  }
  // The sounds of the fight, recorded.
  void recordSounds() {
    for (const char* f : {"monsterdeath.WAV", "fire2.wav", "normal.wav"}) folder.write(std::string("sfx/") + f, Wave);
    SoundOn = true;
    testsupport::useRecordingSoundDevice(device);
    InitDirectSound();
    ASSERT_NE(device, nullptr);
  }
  bool soundPlayed(const std::string& name) const {
    return device && std::any_of(device->calls.begin(), device->calls.end(), [&](const std::string& c) {
             return c.rfind("load ", 0) == 0 && c.find(name) != std::string::npos;
           });
  }

  testsupport::TempProgramFolder folder;
  platform::FakeClock clock;
  int32_t klass = 0;  // the class of the character the fixture makes
  TestServer server;
  WorldServer world{server};
  int32_t me = 0;
  platform::RecordingSoundDevice* device = nullptr;
};

TEST_F(FightingOnTheSampleWorld, SwingsAtTheAxesIntervalKillWithTextsAndSound) {
  recordSounds();
  // The slime below the player, who faces down.
  SetPlayerDir(me, 1);
  placeNpc(1, GetPlayerX(me), GetPlayerY(me) + 1);
  const std::vector<uint32_t> swings = swingUntilDead(1);
  ASSERT_GE(swings.size(), 4u) << "60 hit points at 8 to 15 a swing";
  // The axe's 600 ms, strictly passed, at the first frame after.
  for (size_t i = 1; i < swings.size(); ++i) {
    EXPECT_GT(swings[i] - swings[i - 1], 600u) << i;
    EXPECT_LE(swings[i] - swings[i - 1], 600u + 31u) << i;
  }
  // The kill: the slot emptied, the remains left, the target gone, the texts and the sound.
  EXPECT_EQ(MapNpc[1].Num, 0);
  EXPECT_EQ(MyTarget, 0);
  EXPECT_TRUE(std::any_of(Corpse.begin(), Corpse.end(), [](const CorpseRec& c) { return c.Alpha > 0 && c.NpcNum == 1; }));
  EXPECT_TRUE(chatHas("Pokonałeś: Szlam. Zdobywasz 30 doświadczenia."));
  EXPECT_EQ(GetPlayerExp(me), 30);
  EXPECT_EQ(world.combat().fighter().kills, 1);
  EXPECT_TRUE(soundPlayed("monsterdeath"));
}

TEST_F(FightingOnTheSampleWorld, TwoKillsBringALevelWithTheStatisticsTexts) {
  EXPECT_EQ(StrengthText, "15 (+5)") << "the axe's strength apart";
  SetPlayerDir(me, 1);
  placeNpc(1, GetPlayerX(me), GetPlayerY(me) + 1);
  swingUntilDead(1);
  EXPECT_EQ(GetPlayerLevel(me), 1);
  placeNpc(5, GetPlayerX(me), GetPlayerY(me) + 1);  // the other slime
  swingUntilDead(5);
  ASSERT_TRUE(waitFor([&] { return GetPlayerLevel(me) == 2; }));
  EXPECT_EQ(StrengthText, "20 (+5)");
  EXPECT_EQ(ExpToNextLevel, WorldCombat::nextLevelExp(2));
  EXPECT_EQ(GetPlayerExp(me), 10);
  EXPECT_EQ(PointsText, std::to_string(testserver::WorldFighter{}.points + 3)) << "a level brings three points";
  EXPECT_TRUE(chatHas("Awansowałeś na poziom 2!"));
  EXPECT_EQ(GetPlayerMaxHP(me), 120);
}

TEST_F(FightingOnTheSampleWorld, AShotFliesAtTheTargetAndHurtsIt) {
  recordSounds();
  SetPlayerClass(me, 2);  // a class that shoots without a weapon
  const std::vector<std::string> shot = shotAtNpcFourTilesAway(2);
  ASSERT_EQ(shot.size(), 4u);
  EXPECT_EQ(SkillTargetKind, 1);
  EXPECT_EQ(shot[2], "3");
  EXPECT_EQ(shot[3], "2");
  EXPECT_TRUE(soundPlayed("normal.wav")) << "the plain missile's";
}

TEST_F(FightingOnTheSampleWorld, TheSkillBarHitsATargetInRangeAndSendsNothingBeyondIt) {
  recordSounds();
  ASSERT_EQ(SkillBar[1].Id, WorldCombat::BarSkills[0]);
  placeNpc(3, GetPlayerX(me) + 3, GetPlayerY(me));
  const int32_t hp = MapNpc[3].HP;
  frmHalcyra::Zaznacz(false, 2, 3);
  ASSERT_TRUE(waitFor([] { return MyTarget == 3 && SkillTargetNumber == 3; }));
  frmHalcyra::Use_Skill(1);
  ASSERT_TRUE(waitFor([] { return OwnCastStart > 0; })) << "the server started the cast";
  EXPECT_EQ(GetPlayerDir(me), 3) << "turned to the target";
  for (int i = 0; i < 40 && MapNpc[3].HP == hp; ++i) frames(1);
  waitFor([&] { return MapNpc[3].HP < hp; });
  EXPECT_LT(MapNpc[3].HP, hp);
  EXPECT_EQ(receivedNamed("use_skill"), 1u);
  EXPECT_TRUE(soundPlayed("fire2.wav")) << "the fire ball's";

  // Past the cooldown, the target beyond the skill's 14 tiles: nothing goes out.
  frames(80);
  server.send("playerxy", {std::to_string(me), "0", std::to_string(GetPlayerY(me))});
  ASSERT_TRUE(waitFor([&] { return GetPlayerX(me) == 0; }));
  placeNpc(3, WorldCombat::SkillRange + 1, GetPlayerY(me));
  server.clearReceived();
  frmHalcyra::Use_Skill(1);
  TestServer::pump(50);
  EXPECT_EQ(receivedNamed("load_skill"), 0u);
  EXPECT_EQ(OwnCastStart, 0);
}

TEST_F(FightingOnTheSampleWorld, ThePvpLockIsCastAndReportedAsItsOwnSkill) {
  OpenInputBox("Blokada PVP", "?", false, 0, &gui::acceptPvpLock);
  HandleGuiCommand(22);
  ASSERT_TRUE(waitFor([] { return OwnCastStart > 0; })) << "the server started the lock's cast";
  for (int i = 0; i < 40 && OwnCastStart != 0; ++i) frames(1);
  ASSERT_TRUE(waitFor([&] { return Player[static_cast<size_t>(me)].PvpBlock == 1; }));
  const auto use = std::find_if(server.received().begin(), server.received().end(),
                                [](const testserver::ReceivedPacket& p) { return p.name == "use_skill"; });
  ASSERT_NE(use, server.received().end());
  EXPECT_EQ(use->fields[0], "65");
  EXPECT_TRUE(waitFor([] { return HasActiveEffect(WorldCombat::PvpLockSkill); }));
  EXPECT_EQ(QueuedSkill, 0);
}

TEST_F(FightingOnTheSampleWorld, ANearNpcThePlayerAttackedCastsASpellAndShootsAnArrowByTurns) {
  placeNpc(2, GetPlayerX(me) + 2, GetPlayerY(me));
  // Left alone, it leaves the player alone.
  for (int turn = 0; turn < 2; ++turn) world.combat().step();
  TestServer::pump(50);
  EXPECT_EQ(MapNpc[2].Shot, 0);
  EXPECT_EQ(world.combat().fighter().hp, world.combat().fighter().maxHp);
  shootAt(2);
  for (int turn = 0; turn < 2; ++turn) {
    MapNpc[2].Shot = 0;
    world.combat().step();
    ASSERT_TRUE(waitFor([] { return MapNpc[2].Shot == 1; })) << turn;
    if (turn == 0)
      EXPECT_TRUE(std::any_of(Animation.begin(), Animation.end(), [](const AnimationRec& a) { return a.Active; }))
          << "the spell drawn at the player";
  }
  EXPECT_EQ(GetPlayerHP(me), world.combat().fighter().hp);
  // Beyond seven tiles nobody casts.
  placeNpc(2, GetPlayerX(me) + 9, GetPlayerY(me));
  MapNpc[2].Shot = 0;
  world.combat().step();
  TestServer::pump(50);
  EXPECT_EQ(MapNpc[2].Shot, 0);
}

TEST_F(FightingOnTheSampleWorld, TheGuardFightsAPlayerNextToItAndNoOneFurther) {
  constexpr int Guard = 4;
  const auto shotAfterStep = [&] {
    MapNpc[Guard].Shot = 0;
    world.combat().step();
    TestServer::pump(50);
    return MapNpc[Guard].Shot;
  };
  placeNpc(Guard, GetPlayerX(me) + 2, GetPlayerY(me) + 1);
  EXPECT_EQ(shotAfterStep(), 0) << "two tiles away";
  placeNpc(Guard, GetPlayerX(me) + 1, GetPlayerY(me) + 1);
  EXPECT_EQ(shotAfterStep(), 1) << "next to the player";
}

TEST_F(FightingOnTheSampleWorld, TheSkillWindowListsTheWorldsSkillsAndASkillPutOnTheBarIsCast) {
  // The HUD's skill button opens the window, which asks for the list.
  MenuRunning = false;
  gui::testing::screenPosition().GuiX = 113;
  gui::testing::screenPosition().GuiY = 94;
  frmHalcyra::Form_MouseMove(0, 0, GuiX + 590.0f, GuiY + 630.0f);
  frmHalcyra::Form_MouseDown(1, 0, GuiX + 590.0f, GuiY + 630.0f);
  frmHalcyra::Form_MouseUp(1, 0, GuiX + 590.0f, GuiY + 630.0f);
  ASSERT_TRUE(SkillWindow);
  const std::vector<int>& skills = testserver::WorldEvents::skills();
  ASSERT_TRUE(waitFor([&] { return SkillList[skills.size()].Id != 0; }));
  for (size_t i = 0; i < skills.size(); ++i) EXPECT_EQ(SkillList[i + 1].Id, skills[i]) << i;
  EXPECT_EQ(SkillList[skills.size() + 1].Id, 0);

  // A skill dropped on the third slot is sent as the drop sends it, and the world casts it from there.
  const int dropped = skills[2];
  SetEffectBarSlot(dropped, 3);
  SendSaveSkill(3, dropped);
  ASSERT_TRUE(waitFor([&] { return world.combat().bar()[3] == dropped; }));
  placeNpc(3, GetPlayerX(me) + 3, GetPlayerY(me));
  const int32_t hp = MapNpc[3].HP;
  frmHalcyra::Zaznacz(false, 2, 3);
  ASSERT_TRUE(waitFor([] { return MyTarget == 3 && SkillTargetNumber == 3; }));
  frmHalcyra::Use_Skill(3);
  ASSERT_TRUE(waitFor([] { return OwnCastStart > 0; })) << "the server started the cast";
  for (int i = 0; i < 40 && MapNpc[3].HP == hp; ++i) frames(1);
  // The frames run on the test's clock; the hit comes back over the loopback in its own time.
  waitFor([&] { return MapNpc[3].HP < hp; });
  EXPECT_LT(MapNpc[3].HP, hp);
}

TEST_F(FightingOnTheSampleWorld, ASkillMovedAlongTheBarIsInOneSlotAfterAMapChange) {
  MenuRunning = false;
  gui::testing::screenPosition().GuiX = 113;
  gui::testing::screenPosition().GuiY = 94;
  const auto press = [](int x, int y, bool down) {
    frmHalcyra::Form_MouseMove(0, 0, static_cast<float>(x), static_cast<float>(y));
    if (down)
      frmHalcyra::Form_MouseDown(1, 0, static_cast<float>(x), static_cast<float>(y));
    else
      frmHalcyra::Form_MouseUp(1, 0, static_cast<float>(x), static_cast<float>(y));
  };
  const int skill = WorldCombat::BarSkills[0];
  ASSERT_EQ(SkillBar[1].Id, skill);
  press(GuiX + 590, GuiY + 630, true);
  press(GuiX + 590, GuiY + 630, false);
  ASSERT_TRUE(waitFor([&] { return SkillList[1].Id == skill; }));
  frames(1);  // the window drawn: its grid placed
  // Dragged from the window onto bar slot 5: the client empties slot 1 and tells the world of slot 5 only.
  press(PanelX + SkillList[1].X + 16, PanelY + SkillList[1].Y + 16, true);
  press(SkillBar[5].X + 16, SkillBar[5].Y + 16, false);
  ASSERT_EQ(SkillBar[5].Id, skill);
  ASSERT_EQ(SkillBar[1].Id, 0);
  ASSERT_TRUE(waitFor([&] { return world.combat().bar()[5] == skill; }));
  EXPECT_EQ(world.combat().bar()[1], 0) << "the world keeps the skill in one slot too";

  // The next map sends the bar again: the skill comes back in slot 5 alone.
  SkillBar[2].Id = 0;
  SendNeedMap(false);
  ASSERT_TRUE(waitFor([] { return SkillBar[2].Id == WorldCombat::BarSkills[1]; }));
  TestServer::pump(50);
  EXPECT_EQ(SkillBar[1].Id, 0);
  EXPECT_EQ(SkillBar[5].Id, skill);
}

class ArcherOnTheSampleWorld : public FightingOnTheSampleWorld {
 protected:
  ArcherOnTheSampleWorld() { klass = testserver::ArcherClass; }
};

TEST_F(ArcherOnTheSampleWorld, AnArcherWearsABowAndArrowsAndShootsWithThem) {
  const int32_t bow = GetPlayerInvItemNum(me, GetPlayerWeaponSlot(me));
  ASSERT_GE(bow, 1);
  EXPECT_EQ(Item[static_cast<size_t>(bow)].Data3, 1) << "a bow";
  EXPECT_EQ(GetPlayerInvItemNum(me, GetPlayerEquipSlot4(me)), 3) << "arrows, the bow's ammunition";
  EXPECT_EQ(platform::trim(Item[3].Name), platform::cp("Strzały"));

  const std::vector<std::string> shot = shotAtNpcFourTilesAway(2);
  ASSERT_EQ(shot.size(), 4u);
  EXPECT_EQ(shot[2], "1") << "a bow's shot";
}

}  // namespace
