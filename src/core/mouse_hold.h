// Whether a mouse button is held on the main window: the press handler sets
// it, the release clears it, the attack step reads it (and sets it for the
// automatic attack).
#pragma once

struct MouseDownState {
  // A button went down on the main window and is not yet released.
  bool MouseHeld = false;
  bool RightMouseHeld = false;
  bool operator==(const MouseDownState&) const = default;
};

namespace frmHalcyra {
extern MouseDownState mouseDown;
}  // namespace frmHalcyra

inline bool& MouseHeld = frmHalcyra::mouseDown.MouseHeld;
inline bool& RightMouseHeld = frmHalcyra::mouseDown.RightMouseHeld;
