/*
 * Owns the single flag record behind the header's global reference names. Resetting assigns a
 * fresh value into that same object, so the references stay bound.
 */
#include "core/ui_flags.h"

namespace core {

UiFlags uiFlags;

void resetUiFlags() { uiFlags = {}; }

}  // namespace core
