// The text prompt's answers and the numeric test of what was typed.
#include <gtest/gtest.h>

#include "platform/text_prompt.h"

namespace {

// Blanks around a number are let through, but one inside it is not, and an exponent needs digits:
// "1e3" counts and "1e" does not.
TEST(TextPrompt, WhatCountsAsANumber) {
  const struct {
    const char* text;
    bool numeric;
  } rows[] = {{"12", true},   {" 12 ", true}, {"-3", true},  {"+4.5", true}, {".5", true},   {"1e3", true},
              {"", false},    {" ", false},   {"12a", false}, {"a12", false}, {"1.2.3", false}, {"1e", false},
              {"-", false},   {".", false},   {"1 2", false}};
  for (const auto& r : rows) EXPECT_EQ(platform::isNumeric(r.text), r.numeric) << '"' << r.text << '"';
}

TEST(TextPrompt, AHandlerAnswersAndWithoutOneThePromptIsEmpty) {
  platform::setTextPromptWindow({});
  EXPECT_EQ(platform::textPrompt("Ile?", "Tytuł"), "");
  std::string asked;
  // The handler writes to the local string by reference, so it has to be taken out again before
  // this test returns, which the last line does.
  platform::setTextPromptHandler([&](const platform::TextPromptRequest& r) {
    asked = r.title + "|" + r.prompt;
    return std::string("7");
  });
  EXPECT_EQ(platform::textPrompt("Ile?", "Deposit"), "7");
  EXPECT_EQ(asked, "Deposit|Ile?");
  platform::setTextPromptHandler({});
}

}  // namespace
