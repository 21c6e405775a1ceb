// Who owns a window shown beside the main window: the main window's native
// window once it is shown, never one made for it while it is hidden.
#include "platform/window_place.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>
#include <QWindow>

namespace {

TEST(ShowOwned, AMainWindowNeverShownGetsNoNativeWindowAndOwnsOnceShown) {
  QWidget main;
  platform::setMainWindow(&main);
  QDialog owned;
  platform::showOwned(owned);
  EXPECT_TRUE(owned.isVisible());
  ASSERT_NE(owned.windowHandle(), nullptr);
  EXPECT_EQ(owned.windowHandle()->transientParent(), nullptr);
  EXPECT_EQ(main.windowHandle(), nullptr);

  owned.hide();
  main.show();
  platform::showOwned(owned);
  EXPECT_EQ(owned.windowHandle()->transientParent(), main.windowHandle());
  // The main window does not hold it.
  EXPECT_EQ(owned.parentWidget(), nullptr);
  platform::setMainWindow(nullptr);
}

}  // namespace
