// The loading window frmSendGetData, as far as the dispatcher shows and hides
// it. Until the window is built these only note their calls.
#pragma once

void ShowLoadingWindow();
void HideLoadingWindow();
