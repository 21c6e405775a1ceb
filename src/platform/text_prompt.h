// The modal text prompt: a title, a question and a line to type in. Tests
// answer it through a handler; the window is platform_ui's and comes with
// useMessageBoxWindows().
#pragma once

#include <functional>
#include <string>

namespace platform {

struct TextPromptRequest {
  std::string prompt;
  std::string title;
};

// The typed text (Windows-1250), empty when the prompt was cancelled.
using TextPromptHandler = std::function<std::string(const TextPromptRequest&)>;

std::string textPrompt(const std::string& prompt, const std::string& title);
// A handler that answers every prompt instead of a window; empty restores the window.
void setTextPromptHandler(TextPromptHandler handler);
// How prompts are shown when no handler answers them.
void setTextPromptWindow(TextPromptHandler window);

// Whether a typed text reads as one number: blanks around it, a sign, digits
// with at most one decimal point, and an exponent.
bool isNumeric(const std::string& text);

}  // namespace platform
