/*
 * Notes each request to show or hide the loading window.
 */
#include "net/loading_window_seams.h"

#include "platform/seam_log.h"

void ShowLoadingWindow() { platform::noteSeamCall("ShowLoadingWindow"); }
void HideLoadingWindow() { platform::noteSeamCall("HideLoadingWindow"); }
