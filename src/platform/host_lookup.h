// Host names looked up through Qt, each look-up finished before the
// application ends. Qt cannot stop a look-up once its pool runs it; one still
// in its pool as the application goes would run on after Qt's network
// machinery is gone.
#pragma once

#include <QHostInfo>
#include <QObject>
#include <QString>
#include <functional>

namespace platform {

// Looks the host up and hands the answer to `done` on the event loop, unless
// `context` is gone by then. The application's end waits for every look-up
// still running.
void lookUpHost(const QString& host, QObject* context, std::function<void(const QHostInfo&)> done);

}  // namespace platform
