// SPDX-License-Identifier: MIT
// Keyboard layouts are switched only on Windows; elsewhere the input method is the desktop's.
#include "InputMethodSwitcher.h"

namespace tavrelin {

std::unique_ptr<KeyboardLayouts> systemKeyboardLayouts()
{
    return nullptr;
}

} // namespace tavrelin
