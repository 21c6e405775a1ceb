// A text box's limit on typed characters only, as the small editors' boxes
// have it: text set in code may be longer (a stored name, the "/" the
// emoticon command rule puts in front), and a long text can still be shortened.
#pragma once

#include <QLineEdit>
#include <QValidator>

namespace editors {

class TypedLimit : public QValidator {
 public:
  // Owned by the box.
  TypedLimit(QLineEdit& box, int limit) : QValidator(&box), limit_(limit), shown_(box.text().size()) {
    // The box already holds the edited text while validating it: the length
    // to compare with is the one last shown.
    QObject::connect(&box, &QLineEdit::textChanged, this, [this, &box] { shown_ = box.text().size(); });
  }
  State validate(QString& input, int&) const override {
    return input.size() > limit_ && input.size() > shown_ ? Invalid : Acceptable;
  }

 private:
  int limit_;
  qsizetype shown_;
};

}  // namespace editors
