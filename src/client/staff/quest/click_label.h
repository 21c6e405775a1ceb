// A label that reports a press: the quest editor's hint arrows and guide
// link, the administration panel's statistics caption.
#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace quest {

class ClickLabel : public QLabel {
 public:
  explicit ClickLabel(QWidget* parent) : QLabel(parent) {}
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QLabel::mousePressEvent(event);
    if (onClick) onClick();
  }
};

}  // namespace quest
