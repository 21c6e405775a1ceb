/*
 * Checks that both the waiting and the asynchronous message box cut their text to 1024 characters,
 * by installing a handler that records the text and answers in place of a window.
 */
#include "platform/msgbox.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, EveryBoxShowsAtMostTheFirst1024Characters) {
  std::vector<std::string> seen;
  platform::setMessageBoxHandler([&](const platform::MessageBoxRequest& r) {
    seen.push_back(r.text);
    return static_cast<int>(platform::MbOk);
  });
  std::string text(1500, 'a');
  // Index 1023 is the last character kept, so a cut one place too early loses the 'z'.
  text[1023] = 'z';
  platform::messageBox(text, "t");
  platform::messageBoxAsync(text, "t", platform::MbOkOnly);
  platform::messageBox(text.substr(0, 10), "t");
  // The handler refers to the local list, so it must be removed before the test returns.
  platform::setMessageBoxHandler({});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], text.substr(0, 1024));
  EXPECT_EQ(seen[1], text.substr(0, 1024));
  EXPECT_EQ(seen[2], std::string(10, 'a'));
}

}  // namespace
