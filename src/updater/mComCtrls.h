// Registration of the common-control window classes before the first window.
#pragma once

void InitCommonControlClasses();
