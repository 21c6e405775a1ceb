// The vote window's browser as a web view; the game program puts it in.
//
// The web engine lives in a module of its own (vote_web.so beside the game),
// loaded when the vote window first opens: linked into the game it would
// start at launch, with the software OpenGL driver and their threads, and
// keep their libraries resident for a window few players open.
#pragma once

#include <QString>
#include <memory>

#include "mainwindow/vote_window.h"

namespace vote {

// The module's one entry: a new web view inside `parent`.
using MakeWebBrowser = VoteBrowser* (*)(QWidget* parent);
inline constexpr const char* WebBrowserEntry = "tarvolisMakeVoteWebBrowser";

// The web view from the module beside the game; null, with a warning, when
// the module does not load.
std::unique_ptr<VoteBrowser> makeWebBrowser(QWidget* parent);
// The same from the module at `file` (tests name the one the build made).
std::unique_ptr<VoteBrowser> makeWebBrowserFrom(const QString& file, QWidget* parent);
// Before the application object: what the web view needs set first.
void prepareWebBrowser();

}  // namespace vote
