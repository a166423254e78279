// SPDX-License-Identifier: MIT
// Lays the sheet out on pages and draws it: Qt Gui only, no widgets, so that the window, the
// command line and the tests share it.
#pragma once

#include "CheatSheet.h"

#include <QList>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace tavrelin {

// One category, or the part of it that a column holds. A category is split only when it is
// taller than a whole column, which no page of A5 or larger comes near.
struct SheetBlock
{
    int category = 0;
    int firstRow = 0;
    int endRow = 0; // one past the last row
    int page = 0;
    int column = 0;
    qreal top = 0;    // in device pixels, from the top of the printable area
    qreal height = 0;
};

struct SheetLayout
{
    static constexpr qreal largestPointSize = 11;
    static constexpr qreal smallestPointSize = 8;

    QString fontFamily;
    qreal pointSize = 0; // of the keys and what they do
    int columns = 0;
    int pages = 0;
    QRectF area;         // the printable area of a page, in device pixels
    qreal columnWidth = 0;
    qreal columnGap = 0;
    qreal titleHeight = 0;
    qreal footerHeight = 0; // the page numbers' line; nothing when the sheet is one page
    QList<SheetBlock> blocks;
};

// The largest type (from 11 pt down to 8 pt, in half points) and the column count at which the
// whole sheet fits on one page of `area` (device pixels of `device`); where nothing fits, 8 pt
// over as few pages as can be. Categories follow one another column after column in catalogue
// order, each whole.
SheetLayout layoutSheet(const Sheet &sheet, QPaintDevice *device, const QRectF &area, const QString &fontFamily);

// Draws one page (0-based) of the layout with `painter`, whose device is the one laid out for.
void paintSheetPage(QPainter &painter, const Sheet &sheet, const SheetLayout &layout, int page);

// Lays the sheet out on `device`'s page and draws every page, starting a new one for each after
// the first. Returns the layout used; false in `ok` when the device could not be painted on.
SheetLayout printSheet(QPagedPaintDevice &device, const Sheet &sheet, const QString &fontFamily, bool *ok = nullptr);

// "第 N 页，共 M 页"
QString pageNumberText(int page, int pages);

} // namespace tavrelin
