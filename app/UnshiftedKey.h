// SPDX-License-Identifier: MIT
#pragma once

class QKeyEvent;

namespace tavrelin {

// The key a press was made on, as the keyboard's unshifted level names it: Shift+1 is Qt's
// Key_1, not Key_Exclam, and Shift+- is Key_Minus, as the shortcut texts write them. Read from
// the press's native key (the virtual key on Windows, the keycode's first level on X11) in the
// keyboard's current layout; where that cannot be read (another platform, a synthetic press),
// the key Qt reported.
int unshiftedKey(const QKeyEvent &event);

} // namespace tavrelin
