// The spell editor: its labels and layout as the change rules give them, the
// preview's frames on a fake clock, and the "savespell" it sends.
#include "editors/frmSpellEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/modConfig.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "mainwindow/client_state.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/sound_device.h"
#include "platform/text.h"
#include "support/loopback.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using Strings = std::vector<std::string>;

// The explicit length of 16 keeps the zero bytes inside the literal; read as a plain C string it
// would end after \x24. With the 28 zeros added, the file is a bare 44-byte header without
// samples.
const std::string Wave = std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(28, '\0');

// A spell's fields as "editspell" carries them, for spell 3.
struct SpellFields {
  // The defaults lie inside the ranges of the controls, so a test that changes one field gets no
  // message box on account of the others. Time 40 and done 1 are the lowest values the window
  // shows.
  std::string name = "Ogień";
  int classReq = 0, levelReq = 1, type = 0, data1 = 0, data2 = 0, data3 = 0, mpCost = 0, sound = 0, range = 1;
  int anim = 0, time = 40, done = 1, area = 0, big = 0, element = 0, huge = 0;
  // The order is that of the packet: number, name, then the integers from index 2 on, so range is
  // field 10 and huge is field 17, 18 fields in all. "savespell" uses the same order, and the
  // clamping test picks its fields by these indexes.
  Strings fields() const {
    Strings f = {"3", platform::cp(name)};
    for (int v : {classReq, levelReq, type, data1, data2, data3, mpCost, sound, range, anim, time, done, area, big,
                  element, huge})
      f.push_back(std::to_string(v));
    return f;
  }
};

// Each sheet's pixel tells where it lies: red its column of 32, green its row
// of 32, blue the sheet.
void writeSheet(const testsupport::TempProgramFolder& folder, const std::string& name, int id, int width, int height) {
  // The widest sheet used is 2304 pixels, 72 columns of 32, so column and row numbers fit a colour
  // byte and can be read back from a pixel without loss.
  QImage sheet(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) sheet.setPixel(x, y, qRgb(x / 32, y / 32, id));
  std::filesystem::create_directories(folder.file("GFXDecrypt"));
  // A failed ASSERT in a helper returns from the helper alone; the test that called it goes on.
  ASSERT_TRUE(sheet.save(QString::fromStdString(folder.file("GFXDecrypt/" + name).string())));
}

class SpellEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    // Boxes are recorded and answered with Ok at once, so a test can count them and nothing waits
    // for a user.
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return static_cast<int>(platform::MbOk);
    });
    MaxSpells = 4;
    MaxElements = 2;
    // The limits have to be set before this call and the records filled after it, since the tables
    // are created from the limits.
    core::createLimitTables();
    Element[1].Name = core::fixedText("Woda", 20);
    MaxClasses = 3;
    // Classes count from 0 to MaxClasses, hence four records for a maximum of 3.
    Class.assign(4, ClassRec{});
    const char* names[] = {"Wojownik", "Mag", "Kapłan", "Łowca"};
    for (int c = 0; c < 4; ++c) Class[c].Name = core::fixedText(platform::cp(names[c]), 20);
    EditorIndex = 3;
    clock.set(1000);
    ASSERT_TRUE(server.listen());
    // The counter goes up only after HandleData returns, so a test that sees it rise knows the
    // packet's effects are complete. The hook is set before connecting so that no packet slips
    // past it.
    net::clientHooks().HandlePacket = [this](const std::string& packet) {
      HandleData(packet);
      ++handled;
    };
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    // Whatever connecting left in the server's log is dropped, so that the first packet a test
    // finds there is the one the editor sent.
    server.clearReceived();
  }
  // The server's packet, once the client has handled it.
  void serve(const std::string& name, const Strings& fields) {
    // The count is taken before sending; taken afterwards, it could already include the answer and
    // the wait would never end in success.
    const int before = handled;
    server.send(name, fields);
    ASSERT_TRUE(testsupport::waitFor([&] { return handled > before; }));
  }
  void TearDown() override {
    Socket().close();
    // The packet hook and the message box handler both capture this fixture, so they must be gone
    // before it is destroyed.
    net::clientHooks() = {};
    platform::setMessageBoxHandler({});
    platform::setSoundDeviceFactory({});
    ResetClientState();
  }
  // Opens the editor on the spell and stops its timer, so that only the test
  // ticks the preview; a tick while the clock stood at 0 advanced nothing.
  void open(const SpellFields& s) {
    const uint32_t now = clock.now();
    // Opening at time 0 and then restoring the clock leaves a gap of at least 1000, so the test's
    // first own tick is already due whatever the spell's frame time.
    clock.set(0);
    serve("editspell", s.fields());
    ASSERT_TRUE(frmSpellEditor::loaded());
    EXPECT_TRUE(w().Timer1.isActive());
    EXPECT_EQ(w().Timer1.interval(), 50);
    w().Timer1.stop();
    clock.set(now);
  }
  static frmSpellEditor::Window& w() { return frmSpellEditor::form(); }
  // Label text is turned back into code page bytes, the form in which the client's records hold
  // their names, so Polish names must be compared with platform::cp of the literal.
  static std::string text(const QLabel& l) { return platform::fromUnicode(l.text()); }
  // Where the box's top-left pixel came from: {column, row, sheet}, or {-1} for no picture.
  static std::vector<int> shown(int y = 0) {
    if (!w().pictureBox) return {-1};
    const QRgb p = w().pictureBox->pixel(0, y);
    return {qRed(p), qGreen(p), qBlue(p)};
  }
  Strings boxes;
  int handled = 0;
  platform::FakeClock clock;
  testsupport::TempProgramFolder folder;
  testserver::TestServer server;
};

TEST_F(SpellEditor, OpeningShowsEveryFieldWithTheLabelsOfItsChangeRules) {
  SpellFields s;
  s.classReq = 3, s.levelReq = 0, s.type = 4, s.data1 = 250, s.mpCost = 12, s.range = 0, s.anim = 7, s.time = 120;
  s.done = 1, s.element = 1;
  open(s);
  // Checked again because a fatal failure inside open() ends only open(), and the lines below use
  // the window.
  ASSERT_TRUE(frmSpellEditor::loaded());
  EXPECT_TRUE(w().isVisible());
  EXPECT_TRUE(editors::editorOpen(EditorKind::Spell));
  EXPECT_EQ(w().SSTab1.currentWidget(), &w().tabAnimation);
  EXPECT_EQ(platform::fromUnicode(w().cmbClassReq.currentText()), platform::cp("Kapłan"));  // position 3: class 2
  EXPECT_EQ(w().cmbClassReq.count(), 5);
  EXPECT_EQ(w().cmbClassReq.itemText(0), "All Classes");
  EXPECT_EQ(w().cmbType.currentText(), "Physche (Sub MP)");
  EXPECT_EQ(text(w().lblLevelReq), "God's Only Spell");
  EXPECT_EQ(text(w().lblVitalMod), " 250");
  EXPECT_EQ(text(w().lblCost), " 12");
  EXPECT_EQ(text(w().lblSound), "No Sound");
  EXPECT_EQ(text(w().lblRange), " 1");
  EXPECT_EQ(Spell[3].Range, 1);  // raised in the record itself
  EXPECT_EQ(text(w().lblElement), "Woda");
  EXPECT_EQ(text(w().lblSpellAnim), "Anim: 7");
  EXPECT_EQ(text(w().lblSpellTime), "Time: 120");
  EXPECT_EQ(text(w().lblSpellDone), "Cycle Animation 1 Time");
  EXPECT_EQ(text(w().Label4), "Vital Mod");
  // Raising range 0 to 1 is silent, unlike the range of 31 in the clamping test, which the box
  // names.
  EXPECT_TRUE(boxes.empty());

  // The rules as the user moves the controls.
  const struct {
    QScrollBar* bar;
    int value;
    const QLabel* label;
    const char* shows;
  } rules[] = {
      {&w().scrlLevelReq, 5, &w().lblLevelReq, " 5"},
      {&w().scrlSpellDone, 3, &w().lblSpellDone, "Cycle Animation 3 Times"},
      {&w().scrlRange, 30, &w().lblRange, " 30"},
      {&w().scrlElement, 0, &w().lblElement, ""},
      {&w().HScroll1, 4, &w().Label13, " 4"},
      {&w().scrlSpellTime, 41, &w().lblSpellTime, "Time: 41"},
  };
  for (const auto& r : rules) {
    // A Qt scroll bar signals only a real change, so each row uses a value other than the one the
    // bar holds: the level goes from 0 to 5, the time from 120 to 41. A row repeating the current
    // value would not run the rule.
    r.bar->setValue(r.value);
    EXPECT_EQ(text(*r.label), r.shows);
  }
  // HScroll1 was left at 4 by the loop, and 4 rows of 32 pixels move the icon strip up by 128.
  EXPECT_EQ(w().iconn.y(), -128);

  // "Scripted" hides what a script does not use and relabels the value.
  const std::vector<QWidget*> hidden = {&w().Label8,       &w().lblSound,      &w().scrlSound,    &w().Label2,
                                        &w().lblRange,     &w().scrlRange,     &w().lblSpellAnim, &w().scrlSpellAnim,
                                        &w().lblSpellTime, &w().scrlSpellTime, &w().lblSpellDone, &w().scrlSpellDone,
                                        &w().chkArea,      &w().Command1,      &w().picSpell};
  w().cmbType.setCurrentIndex(6);
  EXPECT_EQ(text(w().Label4), "Script");
  // isHidden tells whether the control itself was hidden; isVisible would also be false for
  // controls on a tab page that is not in front.
  for (QWidget* c : hidden) EXPECT_TRUE(c->isHidden());
  w().cmbType.setCurrentIndex(0);
  EXPECT_EQ(text(w().Label4), "Vital Mod");
  for (QWidget* c : hidden) EXPECT_FALSE(c->isHidden());

  // Each size box sizes the preview from its own state.
  w().chkBig.setChecked(true);
  // 96 is three cells of 32, and the corner moves by one cell from (325, 85) to (293, 53), which
  // keeps the box centred on its small position.
  EXPECT_EQ(w().picSpell.geometry(), QRect(293, 53, 96, 96));
  w().CheckHuge.setChecked(true);
  EXPECT_EQ(w().picSpell.geometry(), QRect(293, 53, 127, 127));
  w().CheckHuge.setChecked(false);
  // The big box is still ticked here, yet unticking huge gives the 32-pixel size and not 96.
  EXPECT_EQ(w().picSpell.geometry(), QRect(325, 85, 32, 32));
}

TEST_F(SpellEditor, ASoundIsPlayedOnceAsTheWindowOpensAndNoneForSoundZero) {
  folder.write("sfx/magic5.wav", Wave);
  SoundOn = true;
  platform::RecordingSoundDevice* device = nullptr;
  testsupport::useRecordingSoundDevice(device);
  InitDirectSound();
  // The pointer is passed by reference and is filled in when the sound start-up creates the
  // device, so it can be used only from here on.
  ASSERT_NE(device, nullptr);
  NextSoundBuffer = 2;  // as after the menu music
  SpellFields s;
  s.sound = 5;
  open(s);
  EXPECT_EQ(text(w().lblSound), " 5");
  const auto played = [&] {
    return std::count_if(device->calls.begin(), device->calls.end(),
                         [](const std::string& c) { return c.find("magic5.wav") != std::string::npos; });
  };
  EXPECT_EQ(played(), 1);
  device->calls.clear();
  s.sound = 0;
  open(s);
  // Stronger than counting the file name: with sound 0 the opening makes no call to the device at
  // all.
  EXPECT_TRUE(device->calls.empty());
  SoundOn = false;
}

TEST_F(SpellEditor, TheBigPreviewStepsThreeFramesAfterEachFrameTimeAndStopsAfterItsCycles) {
  // 1152 pixels hold twelve frames of 96, and 320 hold the rows at 0, 96 and 192, which is enough
  // for animations 1 and 2.
  writeSheet(folder, "bigspells1.png", 1, 1152, 320);
  SpellFields s;
  s.anim = 2, s.time = 100, s.done = 2, s.big = 1;
  open(s);
  w().Timer1_Timer();
  // Animation 2 in 96-pixel rows: r = 192, the sheet's row 6 of 32; frame 3 is 96 pixels in.
  EXPECT_EQ(w().AnimFrame, 3);
  EXPECT_EQ(shown(), (std::vector<int>{3, 6, 1}));
  w().Timer1_Timer();
  EXPECT_EQ(w().AnimFrame, 3);  // the frame time has not passed
  clock.advance(100);
  w().Timer1_Timer();
  EXPECT_EQ(w().AnimFrame, 3);  // only once it is exceeded
  clock.advance(1);
  w().Timer1_Timer();
  EXPECT_EQ(shown(), (std::vector<int>{6, 6, 1}));

  // Twelve frames a cycle; after two cycles the preview stands on its last picture.
  int ticks = 0;
  // AnimFrame starts at 6. Nine ticks bring it to 33, the tenth wraps to 3 and ends the first
  // cycle; ten more reach 33 again and the 21st wraps to 3 and ends the second. The limit of 100
  // stops the loop if cycles are never counted.
  while (w().AnimCycles < 2 && ticks < 100) {
    clock.advance(101);
    w().Timer1_Timer();
    ++ticks;
  }
  // The tick that ends the second cycle still steps on to the next frame.
  EXPECT_EQ(ticks, 21);
  EXPECT_EQ(w().AnimFrame, 3);
  const auto last = shown();
  clock.advance(500);
  w().Timer1_Timer();
  EXPECT_EQ(w().AnimFrame, 3);
  EXPECT_EQ(shown(), last);
  // "Refresh" plays again.
  w().Command1.click();
  w().Timer1_Timer();
  // Refresh goes on from the frame the preview stood on, 3 + 3 = 6; a restart from frame 0 would
  // give 3.
  EXPECT_EQ(w().AnimFrame, 6);
}

TEST_F(SpellEditor, EachSizeDrawsFromItsSheetAtItsOffsets) {
  writeSheet(folder, "bigspells1.png", 1, 1152, 320);
  writeSheet(folder, "bigspells2.png", 2, 1152, 320);
  writeSheet(folder, "bigspells4.png", 4, 1152, 320);
  writeSheet(folder, "HugeSpells.png", 5, 2304, 448);
  const struct {
    const char* what;
    int anim, big, huge;
    int y;                   // the box row looked at
    // The column is AnimFrame times the frame width over 32. Big steps by 3 cells of 32, giving 3;
    // huge alone steps by 1 frame of 192, giving 6; with both ticked the step of 3 meets the
    // 192-pixel width, giving 18.
    std::vector<int> first;  // after one tick: frame advanced once
  } cases[] = {
      {"big 1: the first sheet's row 3", 1, 1, 0, 0, {3, 3, 1}},
      {"big 21: the second sheet's top row replaces the first's", 21, 1, 0, 0, {3, 0, 2}},
      {"big 64: the fourth sheet, five pixels lower", 64, 1, 0, 5, {3, 0, 4}},
      {"big 64: above its rows the box is uncovered", 64, 1, 0, 0, {0, 0, 0}},
      {"huge 2: row 1 of the huge sheet, 192 pixels a frame", 2, 0, 1, 0, {6, 6, 5}},
      {"both: the huge sheet replaces the big one", 1, 1, 1, 0, {18, 0, 5}},
      {"neither: nothing drawn", 3, 0, 0, 0, {-1}},
      {"animation 0: nothing drawn", 0, 1, 1, 0, {-1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SpellFields s;
    s.anim = c.anim, s.big = c.big, s.huge = c.huge, s.time = 40, s.done = 10;
    // Each case reopens the same window, so the expected values also show that opening resets the
    // frame and drops the previous picture; otherwise the cases expecting {-1} would still find
    // the one drawn before.
    open(s);
    clock.advance(1000);
    w().Timer1_Timer();
    EXPECT_EQ(shown(c.y), c.first);
  }
  // Huge alone: one frame at a time, twelve frames a cycle.
  SpellFields s;
  s.anim = 1, s.huge = 1, s.time = 40, s.done = 10;
  open(s);
  std::vector<int> frames;
  for (int i = 0; i < 13; ++i) {
    clock.advance(41);
    w().Timer1_Timer();
    frames.push_back(w().AnimFrame);
  }
  // The twelfth tick wraps and steps on in one go, so the list passes from 11 to 1 and 0 is not
  // seen after a tick. Ten cycles were asked for, so the preview is still running.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 2}));
  EXPECT_EQ(w().AnimCycles, 1);
}

TEST_F(SpellEditor, SaveSendsTheWindowWithData3ClearedAndData2AsItCame) {
  SpellFields s;
  s.classReq = 2, s.levelReq = 10, s.type = 3, s.data1 = 50, s.data2 = 77, s.data3 = 7, s.mpCost = 20, s.sound = 0;
  s.range = 0, s.anim = 5, s.time = 60, s.done = 2, s.area = 1, s.big = 1, s.element = 2, s.huge = 0;
  InSpellEditor = true;
  open(s);
  w().txtName.setText(QString(25, QChar('x')));
  w().scrlCost.setValue(999);
  w().CheckHuge.setChecked(true);
  w().cmdOk.click();
  ASSERT_TRUE(server.waitForPackets(1, 2000));
  const auto& p = server.received().front();
  // Changed on the way: the name is cut from 25 to 20 characters, Data3 goes from 7 to 0, cost is
  // 999 from the bar, range 0 became 1 and huge is 1 from the tick box.
  const Strings fields = {
      "3", std::string(20, 'x'), "2", "10", "3", "50", "77", "0", "999", "0", "1", "5", "60", "2", "1", "1", "2", "1"};
  std::string wire = "savespell";
  // The separator is built as a one-character string because the literal "\0" would append
  // nothing.
  for (const auto& f : fields) wire += std::string(1, '\0') + f;
  // This guards the subtraction below, which would wrap round for a shorter packet and make substr
  // throw. Only the tail is compared, as the raw packet may start with a prefix.
  ASSERT_GE(p.raw.size(), wire.size());
  EXPECT_EQ(p.raw.substr(p.raw.size() - wire.size()), wire);
  EXPECT_FALSE(p.extraSep);
  EXPECT_TRUE(p.prefixOk);
  EXPECT_EQ(Spell[3].Data3, 0);
  EXPECT_EQ(Spell[3].Data2, 77);
  EXPECT_FALSE(InSpellEditor);
  EXPECT_FALSE(frmSpellEditor::loaded());
  EXPECT_FALSE(editors::editorOpen(EditorKind::Spell));
}

TEST_F(SpellEditor, ValuesOutsideTheControlsShowClampedAndOneBoxNamesWhatSavingChanges) {
  SpellFields s;
  // Each value is beyond one end of its control and comes back as that end: class 9 gives 4, level
  // 600 gives 500, type 9 gives 6, range 31 gives 30, time 0 gives 40, and element 5 gives
  // MaxElements, 2.
  s.classReq = 9, s.levelReq = 600, s.type = 9, s.time = 0, s.done = 0, s.big = 2, s.element = 5, s.range = 31;
  open(s);
  ASSERT_EQ(boxes.size(), 1u);
  for (const char* field :
       {"Class Required", "Level Required", "Spell Type", "Range", "Time", "Cycle Animation", "Big Spell", "Element"})
    EXPECT_NE(boxes[0].find(field), std::string::npos) << field;
  EXPECT_EQ(boxes[0].find("MP Cost"), std::string::npos);
  EXPECT_EQ(text(w().lblSpellDone), "Cycle Animation 1 Time");
  w().cmdOk.click();
  ASSERT_TRUE(server.waitForPackets(1, 2000));
  const Strings& f = server.received().front().fields;
  // The count must be certain before the fields are picked by index.
  ASSERT_EQ(f.size(), 18u);
  // class, level, type, range, time, cycles, big, element as the window showed them
  EXPECT_EQ((Strings{f[2], f[3], f[4], f[10], f[12], f[13], f[15], f[16]}),
            (Strings{"4", "500", "6", "30", "40", "1", "1", "2"}));
}

TEST_F(SpellEditor, CancelKeepsTheRaisedRangeAndSendsNothing) {
  SpellFields s;
  s.range = 0;
  InSpellEditor = true;
  open(s);
  // Moving the bar changes the window alone; the record's cost stays 0 because only Ok writes it.
  // The range differs, since opening itself raised it.
  w().scrlCost.setValue(5);
  w().cmdCancel.click();
  EXPECT_EQ(Spell[3].Range, 1);
  EXPECT_EQ(Spell[3].MPCost, 0);
  EXPECT_FALSE(InSpellEditor);
  EXPECT_FALSE(frmSpellEditor::loaded());
  EXPECT_EQ(testsupport::takeReceived(server, 0), Strings{});
}

}  // namespace
