// What the client's small dialog windows share: their background picture
// from the program folder, sizes at 96 dpi, and a label that reports clicks.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/kept_windows.h"

namespace game {

// For ".gif", ".jpg", ".bmp" in this order, each existing file base + extension
// replaces the picture before it; null when none exists or loads.
QPixmap loadFormPicture(const std::string& base);

// Points at 96 dpi, as the windows were designed.
QFont designFont(const char* family, double points, bool bold);

// A label that runs its click action when a press is released over it.
class ClickLabel : public QLabel {
 public:
  explicit ClickLabel(QWidget* parent) : QLabel(parent) {}
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A window that paints its background picture, when it has one, over its colour.
class PictureForm : public QWidget {
 public:
  explicit PictureForm(QWidget* parent = nullptr);
  QPixmap Picture;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Loads the picture of the base name into the window and repaints it.
void loadPicture(PictureForm& w, const std::string& base);
void centreOnScreen(QWidget& w);

// A window made on first use, when its Load runs; unloading drops it and the
// next use makes it again (or, while windows are kept and it has `putBack`,
// takes it again as made, platform/kept_windows.h).
template <typename W>
class FormSlot {
 public:
  explicit FormSlot(void (*load)(), void (*putBack)(W&) = nullptr) : load_(load), window_(putBack) {}
  W& form() {
    if (!window_) {
      window_.make();
      load_();
    }
    return *window_;
  }
  bool loaded() const { return window_ != nullptr; }
  void show() { form().show(); }
  void hide() {
    if (window_) window_->hide();
  }
  void unload() { window_.reset(); }

 private:
  void (*load_)();
  platform::KeptWindow<W> window_;
};

// Grey fixed-border dialog of 596 x 399 with the given caption (UTF-8).
void setUpAccountWindow(PictureForm& w, const char* caption);
// A text box at its designed place with its largest length; password boxes show "*".
void setUpTextBox(QLineEdit& box, int left, int top, int width, int height, int maxLength, bool password);
// The text of a box in Windows-1250.
std::string boxText(const QLineEdit& box);

}  // namespace game
