// What the content editors share beyond their state: the number readings and
// writings of their text boxes and labels, fixed-length texts, and the window
// base whose close box runs the editor's Cancel.
#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QDialog>
#include <QListWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace editors {

// The number in the Polish number format: "-" when negative, the digits, a
// decimal comma and the fraction only when there is one (15 significant
// digits, no grouping).
std::string numberText(double value);
// The leading-number reading: blanks, tabs and line feeds skipped wherever
// they stand, a decimal number up to the first other character, or a number
// after "&H" (hexadecimal) or "&O" (octal); 0 when there is none. Only "."
// is a decimal separator here.
double leadingNumber(std::string_view text);
// The strict reading: the whole text, blanks around it allowed, must be a
// number in the Polish format (decimal comma, digit groups apart by a
// no-break space); nothing otherwise.
std::optional<double> strictReading(std::string_view text);
// Nearest whole number, a half to the even neighbour.
double wholeNumber(double value);
// Write-and-read-back: the number text read again by its leading number,
// which stops at the decimal comma and so keeps the integer part.
double reRead(double value);
// Cut or blank-padded to exactly `length` characters.
std::string fixedLength(std::string_view text, size_t length);
// Plain label form ("-5", "5") and sign-led form ("-5", " 5").
std::string plainNumber(long long value);
std::string signLedNumber(long long value);

// A change handler runs for the user's change and for a value set in code
// alike; setting the value a control already holds runs nothing.
void onChange(QAbstractSlider& control, std::function<void()> handler);
void onChange(QAbstractButton& control, std::function<void()> handler);
void onChange(QListWidget& control, std::function<void()> handler);
// A load's setting of a bar: the value set, and the change handlers run even
// when the bar already held it, so that its label and preview show the value.
void setShown(QAbstractSlider& control, int value);

// An editor window: the close box runs its Cancel, which closes it through
// closeWindow(); Esc does nothing.
class EditorDialog : public QDialog {
 public:
  explicit EditorDialog(QWidget* parent = nullptr);
  // What Cancel does; it ends by calling closeWindow().
  std::function<void()> onCancel;
  // Hides the window without running Cancel again.
  void closeWindow();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace editors
