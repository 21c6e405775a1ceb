// The emoticon editor: the command rule, the duplicate check, the animated
// sheet preview and what Ok stores and sends.
#include "editors/frmEmoticonEditor.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "core/modTypes.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "mainwindow/client_state.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "render/BitmapUtils.h"
#include "support/loopback.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
using Bytes = std::vector<uint8_t>;

// packSheet encrypts with this key and SetUp puts the same text into GfxPassword, so the editor
// can decode the sheets made here.
constexpr const char* Key = "8605";

// The packet's name and fields, each after a separator.
std::string joined(std::initializer_list<std::string> fields) {
  // A separator is written once there is something in front of it, so an empty command still keeps
  // its field: "3", "", "0" becomes 3, NUL, NUL, 0.
  std::string out;
  for (const std::string& f : fields) out += (out.empty() ? "" : std::string(1, '\0')) + f;
  return out;
}  // the key text the fixture sheet was packed with

// A 24-bit BMP of 12 frames by `rows` pictures, every cell one colour.
QRgb cellColour(int frame, int row) { return qRgb(10 + frame * 20, 40 + row * 60, 200 - frame * 10); }
// Builds the bitmap in memory. Three rows give 384 x 96 pixels of 3 bytes, 110592 bytes behind the
// 54 bytes of headers. The cell colours stay within 0 to 255 for up to four rows.
Bytes cellSheet(int rows) {
  // BMP rows are padded to a multiple of 4 bytes; 384 * 3 = 1152 already is one, so no padding is
  // needed.
  const int width = 32 * 12, height = 32 * rows, stride = width * 3;
  Bytes b(54 + static_cast<size_t>(stride) * height);
  // Copies the number as it lies in memory, which is the byte order BMP wants on a little-endian
  // machine.
  const auto put32 = [&b](size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
  b[0] = 'B', b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  // The pixels start behind the 14-byte file header and the 40-byte info header.
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  // A positive height means the rows are stored from the bottom up, which the pixel loop has to
  // follow.
  put32(22, static_cast<uint32_t>(height));
  // One colour plane and 24 bits a pixel.
  b[26] = 1, b[28] = 24;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const QRgb c = cellColour(x / 32, y / 32);
      uint8_t* p = &b[54 + static_cast<size_t>(height - 1 - y) * stride + x * 3];
      // A 24-bit BMP keeps its bytes in the order blue, green, red.
      p[0] = static_cast<uint8_t>(qBlue(c)), p[1] = static_cast<uint8_t>(qGreen(c)),
      p[2] = static_cast<uint8_t>(qRed(c));
    }
  return b;
}

// Runs the editor with emoticons 0 to 5, a temporary gfx folder for the sheet, recorded message
// boxes and, where a test asks for it, a connection to a loopback server.
class EmoticonEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    MaxEmoticons = 5;
    // Must follow the new limit, which decides how many records there are.
    core::createLimitTables();
    GfxExtension = "vyq";
    GfxPassword = Key;
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return platform::MbOk;
    });
    // The packed sheet is saved straight into this folder, so it has to exist first.
    std::filesystem::create_directories(folder.file("gfx"));
  }
  void TearDown() override {
    Socket().close();
    // The handler writes to this fixture's boxes and must not outlive it.
    platform::setMessageBoxHandler({});
    ResetClientState();
  }
  void connect() {
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    // Packets from connecting itself are thrown away, or they would be counted as the editor's.
    server.clearReceived();
  }
  // Everything before the end marker, prefix taken off, of each packet sent.
  std::vector<std::string> sent(size_t expected) {
    // With 0 expected the wait is skipped and the pump alone gives an unwanted packet its chance
    // to arrive.
    if (expected) server.waitForPackets(expected, 2000);
    TestServer::pump(20);
    std::vector<std::string> out;
    for (const auto& p : server.received()) {
      EXPECT_TRUE(p.prefixOk);
      out.push_back(p.raw.substr(p.raw.find("save")));
    }
    server.clearReceived();
    return out;
  }
  // Writes a sheet the way the editor expects to read it: compressed first, encrypted second. The
  // file's extension has to match GfxExtension from SetUp.
  void packSheet(const Bytes& bmp) {
    BitmapUtils packer;
    packer.SetByteData(bmp.data(), static_cast<int32_t>(bmp.size()));
    packer.CompressByteData_ZLib();
    packer.EncryptByteData(Key);
    packer.SaveByteData(folder.file("gfx/emoticons.vyq").string());
    ASSERT_TRUE(packer.failures().empty());
  }
  // Emoticons count from 0 and EditorIndex from 1, so emoticon n is opened with index n + 1.
  static frmEmoticonEditor::Window& open(int32_t n) {
    EditorIndex = n + 1;
    InEmoticonEditor = true;
    editors::openEditorOnRecord(EditorKind::Emoticon);
    EXPECT_NE(frmEmoticonEditor::form(), nullptr);
    return *frmEmoticonEditor::form();
  }
  // The viewport as the user sees it.
  static QImage viewport() { return frmEmoticonEditor::form()->picEmoticon.grab().toImage(); }
  static bool allOf(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != colour) return false;
    return true;
  }
  testsupport::TempProgramFolder folder;
  TestServer server;
  std::vector<std::string> boxes;
};

// The slash is put in front of what is there without trimming it, so " hi" becomes "/ hi". Text of
// nothing but blanks becomes the slash alone, and a slash further back, as in "hi/", does not
// count as the leading one.
TEST_F(EmoticonEditor, TheCommandKeepsItsLeadingSlashWhateverIsSetOrTyped) {
  frmEmoticonEditor::Window& w = open(0);
  struct Row {
    const char* set;
    const char* shown;
  } rows[] = {
      {"", "/"},    {"   ", "/"}, {"smile", "/smile"}, {" hi", "/ hi"},
      {"/x", "/x"}, {"/ ", "/ "}, {"hi/", "/hi/"},     {"abcdefghijklmnop", "/abcdefghijklmnop"},
  };
  for (const Row& r : rows) {
    w.txtCommand.setText(QString::fromUtf8(r.set));
    EXPECT_EQ(w.txtCommand.text().toStdString(), r.shown) << "set " << r.set;
  }
  // Deleting the slash puts it back in front of the rest, caret at the end.
  w.txtCommand.setText(QStringLiteral("/hi"));
  // With the caret in front, Delete removes just the slash. The handler then sees "hi" and writes
  // "/hi" back.
  w.txtCommand.setCursorPosition(0);
  QTest::keyClick(&w.txtCommand, Qt::Key_Delete);
  EXPECT_EQ(w.txtCommand.text().toStdString(), "/hi");
  EXPECT_EQ(w.txtCommand.cursorPosition(), 3);
  // Selecting everything and typing over it keeps the slash too.
  w.txtCommand.selectAll();
  // The first letter replaces the selection and gets its slash at once. The caret must then be at
  // the end, or the other letters would land in the wrong place.
  QTest::keyClicks(&w.txtCommand, "wave");
  EXPECT_EQ(w.txtCommand.text().toStdString(), "/wave");
}

// The limit of 15 counts the slash and holds for typing, not for text set from the record. The
// stored command here has 21 characters and must not be cut by merely opening it.
TEST_F(EmoticonEditor, TypingStopsAtFifteenCharactersButAStoredLongerCommandOpensWhole) {
  Emoticons[1].Command = "/averyveryverylongone";
  frmEmoticonEditor::Window& w = open(1);
  EXPECT_EQ(w.txtCommand.text().toStdString(), "/averyveryverylongone");
  w.txtCommand.end(false);
  QTest::keyClicks(&w.txtCommand, "x");
  EXPECT_EQ(w.txtCommand.text().toStdString(), "/averyveryverylongone") << "nothing typed past the limit";
  QTest::keyClick(&w.txtCommand, Qt::Key_Backspace);
  EXPECT_EQ(w.txtCommand.text().toStdString(), "/averyveryverylongon");  // shortening still works
  w.txtCommand.setText(QStringLiteral("/"));
  w.txtCommand.end(false);
  // Twenty letters are typed, and fourteen fit behind the slash.
  QTest::keyClicks(&w.txtCommand, "abcdefghijklmnopqrst");
  EXPECT_EQ(w.txtCommand.text().toStdString(), "/abcdefghijklmn");
}

// Opening trims the stored command before the slash goes in front, so "  smile " shows as
// "/smile". Text set later is not trimmed.
TEST_F(EmoticonEditor, OpeningFillsTheWindowFromTheRecordEditorIndexMinusOneNames) {
  Emoticons[2] = EmoticonRec{3, "  smile "};
  frmEmoticonEditor::Window& w = open(2);
  EXPECT_EQ(w.scrlEmoticon.maximum(), 5);
  EXPECT_EQ(w.scrlEmoticon.value(), 3);
  EXPECT_EQ(w.lblEmoticon.text().toStdString(), "3");
  // Picture 3 starts at 3 * 32 = 96 on the sheet, which is moved up by that much.
  EXPECT_EQ(w.picEmoticons.y(), -96);
  EXPECT_EQ(w.txtCommand.text().toStdString(), "/smile");
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.isModal());
  EXPECT_TRUE(editors::editorOpen(EditorKind::Emoticon));
  // An empty command opens as "/".
  EditorIndex = 4;
  // Index 4 names emoticon 3, which was never filled: an empty command and picture 0.
  EmoticonEditorInit();
  EXPECT_EQ(frmEmoticonEditor::form(), &w);  // filled again, not opened twice
  EXPECT_EQ(w.txtCommand.text().toStdString(), "/");
  EXPECT_EQ(w.scrlEmoticon.value(), 0);
  EXPECT_EQ(w.lblEmoticon.text().toStdString(), "0");
}

// The bar reports no change when it is set to the value it already holds, so label and position
// have to be filled without its help.
TEST_F(EmoticonEditor, APictureEqualToTheBarsStartIsNamedAndPlacedToo) {
  Emoticons[1] = EmoticonRec{1, "/x"};  // the bar's design value
  frmEmoticonEditor::Window& w = open(1);
  EXPECT_EQ(w.lblEmoticon.text().toStdString(), "1");
  EXPECT_EQ(w.picEmoticons.y(), -32);
}

// The duplicate check ignores blanks around the commands but not their case, and leaves out the
// edited record itself. "/smile " meets the stored " /smile" and is refused, while "/Hi" may stand
// beside "/hi". A slash alone counts as no command, is stored empty and may occur many times.
TEST_F(EmoticonEditor, OkRefusesACommandAnotherEmoticonHasAndSavesEverythingElse) {
  connect();
  // In the rows that are saved, the stored and the sent command can differ: "/ " is stored with
  // its blank and sent as "/".
  struct Row {
    const char* what;
    int32_t edited;
    const char* typed;
    const char* box;     // the refusal, or empty when saved
    const char* stored;  // the command stored when saved
    std::string packet;  // the save packet when saved
  } rows[] = {
      {"another's command", 3, "/hi", "There already is a /hi command!", "", ""},
      {"another's command with a blank after it", 3, "/smile ", "There already is a /smile command!", "", ""},
      {"its own unchanged command", 0, "/hi", "", "/hi", joined({"saveemoticon", "0", "/hi", "0"})},
      {"another case", 3, "/Hi", "", "/Hi", joined({"saveemoticon", "3", "/Hi", "0"})},
      {"the slash alone, like another empty one", 3, "/", "", "", joined({"saveemoticon", "3", "", "0"})},
      {"a slash and a blank", 3, "/ ", "", "/ ", joined({"saveemoticon", "3", "/", "0"})},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // A refused row leaves its window open, so it is unloaded before the next row starts.
    frmEmoticonEditor::Unload();
    // The bound is inclusive, because the table runs from 0 to MaxEmoticons.
    for (int32_t i = 0; i <= MaxEmoticons; ++i) Emoticons[static_cast<size_t>(i)] = EmoticonRec{};
    Emoticons[0].Command = "/hi";
    // The leading blank shows that the stored side is trimmed for the comparison too.
    Emoticons[1].Command = " /smile";
    boxes.clear();
    InEmoticonEditor = true;
    frmEmoticonEditor::Window& w = open(r.edited);
    w.txtCommand.setText(QString::fromUtf8(r.typed));
    QTest::mouseClick(&w.cmdOk, Qt::LeftButton);
    // A row that names a box expects the refusal: the window and its flag stay, nothing is stored
    // and nothing is sent.
    if (*r.box) {
      EXPECT_EQ(boxes, std::vector<std::string>{r.box});
      EXPECT_EQ(frmEmoticonEditor::form(), &w);
      EXPECT_TRUE(w.isVisible());
      EXPECT_TRUE(InEmoticonEditor);
      EXPECT_EQ(Emoticons[static_cast<size_t>(r.edited)].Command, r.edited == 0 ? "/hi" : "");
      EXPECT_EQ(sent(0), std::vector<std::string>{});
    } else {
      EXPECT_EQ(boxes, std::vector<std::string>{});
      // After a save the window is unloaded, so w is no longer valid in this branch.
      EXPECT_EQ(frmEmoticonEditor::form(), nullptr);
      EXPECT_FALSE(InEmoticonEditor);
      EXPECT_FALSE(editors::editorOpen(EditorKind::Emoticon));
      EXPECT_EQ(Emoticons[static_cast<size_t>(r.edited)].Command, r.stored);
      EXPECT_EQ(sent(1), std::vector<std::string>{r.packet});
    }
  }
}

// Opening had added the slash to the stored "smile", so Ok writes "/smile" into the record even
// though the command was not edited.
TEST_F(EmoticonEditor, OkStoresThePictureTheBarShowsAndCancelOrEscStoresNothing) {
  connect();
  Emoticons[1] = EmoticonRec{2, "smile"};
  frmEmoticonEditor::Window& w = open(1);
  // Moved from 2 to 4, so the old picture cannot pass for the new one.
  w.scrlEmoticon.setValue(4);
  w.cmdOk.click();
  EXPECT_EQ(Emoticons[1].Pic, 4);
  EXPECT_EQ(Emoticons[1].Command, "/smile");
  EXPECT_EQ(sent(1), std::vector<std::string>{joined({"saveemoticon", "1", "/smile", "4"})});

  // Both rounds end with Cancel; the second presses Esc first to show that it neither closes the
  // window nor changes how Cancel works.
  for (const bool esc : {false, true}) {
    frmEmoticonEditor::Window& again = open(1);
    again.scrlEmoticon.setValue(5);
    again.txtCommand.setText(QStringLiteral("/other"));
    if (esc) {
      // Esc is no key of the editor's: the window stays until its Cancel.
      QTest::keyClick(&again, Qt::Key_Escape);
      EXPECT_EQ(frmEmoticonEditor::form(), &again);
    }
    again.Command1.click();
    EXPECT_EQ(frmEmoticonEditor::form(), nullptr);
    EXPECT_FALSE(InEmoticonEditor);
    // The values of the earlier Ok, not the picture 5 and "/other" entered in this round.
    EXPECT_EQ(Emoticons[1].Pic, 4);
    EXPECT_EQ(Emoticons[1].Command, "/smile");
  }
  EXPECT_EQ(sent(0), std::vector<std::string>{});
}

// Emoticon 4 is open when the limit falls to 2. The new table holds records 0 to 2, so Ok has to
// check the index again instead of relying on the one it was opened with.
TEST_F(EmoticonEditor, OkOnARecordALaterMaxinfoTookAwayRefusesWithAMessageAndSendsNothing) {
  connect();
  Emoticons[4] = EmoticonRec{2, "/wave"};
  frmEmoticonEditor::Window& w = open(4);
  MaxEmoticons = 2;
  core::createLimitTables();  // as a later "maxinfo" makes the tables anew
  QTest::mouseClick(&w.cmdOk, Qt::LeftButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Emoticon 4"), std::string::npos) << boxes[0];
  // The refusal keeps the window, and Cancel below can still close it.
  EXPECT_EQ(frmEmoticonEditor::form(), &w);
  EXPECT_EQ(Emoticons.size(), 3u);
  // Ok must leave the fresh table as it was made.
  EXPECT_EQ(Emoticons.made(), 0u);
  EXPECT_EQ(sent(0), std::vector<std::string>{});
  w.Command1.click();
  EXPECT_EQ(frmEmoticonEditor::form(), nullptr);
}

// Reads a sheet file kept with the tests instead of one packed here, so a change that altered
// packing and reading alike would still be noticed.
TEST_F(EmoticonEditor, TheFixtureSheetIsDecodedIntoThePreview) {
  std::filesystem::copy_file(std::string(TARVOLIS_FIXTURES) + "/editors/emoticons.vyq",
                             folder.file("gfx/emoticons.vyq"));
  GfxPassword = std::string(" ") + Key + " ";  // the key text is trimmed
  open(0);
  // Opening leaves the decoder behind in EditorBitmap, where its failures can be read.
  ASSERT_NE(EditorBitmap, nullptr);
  EXPECT_TRUE(EditorBitmap->failures().empty());
  const QImage seen = viewport();
  ASSERT_EQ(seen.size(), QSize(32, 32));
  const QRgb palette[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
  // The picture on the sheet is 4 x 3 pixels, coloured in diagonals by (x + y) % 4: pixel (3, 2)
  // gives 5 % 4 = 1, green. The rest of the viewport stays black.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      EXPECT_EQ(seen.pixel(x, y), x < 4 && y < 3 ? palette[(x + y) % 4] : qRgb(0, 0, 0)) << x << "," << y;
}

// The frame follows from the time passed, not from the number of ticks. Timer1_Timer is called by
// hand, so the fake clock alone decides what is shown.
TEST_F(EmoticonEditor, ThePreviewStepsOneFrameEvery108MsOnTheClockAndGoesRoundFrames1To11) {
  packSheet(cellSheet(3));
  // Set before the window opens, because the 108 ms of the first step are counted from there.
  platform::FakeClock clock;
  clock.set(5000);
  Emoticons[0].Pic = 1;
  frmEmoticonEditor::Window& w = open(0);
  const auto shows = [](int frame, int row) { return allOf(viewport(), cellColour(frame, row)); };
  // Frame 0 of picture 1, shown before any step.
  EXPECT_TRUE(shows(0, 1));
  // One millisecond short of a step, so the tick must change nothing.
  clock.advance(107);
  frmEmoticonEditor::Timer1_Timer();
  EXPECT_TRUE(shows(0, 1));
  clock.advance(1);
  frmEmoticonEditor::Timer1_Timer();
  EXPECT_TRUE(shows(1, 1));
  // A late tick catches up on the clock.
  clock.advance(3 * 108 + 50);
  frmEmoticonEditor::Timer1_Timer();
  EXPECT_TRUE(shows(4, 1));
  // The late tick used three steps and left 50 ms over. With 58 more a full 108 is reached, which
  // shows that the rest is carried along and not dropped.
  clock.advance(58);
  frmEmoticonEditor::Timer1_Timer();
  EXPECT_TRUE(shows(5, 1));
  // Six exact steps lead from frame 5 to 11, the last frame of the sheet.
  for (int frame = 6; frame <= 11; ++frame) {
    clock.advance(108);
    frmEmoticonEditor::Timer1_Timer();
    EXPECT_TRUE(shows(frame, 1)) << frame;
  }
  clock.advance(108);
  frmEmoticonEditor::Timer1_Timer();
  EXPECT_TRUE(shows(1, 1));  // frame 0 only before the first step
  // Another picture keeps the frame; a long pause lands where the steps would.
  w.scrlEmoticon.setValue(2);
  // The frame counter does not start again with the new picture, and the cell changes without
  // waiting for a tick.
  EXPECT_TRUE(shows(1, 2));
  clock.advance(108 * 1000);
  frmEmoticonEditor::Timer1_Timer();
  // The round has 11 frames, so 1000 steps leave 1000 % 11 = 10, and from frame 1 that leads to
  // frame 11.
  EXPECT_TRUE(shows(1 + 1000 % 11, 2));
}

// The offset is 32 pixels a picture. Picture 1023 gives 32736, the last that fits 16 signed bits;
// 2047 gives 65504 and needs the wider type.
TEST_F(EmoticonEditor, APictureAbove1023IsPlacedWithoutOverflow) {
  // The bar ends at MaxEmoticons and would hold a picture of 2047 back at a lower limit.
  MaxEmoticons = 3000;
  core::createLimitTables();
  Emoticons[0].Pic = 2047;
  frmEmoticonEditor::Window& w = open(0);
  EXPECT_EQ(w.scrlEmoticon.value(), 2047);
  EXPECT_EQ(w.lblEmoticon.text().toStdString(), "2047");
  EXPECT_EQ(w.picEmoticons.y(), -65504);
}

// Each row pairs what lies in the folder with the extension and key the client is given. The
// extension "BMP" in capitals selects the plain picture; any other spelling in the table, "bmp"
// included, goes through decryption and unpacking.
TEST_F(EmoticonEditor, ASheetThatCannotBeReadLeavesThePreviewEmpty) {
  struct Row {
    const char* what;
    const char* extension;
    const char* key;
    bool packed;    // gfx/emoticons.<extension> written, packed with Key
    bool plainBmp;  // GFX/emoticons.bmp written as a plain picture
    bool shown;
  } rows[] = {
      {"packed sheet", "vyq", Key, true, false, true},
      {"no packed sheet", "vyq", Key, false, true, false},
      {"another key", "vyq", "1234", true, false, false},
      {"no key", "vyq", "", true, false, false},
      {"plain sheet", "BMP", Key, false, true, true},
      {"no plain sheet", "BMP", Key, false, false, false},
      {"lower-case bmp reads the packed file of that name", "bmp", Key, true, false, true},
  };
  // One row of pictures is enough, as the preview starts on picture 0.
  const Bytes bmp = cellSheet(1);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    frmEmoticonEditor::Unload();
    // Removes the previous row's files, so a sheet left over cannot make a missing one look
    // present.
    std::filesystem::remove_all(folder.file("gfx"));
    std::filesystem::create_directories(folder.file("gfx"));
    GfxExtension = r.extension;
    // Packed with Key whatever the row's own key is, so "1234" and the empty key do not fit the
    // file.
    if (r.packed) {
      BitmapUtils packer;
      packer.SetByteData(bmp.data(), static_cast<int32_t>(bmp.size()));
      packer.CompressByteData_ZLib();
      packer.EncryptByteData(Key);
      packer.SaveByteData(folder.file(std::string("gfx/emoticons.") + r.extension).string());
    }
    // Written without compression or encryption, under a lower-case name although the extension
    // asked for is "BMP".
    if (r.plainBmp) {
      std::ofstream f(folder.file("gfx/emoticons.bmp"), std::ios::binary);
      f.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    }
    // Has to be set before opening, which is when the sheet is first read.
    GfxPassword = r.key;
    open(0);
    // Cell (0, 0) is (10, 40, 200), so a shown picture cannot be taken for the black of an empty
    // preview.
    EXPECT_TRUE(allOf(viewport(), r.shown ? cellColour(0, 0) : qRgb(0, 0, 0)));
    // The editor works on without a picture.
    frmEmoticonEditor::form()->scrlEmoticon.setValue(1);
    // Cancel must still end the editor after the bar was moved with no picture to show.
    frmEmoticonEditor::form()->Command1.click();
    EXPECT_FALSE(InEmoticonEditor);
  }
}

}  // namespace
