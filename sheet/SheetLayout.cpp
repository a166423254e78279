// SPDX-License-Identifier: MIT
#include "SheetLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace tavrelin {

namespace {

// wideEnough() rejects any layout of two or more columns where a column would be narrower than
// this many ems; a single column is always tried.
constexpr qreal minimumColumnEms = 18; // narrower, and the descriptions wrap every few words
// Caps the key column at half of a table's width, so a very long key text wraps instead of
// squeezing the descriptions.
constexpr qreal keysShare = 0.5;       // a key column takes at most this much of a column

// The field order is the order fontsAt() builds them in; the aggregate initialiser there depends
// on it.
struct Fonts
{
    QFont title, heading, header, keys, action, footer;
};

QFont sized(const QString &family, qreal pointSize, QFont::Weight weight = QFont::Normal)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    // Outlines, not screen hints: the sheet is measured and drawn at the page's resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Fonts fontsAt(const QString &family, qreal pointSize)
{
    // Sizes are relative to the body size. At 10 pt the title is 16 pt bold, headings 11.5 pt
    // bold, column names 9 pt, keys 10 pt bold, descriptions 10 pt, and the footer 9 pt.
    return { sized(family, pointSize * 1.6, QFont::Bold), sized(family, pointSize * 1.15, QFont::Bold),
             sized(family, pointSize * 0.9),              sized(family, pointSize, QFont::Bold),
             sized(family, pointSize),                    sized(family, pointSize * 0.9) };
}

// Lays `text` out in lines of `width`, breaking between words where it can (anywhere in
// Chinese); draws it at `at` when given a painter. Returns the height taken.
qreal flowText(const QString &text, const QFont &font, qreal width, QPaintDevice *device, QPainter *painter = nullptr,
               QPointF at = {})
{
    // Laying out against the device measures at its resolution, so heights match what the painter
    // on that device draws.
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    // Every line gets the full width and is stacked directly under the last; the returned height
    // is the sum of the line heights.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    // The same layout that was measured is drawn, so the drawn line breaks are the measured ones.
    if (painter)
        layout.draw(painter, at);
    return y;
}

// Text measured once, at one size: without hinting, at the page's resolution, every other size
// is the same text scaled, line breaks and all. So trying a size costs arithmetic, not shaping.
class Measures
{
public:
    // Every stored width and flowed height is taken at this size; Metrics scales them by pointSize
    // / 10.
    static constexpr qreal referencePointSize = 10;

    // Records each category's heading width, key-column name width, and each row's keys and action
    // widths, all as single lines. The lists are indexed by category and then row, so they are
    // valid only with this same sheet.
    Measures(const Sheet &sheet, QPaintDevice *device, const QString &family)
        : m_device(device), m_fonts(fontsAt(family, referencePointSize))
    {
        const QFontMetricsF keys(m_fonts.keys, device), action(m_fonts.action, device), header(m_fonts.header, device);
        const QFontMetricsF heading(m_fonts.heading, device);
        for (const SheetCategory &category : sheet.categories) {
            m_headingWidths.append(heading.horizontalAdvance(category.heading));
            m_headerWidths.append(header.horizontalAdvance(category.keysHeader));
            QList<QPair<qreal, qreal>> rows;
            for (const SheetRow &row : category.rows)
                rows.append({ keys.horizontalAdvance(row.keys), action.horizontalAdvance(row.action) });
            m_rowWidths.append(rows);
        }
    }

    qreal height(const QFont &font) const { return QFontMetricsF(font, m_device).height(); }
    // The height of `text` broken into lines of `width`, at the reference size.
    qreal flowHeight(const QString &text, const QFont &font, qreal width) const
    {
        return flowText(text, font, width, m_device);
    }
    qreal headingWidth(int category) const { return m_headingWidths.at(category); }
    qreal headerWidth(int category) const { return m_headerWidths.at(category); }
    qreal keysWidth(int category, int row) const { return m_rowWidths.at(category).at(row).first; }
    qreal actionWidth(int category, int row) const { return m_rowWidths.at(category).at(row).second; }
    const Fonts &fonts() const { return m_fonts; }
    QPaintDevice *device() const { return m_device; }

private:
    QPaintDevice *m_device;
    Fonts m_fonts;
    QList<qreal> m_headingWidths, m_headerWidths;
    QList<QList<QPair<qreal, qreal>>> m_rowWidths;
};

// One candidate layout's sizes, from the measures; drawing uses the same, so that what is drawn
// is what was packed.
class Metrics
{
public:
    // The scale turns reference measures into this size, and em is the point size in device
    // pixels. At 9 pt and 600 dpi, the scale is 0.9 and em = 9 × 600 / 72 = 75 px.
    Metrics(const Sheet &sheet, const Measures &measures, qreal pointSize, int columns, const QRectF &area)
        : m_sheet(sheet), m_measures(measures), m_scale(pointSize / Measures::referencePointSize),
          m_em(pointSize * measures.device()->logicalDpiY() / 72.0)
    {
        gap = 1.5 * m_em;
        pad = 0.3 * m_em;
        // With a 4800 px area and two columns, the gap is 112.5 px, so each column is (4800 −
        // 112.5) / 2 = 2343.75 px.
        columnWidth = (area.width() - gap * (columns - 1)) / columns;
        // Each table's key column is as wide as its widest keys, up to a share of the column.
        for (int c = 0; c < sheet.categories.size(); ++c) {
            qreal widest = measures.headerWidth(c);
            for (int r = 0; r < sheet.categories.at(c).rows.size(); ++r)
                widest = std::max(widest, measures.keysWidth(c, r));
            // With a widest reference width of 1000, scale 0.9 and pad 22.5, this gives 900 + 45 =
            // 945. The cap at half of 2343.75 is 1171.9, so the key column stays 945 px. The
            // column name counts as keys here.
            m_keysWidths.append(std::min(widest * m_scale + 2 * pad, keysShare * columnWidth));
        }
        const Fonts &fonts = measures.fonts();
        // A sheet without a title takes no space above the first page's columns.
        titleHeight = sheet.title.isEmpty() ? 0 : measures.height(fonts.title) * m_scale + 0.8 * m_em;
        footerHeight = measures.height(fonts.footer) * m_scale + 0.6 * m_em;
        blockGap = 1.0 * m_em;
        // Headings may wrap across the full column width; their heights are computed once per
        // layout and reused by both packing and drawing.
        for (int c = 0; c < sheet.categories.size(); ++c) {
            m_headingHeights.append(cellHeight(sheet.categories.at(c).heading, fonts.heading, measures.headingWidth(c),
                                               columnWidth));
        }
        headerLine = measures.height(fonts.header) * m_scale;
    }

    bool wideEnough() const { return columnWidth >= minimumColumnEms * m_em; }

    // A table's heading, which long ones wrap, then its column names.
    qreal headingLine(int category) const { return m_headingHeights.at(category); }
    // The 0.35 em matches what paintSheetPage leaves around the rule under the heading: 0.15 em
    // above it and 0.2 em below. Changing one side without the other lets drawn tables overrun
    // their blocks.
    qreal headingHeight(int category) const { return headingLine(category) + 0.35 * m_em + headerLine + 2 * rowPad(); }

    // A row is as tall as its taller cell, each wrapped in its own cell width, plus padding above
    // and below.
    qreal rowHeight(int category, int row) const
    {
        const SheetRow &cells = m_sheet.categories.at(category).rows.at(row);
        const Fonts &fonts = m_measures.fonts();
        return std::max(cellHeight(cells.keys, fonts.keys, m_measures.keysWidth(category, row), keysCellWidth(category)),
                        cellHeight(cells.action, fonts.action, m_measures.actionWidth(category, row),
                                   actionCellWidth(category)))
            + 2 * rowPad();
    }

    qreal keysWidth(int category) const { return m_keysWidths.at(category); }
    qreal keysCellWidth(int category) const { return keysWidth(category) - 2 * pad; }
    // The description cell starts one pad past the key column and stops one pad short of the
    // column's edge.
    qreal actionCellWidth(int category) const { return columnWidth - keysWidth(category) - 2 * pad; }
    qreal rowPad() const { return 0.18 * m_em; }
    qreal em() const { return m_em; }

    qreal gap = 0, pad = 0, columnWidth = 0, titleHeight = 0, footerHeight = 0, blockGap = 0;
    qreal headerLine = 0;

private:
    // Measured a little narrower than drawn, so that the drawn text never takes more lines
    // than were made room for.
    qreal cellHeight(const QString &text, const QFont &referenceFont, qreal naturalWidth, qreal width) const
    {
        // Converts the cell width to reference pixels. Width 1000 at scale 0.9 gives 0.98 × 1000 /
        // 0.9 ≈ 1088.9, so a text measured at 900 stays on one line without shaping it again.
        const qreal referenceWidth = 0.98 * width / m_scale;
        if (naturalWidth <= referenceWidth)
            return m_measures.height(referenceFont) * m_scale; // one line: most cells
        // Only cells that wrap are shaped again, at the reference size, and the result is scaled
        // back.
        return m_measures.flowHeight(text, referenceFont, referenceWidth) * m_scale;
    }

    // Metrics holds references, so the sheet and the measures must outlive it; layoutSheet and
    // paintSheetPage keep both in scope.
    const Sheet &m_sheet;
    const Measures &m_measures;
    QList<qreal> m_keysWidths, m_headingHeights;
    qreal m_scale;
    qreal m_em;
};

// Places the categories column after column; returns the page count.
int pack(const Sheet &sheet, const Metrics &metrics, int columns, const QRectF &area, bool withFooter,
         QList<SheetBlock> &blocks)
{
    // Blocks are rebuilt from scratch, so packing a second time replaces the first pass's blocks.
    blocks.clear();
    const auto columnHeight = [&](int page) {
        // The footer's room is taken from every page only when withFooter is set; the title's room
        // is taken from page 0 alone.
        return area.height() - (withFooter ? metrics.footerHeight : 0) - (page == 0 ? metrics.titleHeight : 0);
    };
    int page = 0, column = 0;
    qreal y = 0;
    const auto nextColumn = [&] {
        // Moving past the last column wraps to column 0 of the next page.
        if (++column == columns) {
            column = 0;
            ++page;
        }
        y = 0;
    };
    for (int c = 0; c < sheet.categories.size(); ++c) {
        const SheetCategory &category = sheet.categories.at(c);
        QList<qreal> rows;
        qreal height = metrics.headingHeight(c);
        for (int r = 0; r < category.rows.size(); ++r) {
            rows.append(metrics.rowHeight(c, r));
            height += rows.last();
        }
        // blockGap separates tables within a column; a table at a column's top gets none.
        const qreal gap = y > 0 ? metrics.blockGap : 0;
        // A whole category that fits below what the column already holds goes there as one block.
        if (y + gap + height <= columnHeight(page)) {
            blocks.append({ c, 0, int(rows.size()), page, column, y + gap, height });
            y += gap + height;
            continue;
        }
        // Otherwise it starts a fresh column, unless this column is still empty. The loop below
        // then puts the whole category in one block if it fits, and splits it only when it is
        // taller than a column.
        if (y > 0)
            nextColumn();
        // Taller than a whole column: as many rows as fit in each, the heading repeated.
        int first = 0;
        do {
            qreal part = metrics.headingHeight(c);
            int end = first;
            // end == first lets each block take at least one row even if that row overflows, so
            // the loop always moves on. A category with no rows still gets one block holding only
            // its heading.
            while (end < rows.size() && (end == first || part + rows.at(end) <= columnHeight(page)))
                part += rows.at(end++);
            blocks.append({ c, first, end, page, column, 0, part });
            // The next category continues below the last part, in the same column.
            y = part;
            first = end;
            if (first < rows.size())
                nextColumn();
        } while (first < rows.size());
    }
    // page is the 0-based index of the last page used.
    return page + 1;
}

SheetLayout layoutWith(const Sheet &sheet, const QRectF &area, const QString &family, qreal pointSize, int columns,
                       const Metrics &metrics)
{
    SheetLayout layout;
    layout.fontFamily = family;
    layout.pointSize = pointSize;
    layout.columns = columns;
    layout.area = area;
    layout.columnWidth = metrics.columnWidth;
    layout.columnGap = metrics.gap;
    layout.titleHeight = metrics.titleHeight;
    // Packing first without a footer means a one-page sheet gives no room to page numbers. Only
    // when there is more than one page is it packed again with the footer's room taken out.
    layout.pages = pack(sheet, metrics, columns, area, /*withFooter=*/false, layout.blocks);
    if (layout.pages > 1) {
        layout.footerHeight = metrics.footerHeight;
        layout.pages = pack(sheet, metrics, columns, area, /*withFooter=*/true, layout.blocks);
    }
    return layout;
}

} // namespace

QString pageNumberText(int page, int pages)
{
    return QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(pages);
}

SheetLayout layoutSheet(const Sheet &sheet, QPaintDevice *device, const QRectF &area, const QString &fontFamily)
{
    SheetLayout best;
    const Measures measures(sheet, device, fontFamily);
    // Tries 11, 10.5 and so on down to 8 pt, which is seven sizes; halves are exact in binary, so
    // the steps reach 8 exactly.
    for (qreal size = SheetLayout::largestPointSize; size >= SheetLayout::smallestPointSize; size -= 0.5) {
        const bool last = size - 0.5 < SheetLayout::smallestPointSize;
        // Adds columns until they would fall below the minimum width; one column is always tried,
        // so every size yields at least one layout.
        for (int columns = 1;; ++columns) {
            const Metrics metrics(sheet, measures, size, columns, area);
            if (columns > 1 && !metrics.wideEnough())
                break;
            SheetLayout layout = layoutWith(sheet, area, fontFamily, size, columns, metrics);
            // The first one-page layout wins: the largest size first, then the fewest columns at
            // that size.
            if (layout.pages == 1)
                return layout;
            // At the smallest type: as few pages as can be, in as few columns.
            if (last && (best.pages == 0 || layout.pages < best.pages))
                best = std::move(layout);
        }
    }
    return best;
}

void paintSheetPage(QPainter &painter, const Sheet &sheet, const SheetLayout &layout, int page)
{
    QPaintDevice *device = painter.device();
    // A default layout has 0 columns; using at least 1 keeps the column width division in Metrics
    // defined.
    const int columns = std::max(layout.columns, 1);
    // The measures and metrics are rebuilt from the painter's device. They match the packed blocks
    // only if this is the device, area and font that layoutSheet was given.
    const Measures measures(sheet, device, layout.fontFamily);
    const Metrics metrics(sheet, measures, layout.pointSize, columns, layout.area);
    // Drawing uses fonts at the chosen size, while Metrics measures with reference-size fonts and
    // scales; hinting is off so the two agree.
    const Fonts fonts = fontsAt(layout.fontFamily, layout.pointSize);
    const QColor ink(0x1a, 0x1a, 0x1a), quiet(0x55, 0x5b, 0x66), band(0xec, 0xef, 0xf4), rule(0x8a, 0x93, 0xa3);
    const QPointF origin = layout.area.topLeft();

    painter.save();
    painter.setPen(ink);
    if (page == 0 && !sheet.title.isEmpty()) {
        flowText(sheet.title, fonts.title, layout.area.width(), device, &painter, origin);
    }
    // Block tops are measured from below the title on page 0, matching the title room pack
    // reserved there.
    const qreal top = origin.y() + (page == 0 ? layout.titleHeight : 0);
    for (const SheetBlock &block : layout.blocks) {
        if (block.page != page)
            continue;
        const SheetCategory &category = sheet.categories.at(block.category);
        const qreal x = origin.x() + block.column * (layout.columnWidth + layout.columnGap);
        qreal y = top + block.top;

        painter.setPen(ink);
        // A category split across columns marks each later part with （续） after its heading.
        const QString heading = block.firstRow > 0 ? category.heading + QStringLiteral("（续）") : category.heading;
        flowText(heading, fonts.heading, layout.columnWidth, device, &painter, QPointF(x, y));
        // The heading advances by its precomputed height rather than by what flowText returns, so
        // the drawn tables follow the packed positions.
        y += metrics.headingLine(block.category);
        y += 0.15 * metrics.em();
        painter.setPen(QPen(rule, 0.06 * metrics.em()));
        painter.drawLine(QPointF(x, y), QPointF(x + layout.columnWidth, y));
        y += 0.2 * metrics.em();

        painter.setPen(quiet);
        const int c = block.category;
        // The description column begins one pad past the key column, as actionCellWidth assumes.
        const qreal actionX = x + metrics.keysWidth(c) + metrics.pad;
        flowText(category.keysHeader, fonts.header, metrics.keysCellWidth(c), device, &painter,
                 QPointF(x + metrics.pad, y + metrics.rowPad()));
        flowText(category.actionHeader, fonts.header, metrics.actionCellWidth(c), device, &painter,
                 QPointF(actionX, y + metrics.rowPad()));
        y += metrics.headerLine + 2 * metrics.rowPad();

        for (int r = block.firstRow; r < block.endRow; ++r) {
            const SheetRow &row = category.rows.at(r);
            const qreal height = metrics.rowHeight(c, r);
            // Every other row on a light band, so that the eye keeps to its line across the gap.
            if ((r - block.firstRow) % 2 == 0)
                painter.fillRect(QRectF(x, y, layout.columnWidth, height), band);
            painter.setPen(ink);
            flowText(row.keys, fonts.keys, metrics.keysCellWidth(c), device, &painter,
                     QPointF(x + metrics.pad, y + metrics.rowPad()));
            flowText(row.action, fonts.action, metrics.actionCellWidth(c), device, &painter, QPointF(actionX, y + metrics.rowPad()));
            y += height;
        }
    }
    // Page numbers appear only on multi-page layouts, in the footer room that the second packing
    // pass reserved.
    if (layout.pages > 1) {
        painter.setPen(quiet);
        painter.setFont(fonts.footer);
        const QRectF footer(origin.x(), origin.y() + layout.area.height() - layout.footerHeight, layout.area.width(),
                            layout.footerHeight);
        // Pages are numbered from 1 for the reader, while the page index here is 0-based.
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom, pageNumberText(page + 1, layout.pages));
    }
    painter.restore();
}

SheetLayout printSheet(QPagedPaintDevice &device, const Sheet &sheet, const QString &fontFamily, bool *ok)
{
    // The painter's origin is the printable area's corner.
    const QRectF area(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    // The layout is computed before painting begins, so it is returned even when the painter
    // cannot start.
    const SheetLayout layout = layoutSheet(sheet, &device, area, fontFamily);
    QPainter painter;
    const bool started = painter.begin(&device);
    if (started) {
        for (int page = 0; page < layout.pages; ++page) {
            // A new page is started between pages, never before the first, which the device
            // already provides.
            if (page > 0)
                device.newPage();
            paintSheetPage(painter, sheet, layout, page);
        }
        painter.end();
    }
    if (ok)
        *ok = started;
    return layout;
}

} // namespace tavrelin
