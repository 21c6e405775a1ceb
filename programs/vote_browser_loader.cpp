#include <unistd.h>
#include <QCoreApplication>
#include <QLibrary>
#include <QtGlobal>

#include "vote_browser_web.h"

namespace vote {

std::unique_ptr<VoteBrowser> makeWebBrowserFrom(const QString& file, QWidget* parent) {
  // Loaded once and kept: the views it made hold its code.
  static QLibrary* module = nullptr;
  static MakeWebBrowser make = nullptr;
  if (!module) {
    module = new QLibrary(file);
    module->setLoadHints(QLibrary::PreventUnloadHint);
    if (module->load()) make = reinterpret_cast<MakeWebBrowser>(module->resolve(WebBrowserEntry));
    if (!make) qWarning("The vote window's browser did not load: %s", qPrintable(module->errorString()));
  }
  return make ? std::unique_ptr<VoteBrowser>(make(parent)) : nullptr;
}

std::unique_ptr<VoteBrowser> makeWebBrowser(QWidget* parent) {
  // Part of the program, beside it, not one of the game's files.
  return makeWebBrowserFrom(QCoreApplication::applicationDirPath() + "/" TARVOLIS_VOTE_WEB_MODULE, parent);
}

void prepareWebBrowser() {
  // The web engine's sandbox refuses to start under root; there it runs without.
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace vote
