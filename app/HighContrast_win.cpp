// SPDX-License-Identifier: MIT
// Windows: the High Contrast setting.
#include "HighContrast.h"

#include <qt_windows.h>

namespace tavrelin {

bool systemHighContrast()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)
        && (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace tavrelin
