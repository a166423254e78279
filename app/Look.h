// SPDX-License-Identifier: MIT
// The window's look that is not in its style sheet: the layout's font and the window icon.
// Qt Gui only, so that a bare window can share it (the start-up benchmark's floor).
#pragma once

#include <QIcon>
#include <QString>

namespace tavrelin {

// The family of every font the window's layout names: Microsoft YaHei.
QString layoutFontFamily();

// The window's font is Microsoft YaHei; where it is missing, a Simplified Chinese sans font of
// the system stands in, so that no text shows as boxes.
void installFontSubstitutes();

// The window icon in the sizes title bars and task switchers use (16, 32, 48 and 64 pixels:
// up to the task switcher at 200 %).
QIcon windowIcon();

} // namespace tavrelin
