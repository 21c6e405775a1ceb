// What every window of the three programs follows, set once at start by
// useFormRules():
// - Enter, Return and Esc do nothing a window does not ask for: no push
//   button is a default or auto-default button, a dialog's Esc does not
//   reject it and Enter presses no button; an editable combo box neither
//   takes its typed text as a new line nor reports a choice on Enter.
//   A window whose own design reacts to these keys handles them in its key
//   events; the standard boxes (message boxes, text prompts) keep their own
//   Enter and Esc.
// - The faces the forms name are drawn in the installed faces of the stand-in
//   table (font_faces.h), and a control without a font of its own has the
//   forms' default, MS Sans Serif 8.25 points.
// - Qt's own texts (the standard buttons "Tak", "Nie", "Anuluj", "OK", the
//   text fields' menus) are in Polish.
#pragma once

class QFont;
class QWidget;

namespace platform {

// Idempotent; the QApplication must exist.
void useFormRules();
// A standard box (message box, text prompt, file or progress dialog), which
// keeps its default button and its Esc.
bool isStandardBox(const QWidget& window);
// The font with the narrower stand-in face of its family, for a caption that
// must fit a control of a fixed size; unchanged when there is none.
QFont narrowFont(const QFont& font);
// The forms' point sizes, taken to whole pixels on the 96 dpi screen they were designed on.
QFont designFont(const char* face, double points, bool bold = false);

}  // namespace platform
