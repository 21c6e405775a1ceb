/*
 * Answers a text prompt through one of two stored callbacks, and tells whether a text is one whole
 * number form. A prompt goes to the handler if one is set, otherwise to the window; with neither,
 * it logs a warning and returns empty text, which callers read as cancelled. Both callbacks are
 * shared by the whole process.
 */
#include "platform/text_prompt.h"

#include <QDebug>

#include <cctype>

#include "platform/codepage.h"

namespace platform {
namespace {

// Being a function-local static, it is built on first use, so a setter may run during static
// initialisation.
TextPromptHandler& handler() {
  static TextPromptHandler h;
  return h;
}

TextPromptHandler& window() {
  static TextPromptHandler w;
  return w;
}

}  // namespace

std::string textPrompt(const std::string& prompt, const std::string& title) {
  const TextPromptRequest request{prompt, title};
  if (handler()) return handler()(request);
  if (window()) return window()(request);
  qWarning().noquote() << "text prompt without a window:" << toUnicode(title) << "-" << toUnicode(prompt);
  return {};
}

void setTextPromptHandler(TextPromptHandler h) { handler() = std::move(h); }

void setTextPromptWindow(TextPromptHandler w) { window() = std::move(w); }

bool isNumeric(const std::string& text) {
  size_t i = 0, n = text.size();
  const auto blank = [&](size_t k) { return text[k] == ' ' || text[k] == '\t'; };
  while (i < n && blank(i)) ++i;
  while (n > i && blank(n - 1)) --n;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  bool point = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // "5." and ".5" pass, a lone "." does not.
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponent = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  // "1.2.3" stops at its second point and fails here.
  return i == n;
}

}  // namespace platform
