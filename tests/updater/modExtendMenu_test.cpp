/*
 * Checks the extra entry the updater puts into a window's menu and the hook that makes it work.
 * AddSystemMenuItem places the entry, but choosing it opens the web site only while HookSystemMenu
 * is in force. The fixture's shell handler records each address instead of opening it.
 */
#include "updater/modExtendMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/shell.h"
#include "platform/window_menu.h"
#include "tarvolis_settings.h"

namespace {

class SystemMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setShellOpenHandler([this](const std::string& target) {
      opened.push_back(target);
      return false;  // the shell fails; the window must not care
    });
    // Six entries, so that position 5 lies before the last one: the new entry goes in ahead of
    // "entry 5" and makes seven.
    for (int i = 0; i < 6; ++i) window.addAction(new QAction(QString("entry %1").arg(i), &window));
    window.show();
  }
  void TearDown() override {
    UnhookSystemMenu(&window);
    // The handler holds a pointer to this fixture and is kept outside it, so it must be gone
    // before the fixture is.
    platform::setShellOpenHandler({});
  }

  QAction* entry() const {
    for (QAction* a : window.actions())
      if (a->text() == "Tarvolis") return a;
    return nullptr;
  }

  QWidget window;
  std::vector<std::string> opened;
};

TEST_F(SystemMenuTest, EntryStandsAtItsPositionAndOpensTheSiteOncePerChoice) {
  ASSERT_TRUE(AddSystemMenuItem(platform::cp("Tarvolis"), &window, 5, 1));
  HookSystemMenu(&window);
  ASSERT_EQ(window.actions().size(), 7);
  EXPECT_EQ(window.actions()[5], entry());
  EXPECT_FALSE(entry()->isSeparator());
  EXPECT_EQ(window.contextMenuPolicy(), Qt::ActionsContextMenu);
  const QPoint where = window.pos();
  // Two choices must give exactly two openings, even though the handler reports failure each time.
  entry()->trigger();
  entry()->trigger();
  EXPECT_EQ(opened, (std::vector<std::string>{settings::WebSite, settings::WebSite}));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.pos(), where);
}

TEST_F(SystemMenuTest, OtherCommandsAndEventsPassUntouched) {
  AddSystemMenuItem("Tarvolis", &window, 5, 1);
  HookSystemMenu(&window);
  // A command that is not the entry's own must not open the site, and the window must still close
  // normally afterwards.
  platform::SystemCommandEvent other(0xF060);
  QCoreApplication::sendEvent(&window, &other);
  EXPECT_TRUE(opened.empty());
  window.close();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SystemMenuTest, WithoutTheHookTheEntryDoesNothing) {
  UnhookSystemMenu(&window);  // none installed: nothing happens
  EXPECT_FALSE(IsSystemMenuHooked());
  AddSystemMenuItem("Tarvolis", &window, 5, 1);
  HookSystemMenu(&window);
  UnhookSystemMenu(&window);
  EXPECT_FALSE(IsSystemMenuHooked());
  // Unhooking leaves the entry in the menu, so it can still be chosen but opens nothing.
  entry()->trigger();
  EXPECT_TRUE(opened.empty());
}

TEST_F(SystemMenuTest, PositionsAndKinds) {
  EXPECT_TRUE(AddSystemMenuItem("Tarvolis", nullptr, 5, 1));  // no window, no menu: still true
  // The last argument picks the kind: 0 gives a separator, 1 an entry with text.
  ASSERT_TRUE(AddSystemMenuItem("", &window, 0, 0));
  EXPECT_TRUE(window.actions()[0]->isSeparator());
  // A position past the end, here 99, appends the entry.
  ASSERT_TRUE(AddSystemMenuItem("Tarvolis", &window, 99, 1));
  EXPECT_EQ(window.actions().back(), entry());
}

}  // namespace
