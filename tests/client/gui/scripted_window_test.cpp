// The scripted window: what its packets build from the pictures under the
// program folder, what presses on it send, what "returncustomboxmsg" answers,
// and what it draws.
#include "gui/scripted_window.h"
#include "gui/tutorial_hints.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "core/modConfig.h"
#include "dispatch/modHandleData.h"
#include "game/modDeviceUpkeep.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "net/modClientTCP.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "support/gui_state.h"
#include "support/temp_folder.h"
#include "tarvolis_settings.h"
#include "window_fixture.h"

namespace {

using menutest::Strings;
using pointertest::InGame;

using windowtest::receive;
using windowtest::startDevice;

// Fixture for a connected client in the game with a program folder of its own. Tests send packets
// through packet() and open(), read the window's state directly, and take what the client sent
// from sent() or answers().
class ScriptedWindowTest : public InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    connect();
    // The folder must exist before picture() saves into it.
    std::filesystem::create_directories(folder.path() / "GUI");
    picture("GUI/tlo.png", 300, 200);
    // One pixel wider and higher than tlo.png: the odd size makes the centred position fall on a
    // half.
    picture("GUI/tlo2.png", 301, 201);
    picture("GUI/ikona.png", 40, 30);
  }
  // A failed ASSERT leaves only this helper, not its caller; the test is still marked as failed.
  void picture(const std::string& name, int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(QString::fromStdString(folder.file(name).string())));
  }
  static void packet(const std::string& name, const std::vector<std::string>& fields = {}) { receive(name, fields); }
  static void open(const std::string& closeMode = "1") {
    packet("showcustommenu", {"Rozmowa", "\\GUI\\tlo.png", closeMode});
  }
  // What the client sent from inside a handler, after the prefix that the packet's seed gave it.
  Strings answers() {
    // Drops the first four characters of each line. substr would throw on a line shorter than
    // that, so this suits only replies sent while a packet is handled.
    Strings out = sent();
    for (std::string& line : out) line = line.substr(4);
    return out;
  }
  // Built before SetUp runs, so its path is ready when the pictures are written.
  testsupport::TempProgramFolder folder;
};

TEST_F(ScriptedWindowTest, ABackgroundCentresTheWindowRoundingHalvesToEven) {
  open();
  EXPECT_TRUE(CustomWindow);
  // The position follows from a centre at (500, 335): 500 - 150 = 350 and 335 - 100 = 235.
  EXPECT_EQ(std::tuple(CustomX, CustomY, CustomWidth, CustomHeight, CustomWindowName),
            std::tuple(350, 235, 300, 200, std::string("Rozmowa")));
  EXPECT_EQ(TalkHintStep, 2);
  packet("showcustommenu", {"Menu", "\\gui\\TLO2.PNG", "0"});  // any letter case
  // For 301 x 201 the exact position is (349.5, 234.5). Both halves go to the even neighbour, so x
  // goes up to 350 and y down to 234.
  EXPECT_EQ(std::tuple(CustomX, CustomY, CustomCloseMode), std::tuple(350, 234, 0));
}

TEST_F(ScriptedWindowTest, AMissingOrUnsafeBackgroundChangesNothingAndSaysSo) {
  // In order: a file that does not exist, a path with ".." although it would lead to a real
  // picture, a drive letter, a network share, a wrong extension, no extension and an empty name.
  const std::string names[] = {"\\GUI\\brak.png",
                               "\\GUI\\..\\GUI\\tlo.png",
                               "C:\\GUI\\tlo.png",
                               "\\\\serwer\\tlo.png",
                               "\\GUI\\tlo.txt",
                               "\\GUI\\tlo",
                               ""};
  for (const std::string& name : names) {
    // Emptied for each name, so that exactly one message has to come from each packet.
    boxes.clear();
    packet("showcustommenu", {"Inne", name, "1"});
    EXPECT_FALSE(CustomWindow) << name;
    // The packet's title must not be stored either: a refused background stops the packet before
    // anything changes.
    EXPECT_EQ(CustomWindowName, "") << name;
    ASSERT_EQ(boxes.size(), 1u) << name;
    EXPECT_EQ(boxes[0], name + " not found. Menu loading aborted. Please contact a GM to fix this problem.");
  }
  // The leading backslash may be left out; the name stays under the program folder.
  packet("showcustommenu", {"Inne", "GUI/tlo.png", "1"});
  EXPECT_TRUE(CustomWindow);
}

TEST_F(ScriptedWindowTest, ElementsAreSetOneByOneAndANewWindowHidesThem) {
  open();
  packet("loadpiccustommenu", {"40", "\\GUI\\ikona.png", "10", "20"});
  // The packet carries no size; 40 x 30 is read from the picture file.
  EXPECT_EQ(std::tuple(CustomPicture[40].Shown, CustomPicture[40].Width, CustomPicture[40].Height),
            std::tuple(true, 40, 30));
  packet("loadpiccustommenu", {"40", "", "10", "20"});
  EXPECT_FALSE(CustomPicture[40].Shown) << "an empty name hides the picture";
  packet("loadpiccustommenu", {"41", "\\GUI\\ikona.png", "10", "20"});  // past the pictures

  // The fields are number, text, x, y, font size, colour number, alignment, width and height.
  // Colour 14 becomes 0xFFFFFF00, and the sent alignment 1 is kept as the text "2".
  packet("loadlabelcustommenu", {"50", "Witaj", "5", "6", "9", "14", "1", "0", "18"});
  const CustomLabelRec& l = CustomLabel[50];
  EXPECT_EQ(std::tuple(l.Shown, l.Text, l.Width, l.Height, l.Align, static_cast<uint32_t>(l.Colour)),
            std::tuple(true, std::string("Witaj"), 0, 18, std::string("2"), 0xFFFFFF00u));
  // Each packet has one bad field: label number 101, colour 16, alignment 3, and a width that is
  // not a number. Colour 15 is accepted in a later test, so 16 is the first one refused.
  for (const auto& bad : {std::vector<std::string>{"101", "x", "0", "0", "9", "1", "0", "0", "0"},
                          std::vector<std::string>{"3", "x", "0", "0", "9", "16", "0", "0", "0"},
                          std::vector<std::string>{"3", "x", "0", "0", "9", "1", "3", "0", "0"},
                          std::vector<std::string>{"3", "x", "0", "0", "9", "1", "0", "1.5x", "0"}}) {
    packet("loadlabelcustommenu", bad);
    // A bad field drops the whole label; it is not shown with some default in its place.
    EXPECT_FALSE(CustomLabel[3].Shown) << bad[5] << bad[6];
  }

  // The fields are number, x, width, y and text. The drawn field is 32 narrower than sent, so 100
  // becomes 68.
  packet("loadtextboxcustommenu", {"4", "10", "100", "50", "Tekst"});
  EXPECT_EQ(std::tuple(CustomTextBox[4].Shown, CustomTextBox[4].Width, CustomTextBox[4].Text),
            std::tuple(true, 68, std::string("Tekst")));
  packet("loadtextboxcustommenu", {"5", "10", "100", "50", "Tekst"});

  open();
  EXPECT_FALSE(CustomPicture[40].Shown || CustomLabel[50].Shown || CustomTextBox[4].Shown);
  EXPECT_EQ(CustomTextBox[4].Text, "Tekst") << "hidden, not emptied";
}

TEST_F(ScriptedWindowTest, TheFieldsTextGoesBackFromTheDrawnFieldWhileShownElseFromTheHiddenCopy) {
  open("0");
  packet("loadtextboxcustommenu", {"0", "10", "100", "50", "z serwera"});
  // Changes only the drawn field, so that the two copies differ and each answer tells which one
  // was read.
  gui::testing::scriptedWindow().CustomTextBox[0].Text = "wpisane";
  packet("returncustomboxmsg", {"0"});
  EXPECT_EQ(answers(), (Strings{"returningcustomboxmsg|wpisane"}));
  packet("closecustommenu");
  EXPECT_FALSE(CustomWindow);
  EXPECT_EQ(CustomWindowName, "CLOSED");
  packet("returncustomboxmsg", {"0"});
  EXPECT_EQ(answers(), (Strings{"returningcustomboxmsg|z serwera"})) << "close mode 0 keeps the hidden copy";

  open("1");
  // In this mode closing also discards the hidden copy, so the next answer is "Text1" and not the
  // server's earlier text.
  packet("closecustommenu");
  packet("returncustomboxmsg", {"0"});
  EXPECT_EQ(answers(), (Strings{"returningcustomboxmsg|Text1"})) << "close mode 1 unloaded it";
  // There is no field 5, so the request gets no answer, not even an empty one.
  packet("returncustomboxmsg", {"5"});
  EXPECT_TRUE(answers().empty());
}

TEST_F(ScriptedWindowTest, PressesDragFocusAnswerAndClose) {
  open();  // at (350, 235), 300 x 200
  // Element positions count from the window's corner, so this picture covers 40 x 30 pixels from
  // (360, 255).
  packet("loadpiccustommenu", {"0", "\\GUI\\ikona.png", "10", "20"});
  // Placed at (350 + 80, 235 + 140) = (430, 375), 190 x 18 in size, so the press at (440, 380) is
  // inside it.
  packet("loadlabelcustommenu", {"2", "Kim jestes?", "80", "140", "9", "11", "2", "190", "18"});
  packet("loadtextboxcustommenu", {"0", "40", "132", "170", "abc"});  // a field 100 wide at (390, 405)

  down(400, 407);  // in the field: focused and emptied
  EXPECT_TRUE(CustomTextBox[0].Focused);
  EXPECT_EQ(CustomTextBox[0].Text, "");
  // Typed characters go to the focused field, which the press has just emptied; otherwise "abc"
  // would still stand before them.
  HandleKeyPresses('O');
  HandleKeyPresses('k');
  EXPECT_EQ(CustomTextBox[0].Text, "Ok");
  down(495, 420);  // its button, below the field
  EXPECT_FALSE(CustomTextBox[0].Focused) << "every left press takes the focus away first";
  // The message gives the element's number, the window's name, the element's type and a text. Type
  // 2 is the field, with what was typed; below, 1 is the picture and 3 the label, both with a
  // space for the text.
  EXPECT_EQ(sent(), (Strings{"custommenuclick|1|0|Rozmowa|2|Ok|"}));

  down(365, 260);  // the picture
  down(440, 380);  // the label
  EXPECT_EQ(sent(), (Strings{"custommenuclick|1|0|Rozmowa|1| |", "custommenuclick|1|2|Rozmowa|3| |"}));
  down(440, 380, 2);  // the right button
  EXPECT_TRUE(sent().empty());

  // y 230 is above the window's top at 235, so the title bar lies over the background picture, not
  // in it. The press therefore also starts a drag, with the grab offset 640 - 350 = 290.
  down(640, 230);  // the close mark, which lies in the title bar
  EXPECT_TRUE(frmHalcyra::TrzymaOkienko);
  EXPECT_EQ(frmHalcyra::OdlegloscBelkiX, 290);
  EXPECT_FALSE(CustomWindow);
  EXPECT_EQ(CustomWindowName, "Rozmowa") << "the X leaves the name";
  // The label's record is still there, but a closed window takes no presses.
  down(440, 380);
  EXPECT_TRUE(sent().empty());
}

TEST_F(ScriptedWindowTest, AConversationShadowsItsLabelsAndLightsTheHoveredOne) {
  startDevice();
  open();
  packet("loadlabelcustommenu", {"2", "Kim", "80", "140", "9", "11", "2", "190", "18"});
  packet("loadlabelcustommenu", {"30", "Dalej", "80", "160", "9", "11", "2", "190", "18"});
  move(440, 380);  // over label 2
  move(440, 400);  // over label 30: past the labels that light up
  EXPECT_FALSE(CustomLabel[30].Hovered);
  // Goes back to label 2, so that it is the hovered one in both draws below.
  move(440, 380);
  std::vector<render::DrawnText> texts;
  // The recorder keeps a pointer to this local vector, so it has to be reset with nullptr before
  // the test ends.
  render::recordTexts(&texts);
  DrawScriptedWindow();
  CustomWindowName = "rozmowa";
  // Marks where the first draw's texts end: those before this index belong to the conversation,
  // the rest to the renamed window.
  const size_t conversation = texts.size();
  DrawScriptedWindow();
  render::recordTexts(nullptr);
  std::vector<uint32_t> kim;
  for (size_t i = 0; i < conversation; ++i)
    if (texts[i].text == "Kim") kim.push_back(static_cast<uint32_t>(texts[i].colour));
  // The hovered label is drawn three times, in this order, starting with the black shadow that the
  // later copies cover.
  EXPECT_EQ(kim, (std::vector<uint32_t>{0xFF000000u, 0xFFFF64FFu, 0xFFFFFFFFu}));
  int plain = 0;
  // Each comparison adds 0 or 1. Label 2 is still hovered here, so it is the window's name alone
  // that takes away the shadow and the light.
  for (size_t i = conversation; i < texts.size(); ++i) plain += texts[i].text == "Kim";
  EXPECT_EQ(plain, 1) << "another name, in any case, is no conversation";
}

TEST_F(ScriptedWindowTest, ALabelsFontSizeIsKeptAsSentAndDrawnNoLargerThanTheCap) {
  startDevice();
  open();
  // Both labels have the text "K", so one search below finds the sizes of the two.
  packet("loadlabelcustommenu", {"3", "K", "10", "10", "1000", "15", "0", "0", "0"});
  packet("loadlabelcustommenu", {"4", "K", "10", "40", "9", "15", "0", "0", "0"});
  // The cap applies when drawing, not when storing: the record keeps 1000.
  EXPECT_EQ(CustomLabel[3].FontSize, 1000);
  std::vector<render::DrawnText> texts;
  render::recordTexts(&texts);
  DrawScriptedWindow();
  render::recordTexts(nullptr);
  std::vector<double> sizes;
  for (const render::DrawnText& t : texts)
    if (t.text == "K") sizes.push_back(t.size);
  // Fatal, since max_element and min_element return the end of an empty list, which must not be
  // read.
  ASSERT_FALSE(sizes.empty());
  // The largest "K" is the label sent with 1000 and the smallest the one sent with 9, so the two
  // ends of the list check both labels, each to within one point.
  EXPECT_NEAR(*std::max_element(sizes.begin(), sizes.end()), settings::ScriptedLabelMaxPoints, 1)
      << "a glyph of 1000 points takes some 70 MB to draw";
  EXPECT_NEAR(*std::min_element(sizes.begin(), sizes.end()), 9, 1) << "a size under the cap is drawn as sent";
}

}  // namespace
