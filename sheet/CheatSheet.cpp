// SPDX-License-Identifier: MIT
#include "CheatSheet.h"

#include "ShortcutSearch.h"

namespace tavrelin {

SheetCategory sheetCategory(const QString &displayText)
{
    SheetCategory category;
    // Lines are split on CR LF, as the search splits them, so a row here is a line the search can
    // match.
    const QList<QStringView> lines = QStringView(displayText).split(u"\r\n");
    if (!lines.isEmpty())
        category.heading = lines.first().trimmed().toString();
    if (lines.size() > 1) {
        // The second line gives the two column names, split at the TAB or ideographic-space run
        // just like a shortcut row.
        const ShortcutLineParts header = splitShortcutLine(lines.at(1));
        category.keysHeader = header.keys.trimmed().toString();
        category.actionHeader = header.action.trimmed().toString();
    }
    // Starts at 2, after the heading and the column names, as headingLines does in the search.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const ShortcutLineParts parts = splitShortcutLine(lines.at(i));
        if (parts.keys.trimmed().isEmpty() && parts.action.trimmed().isEmpty())
            continue; // the break after the last line, or a blank one
        category.rows.append({ parts.keys.trimmed().toString(), parts.action.trimmed().toString() });
    }
    return category;
}

Sheet makeSheet(const QString &title, const QStringList &displayTexts)
{
    Sheet sheet;
    sheet.title = title;
    for (const QString &text : displayTexts)
        sheet.categories.append(sheetCategory(text));
    return sheet;
}

QString sheetTitle()
{
    // Adjacent string literals join at compile time, so TAVRELIN_PRODUCT_VERSION must expand to a
    // string literal.
    return QStringLiteral("Tavrelin " TAVRELIN_PRODUCT_VERSION);
}

} // namespace tavrelin
