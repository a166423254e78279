// SPDX-License-Identifier: MIT
#pragma once

#include "CheatSheet.h"
#include "SheetLayout.h"

#include <QPageSize>
#include <QString>

namespace tavrelin {

// Writes the sheet to `path` as a PDF, its text as text in embedded fonts, titled with the
// sheet's title. The file is written beside the target and put in its place only when whole:
// on failure `error` says why and whatever was at `path` is as it was.
bool exportSheetPdf(const Sheet &sheet, const QString &path, const QString &fontFamily, QString *error,
                    const QPageSize &pageSize = QPageSize(QPageSize::A4), SheetLayout *layoutUsed = nullptr);

// The margins of every page, in millimetres: within what home printers reach.
inline constexpr qreal sheetMarginMm = 10;

} // namespace tavrelin
