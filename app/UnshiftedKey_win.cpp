// SPDX-License-Identifier: MIT
// Windows: the character the virtual key gives without Shift, in the current keyboard layout.
#include "UnshiftedKey.h"

#include <QKeyEvent>

#include <qt_windows.h>

namespace tavrelin {

int unshiftedKey(const QKeyEvent &event)
{
    const int reported = event.key();
    const UINT virtualKey = event.nativeVirtualKey();
    if (virtualKey == 0)
        return reported;
    // The low word is the unshifted character (letters in upper case); the top bit marks a dead key.
    const UINT character = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_CHAR) & 0x7FFFFFFF;
    if (character <= 0x20 || character >= 0x7F)
        return reported;
    return (character >= 'a' && character <= 'z') ? int(character - 'a' + 'A') : int(character);
}

} // namespace tavrelin
