// The element editor: its strong and weak choices named by the chosen
// elements, what Ok stores and sends, and its close box working as Cancel.
#include "editors/frmElementEditor.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <functional>
#include <initializer_list>

#include "core/modTypes.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "mainwindow/client_state.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "support/loopback.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;

// Joins the packet's name and fields with NUL. No separator is written while the result is empty,
// so the packet name has to come first.
std::string joined(std::initializer_list<std::string> fields) {
  std::string out;
  for (const std::string& f : fields) out += (out.empty() ? "" : std::string(1, '\0')) + f;
  return out;
}

// Runs the editor on elements 0 to 3, of which 0 to 2 are filled and 3 is left as the server would
// leave one it never sent.
class ElementEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    MaxElements = 3;
    // Makes the tables for the limit set above, so the names can be stored only after it.
    core::createLimitTables();
    Element[0].Name = core::fixedText(platform::cp("Ogień"), 20);
    Element[1].Name = core::fixedText("Woda", 20);
    // Strong against element 1 and weak against element 0, so the two labels name different
    // records.
    Element[2] = ElementRec{core::fixedText("Ziemia", 20), 1, 0};
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return platform::MbOk;
    });
  }
  void TearDown() override {
    platform::setMessageBoxHandler({});
    Socket().close();
    // Clears the network hooks after the socket is closed, so that none set for this test runs in
    // a later one.
    net::clientHooks() = {};
    ResetClientState();
  }
  void connect() {
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    server.clearReceived();
  }
  // Takes the packets received so far, from "save" on, and empties the server's list. Passing 0
  // asks for a check that nothing was sent, and the pump allows time for a stray packet.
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
  // The editor works on EditorIndex - 1, because elements count from 0 while the index counts from
  // 1. Element 2 is therefore opened with index 3.
  static frmElementEditor::Window& open(int32_t n) {
    EditorIndex = n + 1;
    InElementEditor = true;
    editors::openEditorOnRecord(EditorKind::Element);
    EXPECT_NE(frmElementEditor::form(), nullptr);
    return *frmElementEditor::form();
  }
  TestServer server;
  std::vector<std::string> boxes;
};

TEST_F(ElementEditor, OpeningFillsTheNameAndTheChoicesNamedByTheirElements) {
  frmElementEditor::Window& w = open(2);
  EXPECT_EQ(w.txtName.text().toStdString(), "Ziemia");
  // The bars reach up to MaxElements, so element 3 can be chosen although it was never filled.
  EXPECT_EQ(w.scrlStrong.maximum(), 3);
  EXPECT_EQ(w.scrlWeak.maximum(), 3);
  EXPECT_EQ(w.scrlStrong.value(), 1);
  EXPECT_EQ(w.scrlWeak.value(), 0);
  // The bar already held 1: its label names element 1 all the same.
  EXPECT_EQ(w.lblStrong.text(), QStringLiteral("Woda").leftJustified(20));
  // Element 0 is named like any other, all 20 characters.
  EXPECT_EQ(w.lblWeak.text(), QString::fromUtf8("Ogień").leftJustified(20));
  // Moving the bar must rename the label at once, without waiting for Ok.
  w.scrlStrong.setValue(2);
  EXPECT_EQ(w.lblStrong.text(), QStringLiteral("Ziemia").leftJustified(20));
  w.scrlWeak.setValue(3);  // never sent: blank
  EXPECT_EQ(w.lblWeak.text(), QString(20, ' '));
  EXPECT_TRUE(w.isModal());
  EXPECT_TRUE(editors::editorOpen(EditorKind::Element));
}

// With a limit of 0 the table still has element 0, so the bars have a single position and its
// label must still be filled.
TEST_F(ElementEditor, WithNoElementButZeroBothBarsOfferOnlyZero) {
  MaxElements = 0;
  core::createLimitTables();
  Element[0] = ElementRec{core::fixedText("Jedyny", 20), 0, 0};
  frmElementEditor::Window& w = open(0);
  EXPECT_EQ(w.scrlStrong.maximum(), 0);
  EXPECT_EQ(w.scrlWeak.maximum(), 0);
  EXPECT_EQ(w.scrlStrong.value(), 0);
  EXPECT_EQ(w.lblStrong.text(), QStringLiteral("Jedyny").leftJustified(20));
}

// The tables can be made anew while the window is open. Element 3 is opened, then the limit falls
// to 1 and just elements 0 and 1 remain, so Ok has no record to write to.
TEST_F(ElementEditor, OkOnARecordALaterMaxinfoTookAwayRefusesWithAMessageAndSendsNothing) {
  connect();
  frmElementEditor::Window& w = open(3);
  w.txtName.setText(QStringLiteral("Burza"));
  MaxElements = 1;
  core::createLimitTables();  // as a later "maxinfo" makes the tables anew
  QTest::mouseClick(&w.cmdOk, Qt::LeftButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Element 3"), std::string::npos) << boxes[0];
  // The window stays open after the refusal, so the typed text is not lost.
  EXPECT_EQ(frmElementEditor::form(), &w);
  EXPECT_EQ(Element.size(), 2u);
  // Ok must not have touched the new table, neither by growing it nor by filling a record.
  EXPECT_EQ(Element.made(), 0u);
  EXPECT_EQ(sent(0), std::vector<std::string>{});
  // Cancel has to work even though the edited record is gone.
  w.Command1.click();
  EXPECT_EQ(frmElementEditor::form(), nullptr);
}

// Stored names are padded to 20 characters and sent names are trimmed. " Woda " is stored as "
// Woda" with 15 blanks behind it, 20 in all, and sent as "Woda".
TEST_F(ElementEditor, OkStoresTheNameFittedToTwentyAndSendsItTrimmed) {
  connect();
  // What is typed and chosen, the name expected in the record, and the packet expected at the
  // server.
  struct Row {
    const char* what;
    std::string typed;
    int strong, weak;
    std::string stored;
    std::string packet;
  } rows[] = {
      {"fifteen characters", "abcdefghijklmno", 1, 2, "abcdefghijklmno     ",
       joined({"saveelement", "1", "abcdefghijklmno", "1", "2"})},
      {"strong and weak against itself", " Woda ", 1, 1, " Woda" + std::string(15, ' '),
       joined({"saveelement", "1", "Woda", "1", "1"})},
      {"element zero chosen", platform::cp("Lód"), 0, 0, core::fixedText(platform::cp("Lód"), 20),
       joined({"saveelement", "1", platform::cp("Lód"), "0", "0"})},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Each row edits element 1 again, so the checks below always see the latest Ok.
    frmElementEditor::Window& w = open(1);
    w.txtName.setText(platform::toUnicode(r.typed));
    w.scrlStrong.setValue(r.strong);
    w.scrlWeak.setValue(r.weak);
    QTest::mouseClick(&w.cmdOk, Qt::LeftButton);
    EXPECT_EQ(Element[1].Name, r.stored);
    EXPECT_EQ(Element[1].Strong, r.strong);
    EXPECT_EQ(Element[1].Weak, r.weak);
    EXPECT_EQ(sent(1), std::vector<std::string>{r.packet});
    EXPECT_FALSE(InElementEditor);
    EXPECT_EQ(frmElementEditor::form(), nullptr);
  }
}

TEST_F(ElementEditor, TheCloseBoxAndCancelEachClearTheFlagAndStoreNothingAndEscDoesNot) {
  connect();
  // Three ways out of the window. The second presses Esc first and must find the editor untouched
  // before the close box ends it.
  const std::function<void(frmElementEditor::Window&)> ways[] = {
      [](frmElementEditor::Window& w) { w.close(); },
      [](frmElementEditor::Window& w) {
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(InElementEditor);
        EXPECT_EQ(frmElementEditor::form(), &w);
        w.close();
      },
      [](frmElementEditor::Window& w) { w.Command1.click(); },
  };
  for (const auto& closeIt : ways) {
    frmElementEditor::Window& w = open(2);
    w.txtName.setText(QStringLiteral("Inna"));
    w.scrlStrong.setValue(3);
    // The window is gone after this call, so what follows looks at the record and the flags, not
    // at w.
    closeIt(w);
    EXPECT_FALSE(InElementEditor);
    EXPECT_EQ(frmElementEditor::form(), nullptr);
    EXPECT_FALSE(editors::editorOpen(EditorKind::Element));
    EXPECT_EQ(Element[2].Name, core::fixedText("Ziemia", 20));
    // The bar was moved to 3, but the record keeps the 1 it was given in SetUp.
    EXPECT_EQ(Element[2].Strong, 1);
  }
  // Asked once after the three ways, so a packet from any of them would show here.
  EXPECT_EQ(sent(0), std::vector<std::string>{});
}

}  // namespace
