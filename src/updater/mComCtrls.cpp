#include "updater/mComCtrls.h"

// Qt's widgets need no class registration and take the platform's style by
// themselves, so there is nothing that could fail here.
void InitCommonControlClasses() {}
