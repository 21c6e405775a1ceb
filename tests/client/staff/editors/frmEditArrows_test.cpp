// The arrow editor: the 0 -> 1 defaults written into the record, the picture
// shown from the arrow sheet, and what Ok stores and sends.
#include "editors/frmEditArrows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QtTest/QTest>
#include <filesystem>
#include <initializer_list>

#include "core/modTypes.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "mainwindow/client_state.h"
#include "platform/codepage.h"
#include "support/loopback.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;

// Builds the expected packet body with a NUL between fields. An empty field in the middle keeps
// its place: {"a", "", "b"} gives a, NUL, NUL, b.
std::string joined(std::initializer_list<std::string> fields) {
  std::string out;
  for (const std::string& f : fields) out += (out.empty() ? "" : std::string(1, '\0')) + f;
  return out;
}

// Gives each of the 101 rows its own colour without leaving 0 to 255: row 0 is (0, 255, 77) and
// row 100 is (200, 55, 77). None is black, which stands for an empty preview.
QRgb rowColour(int row) { return qRgb(row * 2, 255 - row * 2, 77); }

// Opens the arrow editor on chosen records, with a temporary folder for the picture sheet and a
// loopback server for the tests that look at packets.
class ArrowEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    // The arrow table is cleared here and again in TearDown, so no record passes from one test to
    // the next.
    for (ArrowRec& a : Arrow) a = ArrowRec{};
    GfxExtension = "vyq";
  }
  void TearDown() override {
    Socket().close();
    ResetClientState();
    for (ArrowRec& a : Arrow) a = ArrowRec{};
  }
  void connect() {
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    // Drops whatever the connection itself sent, so that sent() sees the editor's packets alone.
    server.clearReceived();
  }
  // Returns the packets received since the last call, each cut to start at "save". With 0 expected
  // there is nothing to wait for, but the short pump still gives an unwanted packet time to show
  // up. A packet without "save" makes substr throw.
  std::vector<std::string> sent(size_t expected) {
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
  // The unpacked sheet: one coloured 32 x 32 cell per picture, 0 to 100.
  void writeSheet() {
    QImage sheet(32, 32 * 101, QImage::Format_RGB32);
    for (int row = 0; row <= 100; ++row)
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) sheet.setPixel(x, row * 32 + y, rowColour(row));
    std::filesystem::create_directories(folder.file("GFXDecrypt"));
    ASSERT_TRUE(sheet.save(QString::fromStdString(folder.file("GFXDecrypt/Arrows.png").string())));
  }
  // Puts the editor on record n the way the client does: index and flag first, then the window,
  // which is filled from the record.
  static frmEditArrows::Window& open(int32_t n) {
    EditorIndex = n;
    InArrowEditor = true;
    editors::openEditorOnRecord(EditorKind::Arrow);
    EXPECT_NE(frmEditArrows::form(), nullptr);
    return *frmEditArrows::form();
  }
  static bool viewportIs(QRgb colour) {
    const QImage seen = frmEditArrows::form()->picEmoticon.grab().toImage();
    for (int y = 0; y < seen.height(); ++y)
      for (int x = 0; x < seen.width(); ++x)
        if (seen.pixel(x, y) != colour) return false;
    // Comparing the size last also turns down an empty grab, for which the loops above never run.
    return seen.size() == QSize(32, 32);
  }
  testsupport::TempProgramFolder folder;
  TestServer server;
};

TEST_F(ArrowEditor, OpeningReplacesAZeroPictureRangeOrAmountByOneInTheRecordItself) {
  // The record before opening, then the three values expected both in the bars and in the record.
  // In the second row only the range is 0, so picture 3 and amount 7 must survive.
  struct Row {
    ArrowRec stored;
    int32_t pic;
    uint8_t range;
    int32_t amount;
  } rows[] = {
      {ArrowRec{"", 0, 0, 0}, 1, 1, 1},
      {ArrowRec{platform::cp("Strzała"), 3, 0, 7}, 3, 1, 7},
      {ArrowRec{platform::cp(" Bełt "), 0, 30, 0}, 1, 30, 1},
      {ArrowRec{"x", 100, 12, 500}, 100, 12, 500},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(platform::toUtf8(r.stored.Name));
    // The same slot is used for each row, so its neighbours 4 and 6 can be checked at the end.
    Arrow[5] = r.stored;
    frmEditArrows::Window& w = open(5);
    // The bar's end matches the last picture of the sheet, number 100.
    EXPECT_EQ(w.scrlArrow.maximum(), 100);
    EXPECT_EQ(w.scrlArrow.value(), r.pic);
    EXPECT_EQ(w.scrlRange.value(), r.range);
    EXPECT_EQ(w.scrlAmount.value(), r.amount);
    EXPECT_EQ(w.txtName.text(), platform::toUnicode(r.stored.Name));  // as stored, blanks too
    EXPECT_TRUE(w.isModal());
    EXPECT_TRUE(w.isVisible());
    w.Command1.click();  // the defaults stay after Cancel
    EXPECT_EQ(frmEditArrows::form(), nullptr);
    EXPECT_FALSE(InArrowEditor);
    EXPECT_EQ(Arrow[5].Pic, r.pic);
    EXPECT_EQ(Arrow[5].Range, r.range);
    EXPECT_EQ(Arrow[5].Amount, r.amount);
    EXPECT_EQ(Arrow[5].Name, r.stored.Name);
  }
  // The other arrows are left alone.
  EXPECT_EQ(Arrow[4].Pic, 0);
  EXPECT_EQ(Arrow[6].Range, 0);
}

TEST_F(ArrowEditor, ThePictureBarNamesTheNumberAndShowsItsCellOfTheSheet) {
  // Written before opening, because the window already shows the record's cell when it appears.
  writeSheet();
  Arrow[2] = ArrowRec{"", 4, 5, 6};
  frmEditArrows::Window& w = open(2);
  EXPECT_EQ(w.lblArrow.text().toStdString(), "Arrow: 4");
  EXPECT_TRUE(viewportIs(rowColour(4)));
  w.scrlArrow.setValue(7);
  EXPECT_EQ(w.lblArrow.text().toStdString(), "Arrow: 7");
  // The whole sheet is moved up behind a 32-pixel viewport: picture 7 starts at 7 * 32 = 224.
  EXPECT_EQ(w.picArrows.y(), -224);
  EXPECT_TRUE(viewportIs(rowColour(7)));
  w.scrlRange.setValue(30);
  EXPECT_EQ(w.lblRange.text().toStdString(), "Range: 30");
  w.scrlAmount.setValue(499);
  EXPECT_EQ(w.lblAmount.text().toStdString(), "Amount: 499");
  // The sheet is read anew on each change: once gone, the preview is empty.
  std::filesystem::remove(folder.file("GFXDecrypt/Arrows.png"));
  w.scrlArrow.setValue(8);
  EXPECT_EQ(w.lblArrow.text().toStdString(), "Arrow: 8");
  EXPECT_TRUE(viewportIs(qRgb(0, 0, 0)));
}

// Setting a bar to the value it already holds reports no change, so an editor that relied on the
// change handlers alone would leave labels and picture unfilled here.
TEST_F(ArrowEditor, ValuesEqualToTheBarsStartShowTheirLabelsAndCellToo) {
  writeSheet();
  Arrow[3] = ArrowRec{"", 1, 1, 1};  // what every bar holds when the window is made
  frmEditArrows::Window& w = open(3);
  EXPECT_EQ(w.lblArrow.text().toStdString(), "Arrow: 1");
  EXPECT_EQ(w.lblRange.text().toStdString(), "Range: 1");
  EXPECT_EQ(w.lblAmount.text().toStdString(), "Amount: 1");
  EXPECT_EQ(w.picArrows.y(), -32);
  EXPECT_TRUE(viewportIs(rowColour(1)));
}

// The two forms of the name differ: "  Bełt  " is stored with its blanks but sent as "Bełt". An
// empty name still takes its field in the packet.
TEST_F(ArrowEditor, OkStoresTheWindowAndSendsTheNameWithoutItsBlanks) {
  connect();
  struct Row {
    const char* typed;
    int pic, range, amount;
    std::string packet;
  } rows[] = {
      {"  Bełt  ", 7, 30, 500, joined({"savearrow", "9", platform::cp("Bełt"), "7", "30", "500"})},
      {"", 1, 1, 1, joined({"savearrow", "9", "", "1", "1", "1"})},
  };
  for (const Row& r : rows) {
    frmEditArrows::Window& w = open(9);
    w.txtName.setText(QString::fromUtf8(r.typed));
    w.scrlArrow.setValue(r.pic);
    w.scrlRange.setValue(r.range);
    w.scrlAmount.setValue(r.amount);
    QTest::mouseClick(&w.cmdOk, Qt::LeftButton);
    // The record takes the name in the program's code page, not in UTF-8, so the typed text is
    // converted before comparing.
    EXPECT_EQ(Arrow[9].Name, platform::cp(r.typed));
    EXPECT_EQ(Arrow[9].Pic, r.pic);
    EXPECT_EQ(Arrow[9].Range, r.range);
    EXPECT_EQ(Arrow[9].Amount, r.amount);
    EXPECT_EQ(sent(1), std::vector<std::string>{r.packet});
    EXPECT_FALSE(InArrowEditor);
    // Ok unloads the window, so the reference w must not be used from here on.
    EXPECT_EQ(frmEditArrows::form(), nullptr);
    EXPECT_FALSE(editors::editorOpen(EditorKind::Arrow));
  }
}

// After Esc the same window must still be open with its flag up, and the typed values must have
// reached neither the record nor the server.
TEST_F(ArrowEditor, EscIsNoCancel) {
  connect();
  Arrow[1] = ArrowRec{"a", 2, 3, 4};
  frmEditArrows::Window& w = open(1);
  w.txtName.setText(QStringLiteral("b"));
  w.scrlArrow.setValue(9);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(frmEditArrows::form(), &w);
  EXPECT_TRUE(InArrowEditor);
  EXPECT_EQ(Arrow[1].Name, "a");
  EXPECT_EQ(Arrow[1].Pic, 2);
  EXPECT_EQ(sent(0), std::vector<std::string>{});
}

}  // namespace
