/*
 * Gives the program's forms their shared look and behaviour: a background picture painted at its
 * own size, clickable labels, and common window, font and text box settings. The set-up functions
 * change a widget the caller owns and keep no reference to it.
 */
#include "game/form_controls.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "core/modConfig.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace game {

// All three extensions are tried and the last one that decodes wins, so a .bmp beats a .gif of the
// same name. With none, the result is a null pixmap, which paintEvent skips.
QPixmap loadFormPicture(const std::string& base) {
  QPixmap picture;
  for (const char* extension : {".gif", ".jpg", ".bmp"}) {
    const std::string name = base + extension;
    if (!FileExistsRel(name)) continue;
    QPixmap next;
    // A file that does not decode leaves the picture before it.
    if (next.load(QString::fromStdString(platform::programPath(name).string()))) picture = next;
  }
  return picture;
}

void loadPicture(PictureForm& w, const std::string& base) {
  w.Picture = loadFormPicture(base);
  w.update();
}

// The window must have its final size first. On a 1920-pixel screen, a width of 596 gives a left
// offset of 662; adding area.x() and area.y() covers a screen that does not start at 0.
void centreOnScreen(QWidget& w) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    w.move(area.x() + (area.width() - w.width()) / 2, area.y() + (area.height() - w.height()) / 2);
  }
}

QFont designFont(const char* family, double points, bool bold) {
  QFont font(QString::fromLatin1(family));
  // Converts points to pixels at a fixed 96 dpi, whatever the screen reports, and rounds to
  // nearest: 8 points give 10.67, so 11 pixels.
  font.setPixelSize(static_cast<int>(points * 96.0 / 72.0 + 0.5));
  font.setBold(bold);
  return font;
}

// Accepting the press keeps it from passing to the parent, so the matching release comes to this
// label.
void ClickLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Dragging off the label before letting go cancels the click, and a label without a handler does
  // nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) onClick();
}

PictureForm::PictureForm(QWidget* parent) : QWidget(parent) {}

void PictureForm::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (Picture.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, Picture);
}

void setUpAccountWindow(PictureForm& w, const char* caption) {
  w.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  w.setWindowTitle(platform::toUnicode(platform::cp(caption)));
  w.setFixedSize(596, 399);
  w.setAutoFillBackground(true);
  QPalette p = w.palette();
  p.setColor(QPalette::Window, QColor(128, 128, 128));
  w.setPalette(p);
}

void setUpTextBox(QLineEdit& box, int left, int top, int width, int height, int maxLength, bool password) {
  box.setGeometry(left, top, width, height);
  box.setMaxLength(maxLength);
  if (password) {
    box.setEchoMode(QLineEdit::Password);
    // Character code 42 is the asterisk, shown in place of the style's own password mark.
    box.setStyleSheet("lineedit-password-character: 42;");
  }
}

std::string boxText(const QLineEdit& box) { return platform::fromUnicode(box.text()); }

}  // namespace game
