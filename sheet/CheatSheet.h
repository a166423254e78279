// SPDX-License-Identifier: MIT
// The printable sheet: every category's table, built from the texts the window shows.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tavrelin {

struct SheetRow
{
    QString keys;
    QString action;

    bool operator==(const SheetRow &other) const { return keys == other.keys && action == other.action; }
};

struct SheetCategory
{
    QString heading;      // the text's first line
    QString keysHeader;   // the second line's two column names
    QString actionHeader;
    QList<SheetRow> rows; // every further line that is not blank
};

struct Sheet
{
    QString title;
    QList<SheetCategory> categories;
};

// One category from its display text (lines ending in CR LF, as the loader gives them). Each
// line after the two heading lines is split as the search splits it.
SheetCategory sheetCategory(const QString &displayText);

// The whole sheet in catalogue order: `displayTexts[i]` is category i's display text.
Sheet makeSheet(const QString &title, const QStringList &displayTexts);

// "Tavrelin 1.0.20140126"
QString sheetTitle();

} // namespace tavrelin
