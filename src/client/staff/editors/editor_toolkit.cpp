/*
 * Turns editor text into numbers and back, and gives the editor windows their change handlers and
 * closing behaviour. The lenient reading takes whatever number begins the text and falls back to
 * 0, while the strict one takes the whole text or nothing. They expect different decimal
 * separators, a point in the first and a comma in the second, so text from numberText loses its
 * fraction in the lenient reading. The close box ends in onCancel when that is set and otherwise
 * just hides the window.
 */
#include "editors/editor_toolkit.h"

#include <QCloseEvent>
#include <cmath>
#include <cstdio>

#include "core/modTypes.h"
#include "platform/text.h"

namespace editors {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr char NoBreakSpace = '\xA0';  // the digit grouping of the Polish format in Windows-1250

// The digits after "&H" or "&O", blanks skipped, as the 16-bit value when they
// fit in four hexadecimal (six octal) digits and as the 32-bit value otherwise.
double radixNumber(std::string_view digits, int radix) {
  uint64_t value = 0;
  int count = 0;
  for (char c : digits) {
    if (isBlank(c)) continue;
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    // An 8 or 9 ends an octal number here, because d is then not below the radix.
    if (d < 0 || d >= radix) break;
    // The mask keeps the low 32 bits of a longer run of digits and stops the product from
    // overflowing.
    value = (value * radix + d) & 0xFFFFFFFFu;
    ++count;
  }
  // The count includes leading zeros: FFFF gives -1, but 0FFFF has five digits and gives 65535.
  // Six octal digits can exceed 16 bits, so the value is tested too: 177777 gives -1, 200000 gives
  // 65536.
  const bool shortForm = radix == 16 ? count <= 4 : count <= 6 && value <= 0xFFFF;
  if (shortForm) return static_cast<int16_t>(static_cast<uint16_t>(value));
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace

std::string numberText(double value) {
  std::string text = platform::str(value);
  for (char& c : text) {
    if (c == '.') c = ',';
    if (c == 'e') c = 'E';
  }
  return text;
}

double leadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  if (i + 1 < text.size() && text[i] == '&') {
    const char kind = static_cast<char>(platform::upperByte(static_cast<unsigned char>(text[i + 1])));
    if (kind == 'H') return radixNumber(text.substr(i + 2), 16);
    if (kind == 'O') return radixNumber(text.substr(i + 2), 8);
  }
  // Blanks go before the number is read, so "12 3a" reads as 123.
  std::string compact;
  for (char c : text)
    if (!isBlank(c)) compact.push_back(c);
  return platform::val(compact);
}

std::optional<double> strictReading(std::string_view text) {
  const std::string t = platform::trim(text);
  std::string plain;
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain.push_back(t[i++]);
  bool digits = false;
  // A no-break space counts as grouping only after a first digit, and its position is not checked.
  while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || (digits && t[i] == NoBreakSpace))) {
    if (t[i] != NoBreakSpace) plain.push_back(t[i]), digits = true;
    ++i;
  }
  if (i < t.size() && t[i] == ',') {
    plain.push_back('.');
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') plain.push_back(t[i++]), digits = true;
  }
  if (!digits) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    plain.push_back('e');
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain.push_back(t[i++]);
    bool expDigits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') plain.push_back(t[i++]), expDigits = true;
    if (!expDigits) return std::nullopt;
  }
  // Leftover text refuses the whole: "1.5" halts at the point and gives nothing.
  if (i != t.size()) return std::nullopt;
  return platform::strictNumber(plain);
}

double wholeNumber(double value) { return platform::roundHalfEven(value); }

double reRead(double value) { return leadingNumber(numberText(value)); }

std::string fixedLength(std::string_view text, size_t length) { return core::fixedText(text, length); }

std::string plainNumber(long long value) { return std::to_string(value); }

std::string signLedNumber(long long value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

void onChange(QAbstractSlider& control, std::function<void()> handler) {
  // The control is also the context object, so the connection ends with it.
  QObject::connect(&control, &QAbstractSlider::valueChanged, &control, [handler](int) { handler(); });
}

void setShown(QAbstractSlider& control, int value) {
  const int before = control.value();
  control.setValue(value);
  // Comparing with the earlier value also covers clamping: 700 asked of a bar resting at its
  // maximum of 500 changes nothing, yet the handlers run.
  if (control.value() == before) emit control.valueChanged(before);
}

void onChange(QAbstractButton& control, std::function<void()> handler) {
  QObject::connect(&control, &QAbstractButton::toggled, &control, [handler](bool) { handler(); });
}

void onChange(QListWidget& control, std::function<void()> handler) {
  QObject::connect(&control, &QListWidget::currentRowChanged, &control, [handler](int) { handler(); });
}

EditorDialog::EditorDialog(QWidget* parent) : QDialog(parent) {}

void EditorDialog::closeWindow() { hide(); }

// Esc is no key of the editors', so the dialog's own way out goes nowhere.
void EditorDialog::reject() {}

// Hiding sends no close event, so Cancel can call closeWindow from here without re-entering this
// method.
void EditorDialog::closeEvent(QCloseEvent* event) {
  // The close box is the editor's Cancel; Cancel decides whether it closes.
  event->ignore();
  if (onCancel) {
    onCancel();
  } else {
    closeWindow();
  }
}

}  // namespace editors
