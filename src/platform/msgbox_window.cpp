// The message boxes as Qt windows.
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/process_exit.h"
#include "platform/text_prompt.h"

namespace platform {
namespace {

QMessageBox* makeBox(const MessageBoxRequest& r, QWidget* parent) {
  auto* box = new QMessageBox(parent);
  box->setWindowTitle(toUnicode(r.caption));
  box->setText(toUnicode(r.text));
  box->setTextFormat(Qt::PlainText);
  const int flags = r.flags;
  switch (flags & 0x0F) {
    case MbOkCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MbYesNoCancel: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case MbYesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box->setStandardButtons(QMessageBox::Ok); break;
  }
  if (flags & MbDefaultButton2) {
    switch (flags & 0x0F) {
      case MbOkCancel: box->setDefaultButton(QMessageBox::Cancel); break;
      case MbYesNoCancel:
      case MbYesNo: box->setDefaultButton(QMessageBox::No); break;
      default: break;
    }
  }
  if (flags & MbSystemModal) box->setWindowModality(Qt::ApplicationModal);
  switch (flags & 0x70) {
    case MbCritical: box->setIcon(QMessageBox::Critical); break;
    case MbQuestion: box->setIcon(QMessageBox::Question); break;
    case MbExclamation: box->setIcon(QMessageBox::Warning); break;
    case MbInformation: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
  }
  return box;
}

int resultOf(int button) {
  switch (button) {
    case QMessageBox::Cancel: return MbCancel;
    case QMessageBox::Yes: return MbYes;
    case QMessageBox::No: return MbNo;
    default: return MbOk;
  }
}

}  // namespace

void endWithApplication(QWidget* window) {
  constexpr const char* Open = "tarvolisOpenToTheEnd";
  window->setProperty(Open, true);
  static const bool named = (atApplicationEnd([] {
                               QList<QPointer<QWidget>> open;
                               for (QWidget* w : QApplication::topLevelWidgets())
                                 if (w->property(Open).toBool()) open.append(w);
                               // A parent's deletion takes its child boxes with it.
                               for (const QPointer<QWidget>& w : open) delete w.data();
                             }),
                             true);
  (void)named;
}

void useMessageBoxWindows() {
  MessageBoxWindows w;
  w.show = [](const MessageBoxRequest& r, QWidget* parent) {
    QMessageBox* box = makeBox(r, parent);
    const int result = resultOf(box->exec());
    delete box;
    return result;
  };
  w.showAsync = [](const MessageBoxRequest& r, std::function<void(int)> done, QWidget* parent) {
    QMessageBox* box = makeBox(r, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    endWithApplication(box);
    QObject::connect(box, &QMessageBox::finished, box, [done](int button) {
      if (done) done(resultOf(button));
    });
    box->show();
  };
  setMessageBoxWindows(std::move(w));
  setTextPromptWindow([](const TextPromptRequest& r) {
    bool ok = false;
    const QString typed = QInputDialog::getText(nullptr, toUnicode(r.title), toUnicode(r.prompt), QLineEdit::Normal,
                                                QString(), &ok);
    return ok ? fromUnicode(typed) : std::string();
  });
}

}  // namespace platform
