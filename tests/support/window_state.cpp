#include "support/window_state.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QCursor>
#include <QDebug>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QMetaProperty>
#include <QPixmap>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <set>
#include <sstream>

namespace testsupport {
namespace {

// Values that follow from the others or from the screen and the style's
// caches rather than from what the window holds: a window shown once and
// hidden reads differently here from one never shown, with the same controls.
const std::set<QString> Derived = {
    "visible",         "isActiveWindow", "focus",     "childrenRect",   "childrenRegion", "sizeHint",
    "minimumSizeHint", "frameGeometry",  "frameSize", "normalGeometry", "windowFilePath", "displayText",
};

QString pixels(const QImage& image) {
  if (image.isNull()) return QStringLiteral("null");
  const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(plain.constBits()), plain.sizeInBytes()));
  return QStringLiteral("%1x%2 %3")
      .arg(plain.width())
      .arg(plain.height())
      .arg(QString::fromLatin1(hash.result().toHex()));
}

QString valueText(const QVariant& v) {
  // An object by what it is, not where it lies in memory.
  if (v.metaType().flags() & QMetaType::PointerToQObject) {
    const QObject* o = v.value<QObject*>();
    return o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("none");
  }
  switch (v.metaType().id()) {
    case QMetaType::QPixmap: return pixels(v.value<QPixmap>().toImage());
    case QMetaType::QImage: return pixels(v.value<QImage>());
    case QMetaType::QIcon: {
      const QIcon icon = v.value<QIcon>();
      return icon.isNull() ? QStringLiteral("null") : pixels(icon.pixmap(QSize(32, 32)).toImage());
    }
    case QMetaType::QCursor: return QString::number(v.value<QCursor>().shape());
    default: break;
  }
  QString out;
  QDebug(&out).nospace() << v;
  return out;
}

// Values that the object's container sets when it lays the object out: a
// list's or a box's own scroll bars step by what the view last laid out, and
// a page of a stack gets its place when it is first shown.
bool laidOut(const QObject& o, const char* property) {
  static const std::set<QString> steps = {"singleStep", "pageStep"};
  static const std::set<QString> place = {"geometry", "x", "y", "pos", "size", "width", "height", "rect"};
  const QObject* box = o.parent();
  if (!box) return false;
  if (box->objectName().startsWith(QLatin1String("qt_scrollarea_")) && steps.count(QString::fromLatin1(property)))
    return true;
  return qobject_cast<const QStackedWidget*>(box) && place.count(QString::fromLatin1(property));
}

// The children in the order they were made; a stack's pages in the stack's
// order, whatever the showing of one page did to their order of drawing.
QObjectList madeOrder(const QObject& o) {
  const auto* stack = qobject_cast<const QStackedWidget*>(&o);
  if (!stack) return o.children();
  QObjectList out;
  for (QObject* child : o.children())
    if (!child->isWidgetType()) out << child;
  for (int k = 0; k < stack->count(); ++k) out << stack->widget(k);
  for (QObject* child : o.children())
    if (child->isWidgetType() && stack->indexOf(static_cast<QWidget*>(child)) < 0) out << child;
  return out;
}

void describe(const QObject& o, const QWidget& window, const QString& path, std::ostringstream& out) {
  const QMetaObject* meta = o.metaObject();
  const QString here = path + "/" + meta->className() + "(" + o.objectName() + ")";
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty p = meta->property(i);
    if (!p.isReadable() || Derived.count(QString::fromLatin1(p.name())) || laidOut(o, p.name())) continue;
    out << (here + " " + p.name() + " = " + valueText(p.read(&o))).toStdString() << "\n";
  }
  if (const auto* w = qobject_cast<const QWidget*>(&o)) {
    const bool shows = w == &window ? w->isVisible() : w->isVisibleTo(&window);
    out << (here + " shows = " + (shows ? "yes" : "no")).toStdString() << "\n";
  }
  if (const auto* c = qobject_cast<const QComboBox*>(&o))
    for (int k = 0; k < c->count(); ++k)
      out << (here + " line " + QString::number(k) + " = " + c->itemText(k) + " " + valueText(c->itemData(k)))
                 .toStdString()
          << "\n";
  if (const auto* l = qobject_cast<const QListWidget*>(&o))
    for (int k = 0; k < l->count(); ++k)
      out << (here + " line " + QString::number(k) + " = " + l->item(k)->text() +
              (l->item(k)->isSelected() ? " (selected)" : ""))
                 .toStdString()
          << "\n";
  if (const auto* e = qobject_cast<const QTextEdit*>(&o))
    out << (here + " cursor = " + QString::number(e->textCursor().anchor()) + " to " +
            QString::number(e->textCursor().position()))
               .toStdString()
        << "\n";
  if (const auto* t = qobject_cast<const QTabWidget*>(&o))
    for (int k = 0; k < t->count(); ++k)
      out << (here + " tab " + QString::number(k) + " = " + t->tabText(k)).toStdString() << "\n";
  int k = 0;
  for (const QObject* child : madeOrder(o)) describe(*child, window, here + "#" + QString::number(k++), out);
}

}  // namespace

std::string windowState(const QWidget& window) {
  std::ostringstream out;
  const QWidget* focus = window.focusWidget();
  out << "focus child = "
      << (focus ? focus->metaObject()->className() + std::string("(") + focus->objectName().toStdString() + ")"
                : std::string("none"))
      << "\n";
  describe(window, window, "", out);
  return out.str();
}

std::string stateDifference(const std::string& before, const std::string& after) {
  std::istringstream a(before), b(after);
  std::string x, y, out;
  while (true) {
    const bool moreA = static_cast<bool>(std::getline(a, x));
    const bool moreB = static_cast<bool>(std::getline(b, y));
    if (!moreA && !moreB) break;
    if (moreA && moreB && x == y) continue;
    if (moreA) out += "- " + x + "\n";
    if (moreB) out += "+ " + y + "\n";
  }
  return out;
}

}  // namespace testsupport
