/*
 * Applies one set of keyboard, font and language rules to the whole application. useFormRules()
 * installs an event filter on the QApplication, so widget events pass through it before the widget
 * sees them, then sets the face substitutions, the default font and the translators. The filter
 * adjusts push buttons and combo boxes as they are polished or shown and swallows some key events;
 * isStandardBox() exempts certain Qt dialogs from both.
 */
#include "platform/form_rules.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <cmath>

#include "platform/font_faces.h"

namespace platform {
namespace {

bool isFormKey(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return true;
    default: return false;
  }
}

class FormRules : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::Polish:
      case QEvent::Show:
        // Before a dialog is shown, Qt makes its first auto-default button the default.
        if (auto* button = qobject_cast<QPushButton*>(widget); button && !isStandardBox(*button->window())) {
          button->setAutoDefault(false);
          button->setDefault(false);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !isStandardBox(*combo->window())) {
          combo->setInsertPolicy(QComboBox::NoInsert);
        }
        // False lets the event go on to the widget, which still has to be polished or shown.
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!isFormKey(*key) || isStandardBox(*widget->window())) return false;
        // A dialog rejects on Esc and presses its default button on Enter.
        if (widget->isWindow() && qobject_cast<QDialog*>(widget)) return true;
        // An editable combo box reports a choice on Enter from its text field.
        if (qobject_cast<QLineEdit*>(widget) && qobject_cast<QComboBox*>(widget->parentWidget())) return true;
        return false;
      }
      default: return false;
    }
  }
};

void loadPolishTranslations(QApplication& app) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* name : {"qtbase_pl", "qt_pl"}) {
    auto* t = new QTranslator(&app);
    if (t->load(QString::fromLatin1(name), folder))
      QCoreApplication::installTranslator(t);
    else
      delete t;
  }
}

}  // namespace

void useFormRules() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  // Remembers the application already set up: a second pass would stack another filter and load
  // the translators again.
  static QApplication* ruled = nullptr;
  if (!app || app == ruled) return;
  ruled = app;
  app->installEventFilter(new FormRules(app));
  for (const FaceStandIn& s : faceStandIns())
    QFont::insertSubstitution(QString::fromLatin1(s.face), QString::fromLatin1(s.family));
  QApplication::setFont(designFont("MS Sans Serif", 8.25));
  loadPolishTranslations(*app);
}

bool isStandardBox(const QWidget& window) {
  // inherits() compares class names along the base chain, so subclasses of these boxes count as
  // well.
  return window.inherits("QMessageBox") || window.inherits("QInputDialog") || window.inherits("QFileDialog") ||
         window.inherits("QProgressDialog");
}

QFont narrowFont(const QFont& font) {
  // QFontInfo reports the family really matched, after substitution, which can differ from the one
  // the font asks for.
  const std::string narrow = narrowerFamily(QFontInfo(font).family().toStdString());
  if (narrow.empty()) return font;
  QFont out = font;
  out.setFamily(QString::fromStdString(narrow));
  return out;
}

// Rounds to whole pixels at 96 dpi and converts back: 8.25 points make 11 pixels and stay 8.25,
// while 10 points make 13.33, are cut to 13 pixels and come back as 9.75.
QFont designFont(const char* face, double points, bool bold) {
  QFont font(QString::fromLatin1(face));
  // In points, so that a size made larger from it stays a point size.
  font.setPointSizeF(std::lround(points * 96.0 / 72.0) * 72.0 / 96.0);
  font.setBold(bold);
  return font;
}

}  // namespace platform
