#include "platform/msgbox.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/codepage.h"

namespace platform {
namespace {

MessageBoxHandler& handler() {
  static MessageBoxHandler h;
  return h;
}

QMessageBox* makeBox(const std::string& text, const std::string& caption, int flags, QWidget* parent) {
  auto* box = new QMessageBox(parent);
  box->setWindowTitle(toUnicode(caption));
  box->setText(toUnicode(text));
  box->setTextFormat(Qt::PlainText);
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

int messageBox(const std::string& text, const std::string& caption, int flags, QWidget* parent) {
  if (handler()) return handler()({text, caption, flags});
  QMessageBox* box = makeBox(text, caption, flags, parent);
  const int result = resultOf(box->exec());
  delete box;
  return result;
}

void messageBoxAsync(const std::string& text, const std::string& caption, int flags, std::function<void(int)> done,
                     QWidget* parent) {
  if (handler()) {
    const int result = handler()({text, caption, flags});
    if (done) done(result);
    return;
  }
  QMessageBox* box = makeBox(text, caption, flags, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  QObject::connect(box, &QMessageBox::finished, box, [done](int button) {
    if (done) done(resultOf(button));
  });
  box->show();
}

void setMessageBoxHandler(MessageBoxHandler h) { handler() = std::move(h); }

}  // namespace platform
