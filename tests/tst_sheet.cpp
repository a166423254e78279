// SPDX-License-Identifier: MIT
// The printable sheet: its rows from the display texts, and its packing on a page.
#include "CategoryText.h"
#include "CheatSheet.h"
#include "Look.h"
#include "SheetLayout.h"
#include "ShortcutSearch.h"
#include "expected_category_texts.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTest>

using namespace tavrelin;

namespace {

Sheet programTexts()
{
    QStringList texts;
    for (int i = 0; i < categoryCount; ++i)
        texts.append(loadCategoryText(i));
    return makeSheet(QStringLiteral("Tavrelin " EXPECTED_VERSION), texts);
}

// A PDF page to lay out on, written into memory.
struct Page
{
    QBuffer buffer;
    // The writer is declared after the buffer so it is built with the address of an already
    // constructed buffer. Members are destroyed in reverse order, so the writer also goes before
    // the buffer it writes into.
    QPdfWriter writer{ &buffer };
    QRectF area;

    Page(const QPageSize &size, qreal marginMm = 10)
    {
        // The buffer is opened for writing before any layout uses the writer, because the writer
        // sends its output into this device.
        buffer.open(QIODevice::WriteOnly);
        // Portrait, with the same margin on all four sides, in millimetres; the default is 10 mm.
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                         QPageLayout::Millimeter));
        // The area is the paint rectangle (the page less its margins) in device pixels at the
        // writer's resolution, moved to the origin. Layout coordinates therefore start at the
        // printable area's top left.
        area = QRectF(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size());
    }
};

// Every block inside the printable area and below the title; none overlapping another in its
// column; in catalogue order, page by page, column by column, top to bottom.
void checkPacking(const Sheet &sheet, const SheetLayout &layout)
{
    // Tuples compare lexicographically: page, then column, then top. Starting at page -1 makes the
    // first real block compare greater.
    std::tuple<int, int, qreal> previous{ -1, -1, -1 };
    for (const SheetBlock &block : layout.blocks) {
        QVERIFY(block.page >= 0 && block.page < layout.pages);
        QVERIFY(block.column >= 0 && block.column < layout.columns);
        // The title takes space only on page 0, while the footer height applies on every page. For
        // example, with area height 1000, footer 20 and title 60, page 0 columns hold 920 and
        // later pages hold 980.
        const qreal columnHeight =
            layout.area.height() - layout.footerHeight - (block.page == 0 ? layout.titleHeight : 0);
        // The 0.01 allowance absorbs floating-point rounding in summed row heights.
        QVERIFY2(block.top >= 0 && block.top + block.height <= columnHeight + 0.01,
                 qPrintable(QStringLiteral("category %1 runs off its column").arg(block.category)));
        const std::tuple<int, int, qreal> at{ block.page, block.column, block.top };
        // Within one column this needs the block's top to lie strictly below the previous block's
        // bottom. A new column or a new page passes on its own because those fields compare first.
        QVERIFY2(at > previous, "blocks out of order");
        // Keeping the bottom rather than the top is what turns the order check into an overlap
        // check.
        previous = { block.page, block.column, block.top + block.height };
        QVERIFY(block.category >= 0 && block.category < sheet.categories.size());
    }
}

} // namespace

class TestSheet : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls initTestCase before every test function, so all layouts below run after this
    // call.
    void initTestCase() { installFontSubstitutes(); }

    // A run of tabs and ideographic spaces (U+3000) is the separator. Plain spaces stay inside the
    // keys, only the first run splits, and a line with no separator yields an empty action.
    void splitRule_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("action");
        QTest::newRow("tab") << u"Ctrl+C\t复制"_qs << u"Ctrl+C"_qs << u"复制"_qs;
        QTest::newRow("ideographic spaces, tab") << u"F1\u3000\u3000\t显示帮助"_qs << u"F1"_qs << u"显示帮助"_qs;
        QTest::newRow("ideographic space alone") << u"Ctrl+X\u3000剪切"_qs << u"Ctrl+X"_qs << u"剪切"_qs;
        QTest::newRow("two tabs") << u"Alt+F4\t\t关闭"_qs << u"Alt+F4"_qs << u"关闭"_qs;
        QTest::newRow("space is part of the keys") << u"Alt+ 空格\t菜单"_qs << u"Alt+ 空格"_qs << u"菜单"_qs;
        QTest::newRow("only the first run splits") << u"F5\t刷新\t窗口"_qs << u"F5"_qs << u"刷新\t窗口"_qs;
        QTest::newRow("no separator") << u"DELETE"_qs << u"DELETE"_qs << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
    }

    void splitRule()
    {
        QFETCH(QString, line);
        QFETCH(QString, keys);
        QFETCH(QString, action);
        const ShortcutLineParts parts = splitShortcutLine(line);
        // The parts are converted with toString before comparing, so an absent action compares
        // equal to the null QString in the data.
        QCOMPARE(parts.keys.toString(), keys);
        QCOMPARE(parts.action.toString(), action);
    }

    void categoryFromDisplayText()
    {
        // Trace: "标题 " loses its trailing space and becomes the heading. The second line splits
        // like a shortcut line into the two headers. CRLF endings are stripped, and the empty line
        // between the F1 row and the Ctrl+V row produces no row.
        const SheetCategory category =
            sheetCategory(u"标题 \r\n快捷键\u3000\t作用\r\nF1\t帮助\r\n\r\nCtrl+V\u3000粘贴\r\n"_qs);
        QCOMPARE(category.heading, u"标题"_qs);
        QCOMPARE(category.keysHeader, u"快捷键"_qs);
        QCOMPARE(category.actionHeader, u"作用"_qs);
        const QList<SheetRow> rows{ { u"F1"_qs, u"帮助"_qs }, { u"Ctrl+V"_qs, u"粘贴"_qs } };
        QCOMPARE(category.rows, rows);
    }

    // The sheet holds exactly the tables the window shows, in catalogue order.
    void everyTableInOrder()
    {
        const Sheet sheet = programTexts();
        QCOMPARE(sheet.title, QStringLiteral("Tavrelin " EXPECTED_VERSION));
        const auto &expected = expected::categories();
        // The counts are checked first, so the index loop below cannot run past the end of
        // sheet.categories.
        QCOMPARE(sheet.categories.size(), qsizetype(expected.size()));
        for (size_t c = 0; c < expected.size(); ++c) {
            const SheetCategory &category = sheet.categories.at(qsizetype(c));
            QCOMPARE(category.heading, QString::fromUtf16(expected[c].heading));
            // Every category uses the same two column headers.
            QCOMPARE(category.keysHeader, u"快捷键"_qs);
            QCOMPARE(category.actionHeader, u"作用"_qs);
            QCOMPARE(category.rows.size(), qsizetype(expected[c].shortcuts.size()));
            for (size_t r = 0; r < expected[c].shortcuts.size(); ++r) {
                const SheetRow &row = category.rows.at(qsizetype(r));
                QCOMPARE(row.keys, QString::fromUtf16(expected[c].shortcuts[r].keys));
                QCOMPARE(row.action, QString::fromUtf16(expected[c].shortcuts[r].effect));
            }
        }
    }

    // One page at 8 pt or more on the common papers, each category whole.
    void onePage_data()
    {
        // The page size id travels as an int and is cast back to QPageSize::PageSizeId in onePage.
        QTest::addColumn<int>("paper");
        QTest::newRow("A4") << int(QPageSize::A4);
        QTest::newRow("Letter") << int(QPageSize::Letter);
    }

    void onePage()
    {
        QFETCH(int, paper);
        const Sheet sheet = programTexts();
        Page page{ QPageSize(QPageSize::PageSizeId(paper)) };
        const SheetLayout layout = layoutSheet(sheet, &page.writer, page.area, layoutFontFamily());
        // Logs the chosen size and column count for inspection; neither value is asserted here.
        qInfo("%s: %g pt in %d columns", QTest::currentDataTag(), layout.pointSize, layout.columns);
        QCOMPARE(layout.pages, 1);
        QVERIFY(layout.pointSize >= SheetLayout::smallestPointSize);
        QCOMPARE(layout.footerHeight, 0.0); // no page numbers on a single page
        // One block per category means no category was split. The loop then checks that block c
        // covers rows 0 to the end of category c, in catalogue order.
        QCOMPARE(layout.blocks.size(), sheet.categories.size());
        for (int c = 0; c < sheet.categories.size(); ++c) {
            const SheetBlock &block = layout.blocks.at(c);
            QCOMPARE(block.category, c);
            QCOMPARE(block.firstRow, 0);
            QCOMPARE(block.endRow, int(sheet.categories.at(c).rows.size()));
        }
        checkPacking(sheet, layout);
    }

    // More paper, larger type; less, more pages, numbered, still in order and whole.
    void adaptsToThePaper()
    {
        const Sheet sheet = programTexts();
        // A3 gives more area than A4, and A6 far less.
        Page a4{ QPageSize(QPageSize::A4) }, a3{ QPageSize(QPageSize::A3) }, a6{ QPageSize(QPageSize::A6) };
        const SheetLayout onA4 = layoutSheet(sheet, &a4.writer, a4.area, layoutFontFamily());
        const SheetLayout onA3 = layoutSheet(sheet, &a3.writer, a3.area, layoutFontFamily());
        QCOMPARE(onA3.pages, 1);
        // On failure, the message shows the point size chosen for A3.
        QVERIFY2(onA3.pointSize > onA4.pointSize, qPrintable(QString::number(onA3.pointSize)));

        const SheetLayout onA6 = layoutSheet(sheet, &a6.writer, a6.area, layoutFontFamily());
        QVERIFY(onA6.pages > 1);
        // On A6 the type shrinks only down to smallestPointSize, then more pages are used, which
        // brings the numbered footer.
        QCOMPARE(onA6.pointSize, SheetLayout::smallestPointSize);
        QVERIFY(onA6.footerHeight > 0);
        checkPacking(sheet, onA6);
        // Whole categories, each once, unless one is taller than a page's column.
        QList<int> seen;
        // Consecutive blocks of one category collapse to one entry. The count matches the category
        // count only if each category appears as a single run.
        for (const SheetBlock &block : onA6.blocks) {
            if (seen.isEmpty() || seen.last() != block.category)
                seen.append(block.category);
        }
        QCOMPARE(seen.size(), sheet.categories.size());
    }

    // A category taller than a whole column is the one case that is split, each part under
    // its heading, no row lost or repeated.
    void tallCategorySplitsAtRows()
    {
        // 120 rows with a long action text each, on A6, make this one category taller than a
        // column.
        SheetCategory tall{ u"长表"_qs, u"快捷键"_qs, u"作用"_qs, {} };
        for (int i = 0; i < 120; ++i)
            tall.rows.append({ QStringLiteral("Ctrl+%1").arg(i), u"一个相当长的说明文字，需要换行显示"_qs });
        const Sheet sheet{ u"T"_qs, { tall } };
        Page a6{ QPageSize(QPageSize::A6) };
        const SheetLayout layout = layoutSheet(sheet, &a6.writer, a6.area, layoutFontFamily());
        checkPacking(sheet, layout);
        QVERIFY(layout.blocks.size() > 1);
        // next is the row the following block must start at. Each block must begin where the
        // previous one ended and hold at least one row, so ending at 120 means no row was lost or
        // repeated.
        int next = 0;
        for (const SheetBlock &block : layout.blocks) {
            QCOMPARE(block.firstRow, next);
            QVERIFY(block.endRow > block.firstRow);
            next = block.endRow;
        }
        QCOMPARE(next, 120);
    }

    // The arguments are the current page, then the total, and they appear in that order in the
    // text.
    void pageNumbers() { QCOMPARE(pageNumberText(2, 3), u"第 2 页，共 3 页"_qs); }
};

// QTEST_MAIN creates a GUI application object, which font measurement on a QPdfWriter needs.
QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
