// The vote window's browser as a web view; the game program puts it in.
#pragma once

#include <memory>

#include "mainwindow/vote_window.h"

namespace vote {

std::unique_ptr<VoteBrowser> makeWebBrowser(QWidget* parent);
// Before the application object: what the web view needs set first.
void prepareWebBrowser();

}  // namespace vote
