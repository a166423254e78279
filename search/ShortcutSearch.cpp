// SPDX-License-Identifier: MIT
#include "ShortcutSearch.h"

namespace tavrelin {

namespace {

// U+3000, the ideographic space, which the tables use as a column separator just as they use TAB.
constexpr char16_t ideographicSpace = 0x3000;
// searchCategories starts reading each category's lines at this index, so the two heading lines
// are never matched as shortcuts.
constexpr int headingLines = 2; // the category heading and the column heading

bool isColumnSeparator(QChar c)
{
    return c == u'\t' || c == QChar(ideographicSpace);
}

// Gives None when the line's keys could not be read or either sequence is empty. Otherwise the
// asked chords must equal the line's first chords one for one. Asked Alt+Space against a line of
// Alt+Space then C gives Prefix. Against Alt+Space alone it gives Exact. Against Alt alone it
// gives None.
LineMatch compareKeys(const std::optional<KeySequence> &lineKeys, const KeySequence &asked)
{
    if (!lineKeys || asked.isEmpty() || lineKeys->isEmpty())
        return LineMatch::None;
    // Modifiers alone (the Windows key pressed and let go) ask for their whole family: every
    // combination that holds them, the one of exactly those modifiers first.
    if (asked.size() == 1 && asked.first().key.isEmpty()) {
        // Only the line's first chord is checked, and it may hold more modifiers than asked. With
        // Win asked (modifiers 8), Ctrl+Win+D has first modifiers 9, and 9 & 8 = 8, so it is a
        // Prefix match.
        const unsigned held = asked.first().modifiers;
        if ((lineKeys->first().modifiers & held) != held)
            return LineMatch::None;
        // Exact only for a line that is that single bare-modifier chord; Win+D, or a longer
        // sequence starting with Win, counts as Prefix.
        return lineKeys->size() == 1 && lineKeys->first() == asked.first() ? LineMatch::Exact : LineMatch::Prefix;
    }
    // A line with fewer chords than were asked cannot start with the asked sequence.
    if (lineKeys->size() < asked.size())
        return LineMatch::None;
    for (qsizetype i = 0; i < asked.size(); ++i) {
        if (lineKeys->at(i) != asked.at(i))
            return LineMatch::None;
    }
    return lineKeys->size() == asked.size() ? LineMatch::Exact : LineMatch::Prefix;
}

// The weaker of two matches that must both hold.
LineMatch both(LineMatch a, LineMatch b)
{
    // None outweighs everything and Prefix outweighs Exact. Because Exact is the neutral value,
    // matchLine can start its result at Exact.
    if (a == LineMatch::None || b == LineMatch::None)
        return LineMatch::None;
    return (a == LineMatch::Prefix || b == LineMatch::Prefix) ? LineMatch::Prefix : LineMatch::Exact;
}

// Full-width letters, digits and signs (what a Chinese input method types in full-width mode)
// as their plain forms, U+3000 as a space: compatibility normalisation.
QString foldWidth(QStringView text)
{
    // NFKC maps full-width Ｃｔｒｌ to Ctrl and U+3000 to U+0020. Both the query words and the line
    // pass through this, so the two are compared in the same form.
    return text.toString().normalized(QString::NormalizationForm_KC);
}

} // namespace

ShortcutLineParts splitShortcutLine(QStringView line)
{
    // keys ends at the first TAB or U+3000. action starts after the whole run of them. With no
    // separator, both indices reach the end, so keys is the whole line and action is empty. A line
    // starting with a separator has empty keys.
    qsizetype end = 0;
    while (end < line.size() && !isColumnSeparator(line.at(end)))
        ++end;
    qsizetype action = end;
    while (action < line.size() && isColumnSeparator(line.at(action)))
        ++action;
    return { line.first(end), line.sliced(action) };
}

SearchQuery makeQuery(QStringView wordText, std::optional<KeySequence> pressed)
{
    SearchQuery query;
    // Folding before splitting turns ideographic spaces into plain spaces, so they divide words as
    // well.
    const QString folded = foldWidth(wordText);
    for (const QStringView word : QStringView(folded).split(u' ', Qt::SkipEmptyParts)) {
        // Trimming drops other whitespace at a word's edges, such as a TAB. A word made only of
        // such whitespace is not kept.
        const QStringView trimmed = word.trimmed();
        if (!trimmed.isEmpty())
            query.words.append(trimmed.toString());
    }
    // An empty pressed sequence is stored as no sequence, so isEmpty() stays true for a query with
    // nothing to look for.
    if (pressed && !pressed->isEmpty())
        query.pressed = std::move(pressed);
    return query;
}

LineMatch matchLine(QStringView line, const SearchQuery &query)
{
    // An empty query matches no line, rather than every line.
    if (query.isEmpty())
        return LineMatch::None;
    std::optional<KeySequence> lineKeys;
    bool lineKeysRead = false;
    // The line's key column is parsed at most once per line, and only when it is first needed.
    // That happens when a "+" word fails as text, or when keys were pressed.
    const auto keysOfLine = [&]() -> const std::optional<KeySequence> & {
        if (!lineKeysRead) {
            lineKeys = parseKeySequence(splitShortcutLine(line).keys);
            lineKeysRead = true;
        }
        return lineKeys;
    };

    // Words are compared with the line's plain forms; keys are read from the line as it is.
    QString foldedLine;
    // Only words are compared with the folded line; a query with only pressed keys skips folding
    // altogether.
    if (!query.words.isEmpty())
        foldedLine = foldWidth(line);

    LineMatch result = LineMatch::Exact;
    for (const QString &word : query.words) {
        // A word found as text counts as Exact. Words are already folded by makeQuery, so Ｃｔｒｌ in
        // either the query or the line finds Ctrl.
        LineMatch wordMatch = foldedLine.contains(word, Qt::CaseInsensitive) ? LineMatch::Exact : LineMatch::None;
        // When the text is not found, a word like Shift+Delete is read as keys instead. That lets
        // it find a line written Shift+Del, and can give Prefix rather than Exact.
        if (wordMatch == LineMatch::None && word.contains(u'+')) {
            if (const std::optional<KeySequence> keys = parseKeySequence(word))
                wordMatch = compareKeys(keysOfLine(), *keys);
        }
        result = both(result, wordMatch);
        // All words must match, so the first failing word settles the line without checking the
        // rest.
        if (result == LineMatch::None)
            return result;
    }
    if (query.pressed)
        result = both(result, compareKeys(keysOfLine(), *query.pressed));
    return result;
}

QString queryText(const SearchQuery &query)
{
    QStringList parts;
    // The words are shown rejoined with single spaces between curly quotes, followed by the
    // pressed keys, for example “粘贴” Ctrl+V.
    if (!query.words.isEmpty())
        parts << QStringLiteral("“%1”").arg(query.words.join(u' '));
    if (query.pressed)
        parts << sequenceText(*query.pressed);
    return parts.join(u' ');
}

SearchResult searchCategories(const QList<CategoryShortcuts> &categories, const SearchQuery &query)
{
    SearchResult result;
    QStringList out;
    for (const CategoryShortcuts &category : categories) {
        QStringList exact, prefix;
        const QList<QStringView> lines = QStringView(category.text).split(u"\r\n");
        // Each category is split on CR LF as the loader writes it. Matching lines are copied
        // unchanged, so the result shows them as the window does.
        for (qsizetype i = headingLines; i < lines.size(); ++i) {
            switch (matchLine(lines.at(i), query)) {
            case LineMatch::Exact:
                exact << lines.at(i).toString();
                break;
            case LineMatch::Prefix:
                prefix << lines.at(i).toString();
                break;
            case LineMatch::None:
                break;
            }
        }
        // Categories with no matching line are left out entirely, heading included.
        if (exact.isEmpty() && prefix.isEmpty())
            continue;
        // An empty line separates consecutive categories. It is added only before the second and
        // later groups, so the text never starts with one.
        if (!out.isEmpty())
            out << QString();
        // Within a category, exact matches come before prefix ones, and each group keeps the order
        // of the table.
        out << category.name << exact << prefix;
        // matches counts shortcut lines only, not category names or blank separators;
        // searchCategories decides from it which text to show.
        result.matches += int(exact.size() + prefix.size());
    }
    result.text =
        result.matches > 0 ? out.join(u'\n') : QStringLiteral("没有找到与 %1 匹配的快捷键。").arg(queryText(query));
    return result;
}

} // namespace tavrelin
