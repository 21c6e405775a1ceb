#include "vote_browser_web.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace vote {

namespace {

class WebBrowser : public VoteBrowser {
 public:
  explicit WebBrowser(QWidget* parent) : view_(new QWebEngineView(parent)) {
    QObject::connect(view_, &QWebEngineView::loadStarted, view_, [this] { loading_ = true; });
    QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool) { loading_ = false; });
  }
  QWidget* widget() override { return view_; }
  void navigate(const std::string& address) override {
    view_->setUrl(address.empty() ? QUrl("about:blank") : QUrl(QString::fromStdString(address)));
  }
  std::string address() const override {
    const QUrl url = view_->url();
    return url.isEmpty() || url == QUrl("about:blank") ? std::string() : url.toString().toStdString();
  }
  bool busy() const override { return loading_; }
  void scrollDocumentTo(int y) override {
    view_->page()->runJavaScript(QString("document.documentElement.scrollTop = %1;").arg(y));
  }

 private:
  QWebEngineView* view_;
  bool loading_ = false;
};

}  // namespace

std::unique_ptr<VoteBrowser> makeWebBrowser(QWidget* parent) { return std::make_unique<WebBrowser>(parent); }

void prepareWebBrowser() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The web engine's sandbox refuses to start under root; there it runs without.
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace vote
