// SPDX-License-Identifier: MIT
// Linux: Qt 6.4 hears nothing of a desktop's high-contrast setting, so the program's own look stays.
#include "HighContrast.h"

namespace tavrelin {

bool systemHighContrast()
{
    return false;
}

} // namespace tavrelin
