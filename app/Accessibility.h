// SPDX-License-Identifier: MIT
#pragma once

namespace tavrelin {

// Accessible interfaces of our own where Qt's mislead a screen reader: the main window is
// announced as a window (not a filler), and a tab or a list entry reports the focus only while
// its widget has it (Qt's current ones always claim it), and a widget that passes its focus on
// does not claim it too. Call before the window is made.
void installAccessibleInterfaces();

// Screen readers started after the program: Qt 6.4 asks the desktop's accessibility bus
// whether accessibility is on only as it starts and never follows a later switch, so the
// program joins the bus whenever one runs, as GTK programs do. Call before the application
// object is made; a value the user set is kept.
void joinAccessibilityBus();

} // namespace tavrelin
