// SPDX-License-Identifier: MIT
// The window's ways to the printable sheet: save it as a PDF, or print it.
#pragma once

#include <QString>

class QWidget;

namespace tavrelin {

// "Tavrelin快捷键.pdf" in the reader's documents folder.
QString proposedPdfPath();

// The platform's save dialog, then the export. Returns the file written, or nothing when the
// reader cancelled or the export failed (an error box has said why).
QString exportSheetWithDialog(QWidget *parent);

// Writes the sheet to `path`; on failure shows an error box naming the file and the reason.
bool exportSheetTo(QWidget *parent, const QString &path);

// The platform's print dialog for the whole sheet; its Selection range prints only category
// `shownCategory` (none when -1). Prints when the reader accepts.
void printSheetWithDialog(QWidget *parent, int shownCategory);

} // namespace tavrelin
