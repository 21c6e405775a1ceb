/*
 * Clicks through the menu screens and checks the status text, the packets and the flags that
 * follow. A test shows a screen, fills in captions and values, presses an entry by number or by
 * coordinates, then reads MenuStatusText and sent(). A change of screen takes two steps in order,
 * SetMenuScreen and then updateMenuElementRange, so that presses are matched against the new
 * screen's elements. Passwords live in variables of their own beside the captions, so tests set
 * them separately. All of this is global state that the fixture sets up again for each test.
 */
#include "mainwindow/menu_clicks.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>

#include "mainwindow/menu_fixture.h"

#include "platform/shell.h"
#include "support/temp_folder.h"
#include "tarvolis_settings.h"

namespace {

using namespace menutest;

class MenuClicks : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The layout comes first, as the screen and its element range refer to the elements it fills
    // in.
    InitMenuLayout();
    SetMenuScreen("Menu_Begin");
    game::updateMenuElementRange();
  }
  void onScreen(const char* screen) {
    SetMenuScreen(screen);
    game::updateMenuElementRange();
  }
  // Writes the caption directly, without any key events, so nothing that typing would update
  // alongside it changes.
  void type(int element, const std::string& text) { GuiElement[static_cast<size_t>(element)].Caption = text; }
};

TEST_F(MenuClicks, ElementsAndLinksAreHitOnlyStrictlyInsideTheirBounds) {
  // "Zaloguj" lies from (400, 390) to (650, 415) once the layout's offsets are added.
  struct Row {
    float x, y;
    bool hit;
  } rows[] = {
      {400.5f, 391, true}, {401, 414, true},  {649.9f, 402, true}, {400, 402, false},
      {650, 402, false},   {500, 390, false}, {500, 415, false},   {399, 402, false},
  };
  for (const Row& r : rows) {
    // Given the focus before each press, hit or miss, to show that even a press beside every entry
    // takes it away.
    GuiElement[1].Focused = true;
    frmHalcyra::Form_MouseDown(1, 0, r.x, r.y);
    EXPECT_EQ(GuiElement[3].Focused, r.hit) << r.x << "," << r.y;
    EXPECT_FALSE(GuiElement[1].Focused);  // every entry of the screen loses the focus first
  }
  struct Link {
    float x, y;
    bool opens;
  } links[] = {{400.5f, 430, true}, {499, 444, true}, {400, 430, false}, {450, 445, false}};
  for (const Link& l : links) {
    // A link that was hit in the row before has left this screen, so each row has to come back to
    // it first.
    onScreen("Menu_Begin");
    frmHalcyra::Form_MouseDown(1, 0, l.x, l.y);
    EXPECT_EQ(OnMenuCreateAcc, l.opens) << l.x << "," << l.y;
  }
}

TEST_F(MenuClicks, TheRulesLinkOpensTheRulesPageAndClearsItsHover) {
  std::vector<std::string> opened;
  // The handler records the page and reports success, so no browser is started.
  platform::setShellOpenHandler([&](const std::string& target) {
    opened.push_back(target);
    return true;
  });
  onScreen("Menu_CreateAcc");
  RulesLinkHover = true;
  // x = 450 lies on the link's edge and must not open the page; the single entry expected in
  // `opened` proves that only the second press did.
  frmHalcyra::Form_MouseDown(1, 0, 450, 380);  // on the border
  frmHalcyra::Form_MouseDown(1, 0, 500, 380);
  // Removed before the test ends, because the handler holds a reference to the local `opened`.
  platform::setShellOpenHandler({});
  EXPECT_EQ(opened, (Strings{settings::RulesPage}));
  EXPECT_FALSE(RulesLinkHover);
}

TEST_F(MenuClicks, ALoginIsRefusedForShortNamesOrPasswordsAndSentOtherwise) {
  connect();
  // Three characters are the least that passes: "ab" fails on the name, "se" on the password, and
  // "abc" with "sec" is sent.
  struct Row {
    const char* name;
    const char* password;
    const char* status;  // empty: sent
  } rows[] = {
      {"ab", "secret", "Twoja nazwa użytkownika musi mieć co najmniej trzy znaki."},
      {"abc", "se", "Hasło musi mieć co najmniej trzy znaki."},
      {"abc", "sec", ""},
  };
  for (const Row& r : rows) {
    // Each row starts with no request pending, so an earlier one can't affect its outcome.
    ClearMenuRequests();
    type(1, r.name);
    SavedPassword = r.password;
    press(3);
    // Read once into a variable, since reading empties the list.
    const Strings packets = sent();
    EXPECT_EQ(MenuStatusText, platform::cp(r.status)) << r.name;
    if (*r.status)
      EXPECT_TRUE(packets.empty()) << r.name;
    else
      EXPECT_EQ(packets, (Strings{"acclogin|abc|sec|1|0|0|343|"}));
  }
}

TEST_F(MenuClicks, TheRememberOptionStoresTheLoginEvenBeforeTheGameLimitsArrive) {
  testsupport::TempProgramFolder folder;
  std::filesystem::create_directories(folder.file("Data"));
  // The key the password is sealed with lives in a home of the test's own.
  const std::filesystem::path home = testsupport::makeTempFolder("home");
  // The environment belongs to the whole process, so both values are saved here and put back at
  // the end. They must point at the temporary home before the press, which is when the password is
  // sealed.
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QByteArray::fromStdString(home.string()));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / "config").string()));
  SavePasswordOn = true;
  type(1, "Gracz");
  SavedPassword = "tajne";
  press(3);  // MaxInfoReceived is false: no message, no request
  EXPECT_EQ(MenuStatusText, "");
  EXPECT_EQ(IniRead("CONFIG", "Account", ConfigFile()), "Gracz");
  // Emptied first, so the password found afterwards can only have come from the stored copy.
  SavedPassword.clear();
  LoadSavedPassword();
  EXPECT_EQ(SavedPassword, "tajne");
  qputenv("HOME", oldHome);
  qputenv("XDG_CONFIG_HOME", oldConfig);
  std::filesystem::remove_all(home);
}

TEST_F(MenuClicks, TheRememberBoxTogglesTheOptionAndWritesIt) {
  testsupport::TempProgramFolder folder;
  SavePasswordOn = true;
  press(4);
  EXPECT_FALSE(SavePasswordOn);
  // Read right after the press: the option has to reach the file at the toggle, not later.
  EXPECT_EQ(IniRead("CONFIG", "SavePassword", ConfigFile()), "0");
  press(4);
  EXPECT_TRUE(SavePasswordOn);
  EXPECT_EQ(IniRead("CONFIG", "SavePassword", ConfigFile()), "1");
}

TEST_F(MenuClicks, TheNameIsCheckedBeforeTheServerIsAsked) {
  connect();
  // The rows fail at different steps. "ab" is too short as typed; "  ab  " has six characters but
  // only two once trimmed, and gets another message. The control character \x01 is the one case
  // that also empties the field. "Ala ma" fails on its inner blank, while the outer blanks of "
  // Ala7 " are trimmed and "Ala7" is sent.
  struct Row {
    std::string caption;
    const char* status;
    bool sent;
    bool emptied;
  } rows[] = {
      {"ab", "Proszę wprowadzić minimum 3 znaki.", false, false},
      {"  ab  ", "Nazwa postaci musi mieć co najmniej trzy znaki!", false, false},
      {"Ala\x01kot", "Nie możesz korzystać z dużych znaków ASCII w nazwie postaci. Proszę spróbować ponownie.", false,
       true},
      {"Ala ma", "Twoja nazwa może zawierać tylko znaki alfanumeryczne!", false, false},
      {" Ala7 ", "", true, false},
  };
  for (const Row& r : rows) {
    onScreen("Menu_CreateChar");
    // The name field and its button are laid out by hand again for each row, which also restores a
    // caption the row before has emptied.
    game::setElement(32, r.caption, 460, 380, 680, 405);
    game::setElement(34, "Dalej", 570, 410, 680, 435);
    ClearMenuRequests();
    press(34);
    EXPECT_EQ(MenuStatusText, platform::cp(r.status)) << r.caption;
    EXPECT_EQ(sent(), r.sent ? Strings{"checkname|Ala7"} : Strings{}) << r.caption;
    EXPECT_EQ(GuiElement[32].Caption.empty(), r.emptied) << r.caption;
  }
}

TEST_F(MenuClicks, TheCharacterListUsesDeletesAndCreatesInItsSlots) {
  connect();
  onScreen("Menu_SelectChar");
  // Element 11 is the first slot, 21 its delete button and 12 the second, empty slot; the packets
  // and ChosenSlot count the slots from 1.
  game::setElement(11, "Wojo (poziom: 3) - Wojownik", 310, 170, 680, 195);
  game::setElement(21, "X", 680, 170, 710, 195);
  game::setElement(12, "Pusty slot", 310, 200, 710, 225);

  int answer = platform::MbNo;
  std::string asked;
  // `answer` is captured by reference, so assigning it between two presses changes the reply
  // without a new handler.
  platform::setMessageBoxHandler([&](const platform::MessageBoxRequest& r) {
    asked = r.text;
    return answer;
  });
  press(21);
  EXPECT_EQ(asked, platform::cp("Czy na pewno chcesz usunąć tę postać?"));
  EXPECT_TRUE(sent().empty());
  answer = platform::MbYes;
  press(21);
  EXPECT_EQ(sent(), Strings{"delchar|1"});
  EXPECT_EQ(MenuStatusText, platform::cp("Połączony! Usuwanie postaci..."));

  press(12);
  EXPECT_EQ(sent(), Strings{"getclasses"});
  EXPECT_EQ(ChosenSlot, 2);
  EXPECT_TRUE(MenuRunning);

  // Using a character comes last because it ends the menus, and the presses before it need them
  // running.
  press(11);
  EXPECT_EQ(sent(), Strings{"usechar|1"});
  EXPECT_FALSE(MenuRunning);
  EXPECT_FALSE(OnMenuSelectChar);
  EXPECT_EQ(MenuPanelTarget, 0);
}

TEST_F(MenuClicks, BackOnTheCharacterListClosesTheConnection) {
  connect();
  onScreen("Menu_SelectChar");
  press(31);
  EXPECT_TRUE(OnMenuBegin);
  EXPECT_FALSE(IsConnected());
}

TEST_F(MenuClicks, DoneWithoutANameSendsNothingAndGoesBackToTheOrigins) {
  connect();
  onScreen("Menu_CreateChar5");
  // Three blanks count as no name, although the caption is not empty.
  type(32, "   ");
  press(129);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(OnMenuCreateChar2);
}

TEST_F(MenuClicks, TwoDifferentNewPasswordsClearBothFieldsAndSendNothing) {
  connect();
  onScreen("Menu_CreateAcc");
  type(151, "konto");
  // The real passwords go into the variables while the captions hold only one mask character per
  // letter. "abc" and "abd" look the same on screen, so the difference can be found only in the
  // variables.
  NewAccountPassword = "abc";
  type(152, "\x95\x95\x95");
  NewAccountPassword2 = "abd";
  type(153, "\x95\x95\x95");
  press(155);
  EXPECT_EQ(MenuStatusText, platform::cp("Niepoprawnie wpisane hasło. Wprowadź hasło ponownie"));
  // The four strings are joined, so the result is empty only if every one of them is.
  EXPECT_EQ(NewAccountPassword + NewAccountPassword2 + GuiElement[152].Caption + GuiElement[153].Caption, "");
  EXPECT_TRUE(sent().empty());
  // The captions of both password fields are still empty here and the request goes out all the
  // same, so it is built from the variables. The account name typed for the first try was kept.
  NewAccountPassword = NewAccountPassword2 = "abc";
  type(154, "a@b.pl");
  press(155);
  EXPECT_EQ(sent(), Strings{"newaccount|konto|abc|a@b.pl"});
}

}  // namespace
