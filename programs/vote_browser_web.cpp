// The module that holds the web engine (see vote_browser_web.h).
#include <QWebEnginePage>
#include <QWebEngineView>

#include "vote_browser_web.h"

// Qt's web engine makes its shared OpenGL context in a routine that runs
// when the application object is made, if the engine is loaded by then. Loaded
// later, it must be called before the first view, or the view crashes.
namespace QtWebEngineCore {
void initialize();
}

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

}  // namespace vote

extern "C" __attribute__((visibility("default"))) vote::VoteBrowser* tarvolisMakeVoteWebBrowser(QWidget* parent) {
  static const bool started = (QtWebEngineCore::initialize(), true);
  (void)started;
  return new vote::WebBrowser(parent);
}
