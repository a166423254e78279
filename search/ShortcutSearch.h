// SPDX-License-Identifier: MIT
#pragma once

#include "KeyCombination.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrelin {

// What the reader looks for: words (each must occur in a line, case and character width aside,
// so that full-width Ｃｔｒｌ finds Ctrl; a word with "+" in it also matches as a key name), and
// a key combination pressed. Words are separated by spaces, the ideographic space too.
struct SearchQuery
{
    QStringList words;
    std::optional<KeySequence> pressed;

    bool isEmpty() const { return words.isEmpty() && !pressed; }
};

SearchQuery makeQuery(QStringView wordText, std::optional<KeySequence> pressed);

// A shortcut line as the tables write it: the keys, a run of TABs or ideographic spaces, then
// what the keys do. A line without the run is all keys.
struct ShortcutLineParts
{
    QStringView keys;
    QStringView action;
};
ShortcutLineParts splitShortcutLine(QStringView line);

enum class LineMatch { None, Exact, Prefix };

// Matches one shortcut line as the window shows it ("Ctrl+C<TAB>复制"): its keys are read from
// the key column that splitShortcutLine() gives. Prefix: the line names a longer sequence
// that starts with the keys asked for (Alt+空格+C for Alt+Space).
LineMatch matchLine(QStringView line, const SearchQuery &query);

// One category as the list names it, with its display text (the loader's output).
struct CategoryShortcuts
{
    QString name;
    QString text;
};

struct SearchResult
{
    QString text; // what the text area shows, lines separated by LF
    int matches = 0;
};

// The matching shortcut lines, grouped under their category's name in catalogue order, exact
// matches before prefix ones, each line exactly as shown; or one line saying that nothing
// matched and what was looked for. The two heading lines of each text are not shortcuts.
SearchResult searchCategories(const QList<CategoryShortcuts> &categories, const SearchQuery &query);

// How the query is described to the reader: “粘贴” Ctrl+V.
QString queryText(const SearchQuery &query);

} // namespace tavrelin
