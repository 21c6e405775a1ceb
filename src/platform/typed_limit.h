// A text box's limit on typed characters only, as the small editors' boxes
// have it: text set in code may be longer (a stored name, the "/" the
// emoticon command rule puts in front), and a long text can still be shortened.
#pragma once

#include <QLineEdit>
#include <QValidator>

namespace platform {

class TypedLimit : public QValidator {
 public:
  // Owned by the box.
  TypedLimit(QLineEdit& box, int limit) : QValidator(&box), box_(box), limit_(limit), shown_(box.text().size()) {
    // The box already holds the edited text while validating it: the length
    // to compare with is the one last shown.
    QObject::connect(&box, &QLineEdit::textChanged, this, [this] { shown_ = box_.text().size(); });
  }
  State validate(QString& input, int&) const override {
    // Text set in code clears the box's undo steps, a typed change adds one.
    // Set text must pass: one refused leaves the box taking every later key.
    if (!box_.isUndoAvailable()) return Acceptable;
    return input.size() > limit_ && input.size() > shown_ ? Invalid : Acceptable;
  }

 private:
  QLineEdit& box_;
  int limit_;
  qsizetype shown_;
};

}  // namespace platform
