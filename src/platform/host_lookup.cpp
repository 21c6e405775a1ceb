#include "platform/host_lookup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

#include "platform/process_exit.h"

namespace platform {

namespace {

// The object Qt answers to, made on first use and kept until the end, so that
// every answer arrives even when its caller has gone.
QObject* answers = nullptr;
int running = 0;

QObject& answerObject() {
  if (!answers) {
    answers = new QObject;
    atApplicationEnd([] {
      // Finished, not abandoned: the answers come as queued calls.
      while (running > 0) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (running > 0) QThread::msleep(1);
      }
      delete answers;
      answers = nullptr;
    });
  }
  return *answers;
}

}  // namespace

void lookUpHost(const QString& host, QObject* context, std::function<void(const QHostInfo&)> done) {
  QObject& to = answerObject();
  ++running;
  QHostInfo::lookupHost(host, &to,
                        [caller = QPointer<QObject>(context), done = std::move(done)](const QHostInfo& info) {
                          --running;
                          if (caller) done(info);
                        });
}

}  // namespace platform
