/*
 * Turns each call into one seam log note, with a text argument appended after the name and a
 * colon.
 */
#include "mainwindow/mainwindow_seams.h"

#include "platform/seam_log.h"

void HideMainWindow() { platform::noteSeamCall("HideMainWindow"); }
void SetMainWindowCaption(const std::string& caption) { platform::noteSeamCall("SetMainWindowCaption:" + caption); }
void SetApplicationTitle(const std::string& title) { platform::noteSeamCall("SetApplicationTitle:" + title); }
