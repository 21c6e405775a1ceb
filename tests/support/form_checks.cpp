#include "support/form_checks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest/QTest>
#include <set>

namespace testsupport {
namespace {

std::string nameOf(const QWidget& w) {
  const std::string name = w.objectName().toStdString();
  return name.empty() ? std::string(w.metaObject()->className()) : name;
}

std::set<const QWidget*> shownWindows() {
  std::set<const QWidget*> out;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) out.insert(w);
  return out;
}

std::string caption(QString text) {
  // A single "&" marks the access key and is not drawn.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text.toStdString();
}

}  // namespace

std::string folderState(const std::filesystem::path& folder) {
  std::string out;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    out += it->path().string();
    if (it->is_regular_file())
      out += " " + std::to_string(it->file_size()) + " " +
             std::to_string(it->last_write_time().time_since_epoch().count());
    out += "\n";
  }
  return out;
}

FolderAndBoxes::FolderAndBoxes(std::filesystem::path folder, std::function<size_t()> boxes)
    : folder_(std::move(folder)), boxes_(std::move(boxes)), files_(folderState(folder_)), seen_(boxes_()) {}

std::string FolderAndBoxes::operator()() {
  std::string what;
  if (std::string files = folderState(folder_); files != files_) {
    what += "a file written or deleted ";
    files_ = std::move(files);
  }
  if (const size_t n = boxes_(); n != seen_) {
    what += "a message box ";
    seen_ = n;
  }
  return what;
}

namespace {

// A control of a page or frame not in sight, brought into sight for its keys:
// the page holding it (and each page above that) made current, each hidden
// frame above it and the control itself shown. Put back as it was at the end.
class Reveal {
 public:
  Reveal(QWidget& window, QWidget& control) {
    for (QWidget* w = &control; w && w != &window; w = w->parentWidget()) {
      if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
        if (stack->currentWidget() == w) continue;
        // A tab widget's pages are its stack's; the tab bar follows the tab widget.
        auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
        pages_.push_back({stack, tabs, tabs ? tabs->currentIndex() : stack->currentIndex()});
        if (tabs)
          tabs->setCurrentWidget(w);
        else
          stack->setCurrentWidget(w);
      } else if (w->isHidden()) {
        shown_.push_back(w);
        w->show();
      }
    }
  }
  ~Reveal() {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
      if (*it) (*it)->hide();
    for (auto it = pages_.rbegin(); it != pages_.rend(); ++it) {
      if (it->tabs)
        it->tabs->setCurrentIndex(it->index);
      else if (it->stack)
        it->stack->setCurrentIndex(it->index);
    }
  }
  bool changedAnything() const { return !pages_.empty() || !shown_.empty(); }
  Reveal(const Reveal&) = delete;
  Reveal& operator=(const Reveal&) = delete;

 private:
  struct Page {
    QPointer<QStackedWidget> stack;
    QPointer<QTabWidget> tabs;
    int index;
  };
  std::vector<Page> pages_;
  std::vector<QPointer<QWidget>> shown_;
};

}  // namespace

std::vector<std::string> keyFaults(QWidget& window, const std::function<std::string()>& outcome) {
  std::vector<std::string> faults;
  std::vector<QPointer<QWidget>> controls;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const bool keyed = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                       qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w);
    // An editable combo box's own text field is keyed through the combo box;
    // a popup of the window's (a combo box's list) is a window of its own.
    // Boxes on every page and in every frame count, shown or not.
    if (keyed && !qobject_cast<QComboBox*>(w->parentWidget()) && w->window() == &window && w->isEnabled())
      controls.push_back(w);
  }
  // A window without such a control takes the keys itself.
  if (controls.empty()) controls.push_back(&window);
  outcome();
  for (const QPointer<QWidget>& control : controls) {
    if (!control) continue;
    // What bringing the box into sight did is not its keys' doing.
    const Reveal reveal(window, *control);
    if (reveal.changedAnything()) {
      QApplication::processEvents();
      outcome();
    }
    for (const auto& [key, keyName] :
         {std::pair{Qt::Key_Enter, "Enter"}, {Qt::Key_Return, "Return"}, {Qt::Key_Escape, "Esc"}}) {
      if (!window.isVisible() || !control) return faults;
      window.activateWindow();
      control->setFocus(Qt::OtherFocusReason);
      const std::set<const QWidget*> before = shownWindows();
      QWidget* target = control;
      if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) target = combo->lineEdit();
      QTest::keyClick(target, key);
      QApplication::processEvents();
      std::string what = outcome();
      if (shownWindows() != before) what += (what.empty() ? "" : ", ") + std::string("a window opened or closed");
      if (!what.empty()) faults.push_back(nameOf(*control) + " " + keyName + ": " + what);
    }
  }
  return faults;
}

std::vector<std::string> captionsThatDoNotFit(const QWidget& window) {
  std::vector<std::string> out;
  int hiddenW = 0, hiddenH = 0;
  auto check = [&](const QWidget& w, const QString& text, int needW, int needH, int haveW, int haveH) {
    haveW -= hiddenW;
    haveH -= hiddenH;
    if (text.isEmpty() || (needW <= haveW && needH <= haveH)) return;
    out.push_back(nameOf(w) + " \"" + caption(text) + "\" needs " + std::to_string(needW) + " x " +
                  std::to_string(needH) + " in " + std::to_string(haveW) + " x " + std::to_string(haveH));
  };
  // What a shown widget paints over `area` (in the window's coordinates):
  // the name of the first part that does, or empty.
  std::function<std::string(const QWidget&, const QRect&)> paintsOver = [&](const QWidget& s,
                                                                            const QRect& area) -> std::string {
    if (s.isWindow() || !s.isVisibleTo(&window)) return {};
    const QPoint at = s.mapTo(&window, QPoint(0, 0));
    if (!QRect(at, s.size()).intersects(area)) return {};
    // A label that paints no background paints only its text.
    if (const auto* l = qobject_cast<const QLabel*>(&s); l && !l->autoFillBackground()) {
      if (l->text().isEmpty()) return {};
      const QRect text = QFontMetrics(l->font()).boundingRect(
          l->contentsRect(), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
      return text.translated(at).intersects(area) ? nameOf(s) : std::string();
    }
    // A plain container that paints no background (a tab's page) shows
    // only its children.
    if (s.metaObject() == &QWidget::staticMetaObject && !s.autoFillBackground() &&
        !s.testAttribute(Qt::WA_StyledBackground)) {
      for (const QObject* o : s.children())
        if (const auto* c = qobject_cast<const QWidget*>(o))
          if (std::string by = paintsOver(*c, area); !by.empty()) return by;
      return {};
    }
    return nameOf(s);
  };
  // What a sibling drawn above `w` or above one of its containers paints of
  // `area` (in w's own coordinates).
  auto coveredBy = [&](const QWidget& w, QRect area) -> std::string {
    if (!w.isVisibleTo(&window)) return {};
    area.translate(w.mapTo(&window, QPoint(0, 0)));
    for (const QWidget* node = &w; node && node != &window; node = node->parentWidget()) {
      const QWidget* parent = node->parentWidget();
      if (!parent) break;
      const QObjectList& siblings = parent->children();  // in stacking order, the top last
      for (qsizetype k = siblings.indexOf(const_cast<QWidget*>(node)) + 1; k < siblings.size(); ++k)
        if (const auto* s = qobject_cast<const QWidget*>(siblings[k]))
          if (std::string by = paintsOver(*s, area); !by.empty()) return by;
    }
    return {};
  };
  auto notCovered = [&](const QWidget& w, const QString& text, const QRect& area, const char* part) {
    if (text.isEmpty()) return;
    if (const std::string by = coveredBy(w, area); !by.empty())
      out.push_back(nameOf(w) + " \"" + caption(text) + "\" " + part + " is covered by " + by);
  };
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    // What of the control its containers and the window leave in sight; a
    // control out of sight altogether is left alone.
    QRect seen(w->mapTo(&window, QPoint(0, 0)), w->size());
    for (const QWidget* c = w->parentWidget(); c && c != &window; c = c->parentWidget())
      seen = seen.intersected(QRect(c->mapTo(&window, QPoint(0, 0)), c->size()));
    seen = seen.intersected(window.rect());
    if (seen.isEmpty()) continue;
    hiddenW = w->width() - seen.width();
    hiddenH = w->height() - seen.height();
    const QFontMetrics fm(w->font());
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (label->textFormat() == Qt::RichText || label->text().isEmpty()) continue;
      const QRect area = label->contentsRect();
      if (label->wordWrap()) {
        const QRect need =
            fm.boundingRect(QRect(0, 0, area.width() - hiddenW, 100000), Qt::TextWordWrap, label->text());
        check(*w, label->text(), need.width(), need.height(), area.width(), area.height());
      } else {
        const QRect need = fm.boundingRect(QRect(0, 0, 100000, 100000), 0, label->text());
        check(*w, label->text(), need.width(), need.height(), area.width(), area.height());
      }
      notCovered(
          *w, label->text(),
          fm.boundingRect(area, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text()),
          "text");
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
      // The title sits in the top edge, between the frame's rounded corners.
      check(*w, box->title(), fm.horizontalAdvance(box->title()) + 2 * 6, 0, w->width(), 0);
      QStyleOptionGroupBox opt;
      opt.initFrom(box);
      opt.text = box->title();
      opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      notCovered(*w, box->title(), w->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, w),
                 "title");
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
      const QString text = QString::fromStdString(caption(b->text()));
      const int textW = fm.horizontalAdvance(text), textH = fm.height();
      if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const bool check_box = qobject_cast<const QCheckBox*>(w);
        QStyle* style = w->style();
        const int indicator =
            style->pixelMetric(check_box ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
            style->pixelMetric(check_box ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                               nullptr, w);
        check(*w, b->text(), indicator + textW, textH, w->width(), w->height());
        // The square (or circle) must be whole: inside the control, in sight and uncovered.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect square =
            style->subElementRect(check_box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, w);
        const QRect inSight =
            square.intersected(w->rect()).intersected(seen.translated(-w->mapTo(&window, QPoint(0, 0))));
        if (inSight != square)
          out.push_back(nameOf(*w) + " \"" + caption(b->text()) + "\" indicator needs " +
                        std::to_string(square.width()) + " x " + std::to_string(square.height()) + " in " +
                        std::to_string(inSight.width()) + " x " + std::to_string(inSight.height()));
        const QRect contents =
            style->subElementRect(check_box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, w);
        notCovered(*w, b->text(), square, "indicator");
        notCovered(*w, b->text(),
                   QRect(contents.left(), contents.top() + (contents.height() - textH) / 2, textW, textH), "caption");
      } else if (qobject_cast<const QPushButton*>(w)) {
        // Inside the button's raised edge.
        check(*w, b->text(), textW + 2 * 2, textH, w->width(), w->height());
        // Drawn in the middle of the button.
        notCovered(*w, b->text(), QRect((w->width() - textW) / 2, (w->height() - textH) / 2, textW, textH), "caption");
      }
    }
  }
  return out;
}

}  // namespace testsupport
