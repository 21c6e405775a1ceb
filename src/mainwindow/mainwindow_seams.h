// Main-window services that the dispatcher calls. Until the main window is
// built these only note their calls (platform::seamCalls).
#pragma once

#include <string>

void HideMainWindow();
void SetMainWindowCaption(const std::string& caption);
void SetApplicationTitle(const std::string& title);
