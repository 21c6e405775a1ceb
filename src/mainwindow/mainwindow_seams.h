// Main-window services that the dispatcher calls. Until the main window is
// built these only note their calls (platform::seamCalls).
#pragma once

#include <string>

void HideMainWindow();
void ShowMainWindow();
// The normal arrow as the main window's mouse pointer.
void SetMainWindowPointerNormal();
void SetMainWindowCaption(const std::string& caption);
void SetApplicationTitle(const std::string& title);
