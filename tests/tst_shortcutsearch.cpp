// SPDX-License-Identifier: MIT
// Finding shortcuts in the eight shipped texts, by words and by keys, the way the texts spell
// the keys.
#include "CategoryText.h"
#include "ShortcutSearch.h"
#include "expected_category_texts.h"

#include <QtTest>

using namespace tavrelin;

namespace {

// Entry i pairs the list name of expected category i with the loaded text of category i. The
// number in each "found" string is therefore the catalogue position, 0 to 7.
QList<CategoryShortcuts> catalogue()
{
    QList<CategoryShortcuts> categories;
    for (int i = 0; i < 8; ++i)
        categories.append({ QString::fromUtf16(expected::categories().at(i).listEntry), loadCategoryText(i) });
    return categories;
}

KeyChord chord(unsigned modifiers, const char *key)
{
    return { modifiers, QString::fromUtf8(key) };
}

// "category index: key column" for each line found, in the order shown.
QStringList found(const SearchResult &result, const QList<CategoryShortcuts> &categories)
{
    QStringList out;
    if (result.matches == 0)
        return out; // the text is the no-match message
    // The result text is list-name lines, each followed by its shortcut lines, with blank lines
    // between groups. category stays -1 until a name line appears.
    int category = -1;
    for (const QString &line : result.text.split(u'\n')) {
        if (line.isEmpty())
            continue;
        const auto named = std::find_if(categories.cbegin(), categories.cend(),
                                        [&](const CategoryShortcuts &c) { return c.name == line; });
        // A line equal to a list name switches the current category and is not recorded.
        if (named != categories.cend()) {
            category = int(named - categories.cbegin());
            continue;
        }
        qsizetype end = 0;
        while (end < line.size() && line.at(end) != u'\t' && line.at(end) != QChar(0x3000))
            ++end;
        out << QStringLiteral("%1:%2").arg(category).arg(line.first(end));
    }
    return out;
}

} // namespace

using Chords = QList<KeyChord>;
// Registering KeyChord lets it, and QList<KeyChord> through Chords, serve as QTest data column
// types.
Q_DECLARE_METATYPE(KeyChord)

class TestShortcutSearch : public QObject
{
    Q_OBJECT

private slots:
    void matching_data();
    void matching();
    void resultsAsShown();
    void modifierAloneListsItsFamily_data();
    void modifierAloneListsItsFamily();
    void widthFolded_data();
    void widthFolded();
    void keyPresses_data();
    void keyPresses();
};

void TestShortcutSearch::matching_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<Chords>("pressed"); // one chord, or none
    QTest::addColumn<QStringList>("lines");

    using K = KeyChord;
    const Chords none;
    // Spellings and orders.
    QTest::newRow("Ctrl+C in two tables")
        << "" << Chords{ chord(K::Ctrl, "C") } << QStringList{ "0:Ctrl+C", "1:Ctrl+C" };
    // Typed text ignores case and matches however the line spells the keys.
    QTest::newRow("typed, any case") << "ALT+f4" << none << QStringList{ "0:Alt+F4", "2:Alt+F4" };
    // Ctrl|Win matches "Windows+CTRL+F", so the order and case of the modifiers in the text do not
    // matter.
    QTest::newRow("modifiers in any order")
        << "" << Chords{ chord(K::Ctrl | K::Win, "F") } << QStringList{ "7:Windows+CTRL+F" };
    QTest::newRow("Win is Windows") << "win+d" << none << QStringList{ "7:Windows+D" };
    QTest::newRow("Meta is Windows") << "meta+shift+m" << none << QStringList{ "7:Windows+Shift+M" };
    QTest::newRow("Enter is 回车") << "" << Chords{ chord(K::Alt, "Enter") }
                                   << QStringList{ "0:Alt+Enter", "2:Alt+回车" };
    QTest::newRow("Return is 回车") << "ctrl+return" << none << QStringList{ "1:Ctrl+回车" };
    QTest::newRow("Space is 空格 and space空格键")
        << "" << Chords{ chord(0, "Space") } << QStringList{ "4:space空格键" };
    QTest::newRow("Space is 空格") << "" << Chords{ chord(K::Shift, "Space") } << QStringList{ "3:Shift+空格" };
    QTest::newRow("Del is Delete") << "" << Chords{ chord(K::Shift, "Del") }
                                   << QStringList{ "0:Shift+Delete", "3:Shift+Del" };
    // A chord without modifiers matches only lines without modifiers: Del finds DELETE but not
    // Shift+Delete.
    QTest::newRow("DELETE alone") << "" << Chords{ chord(0, "Del") } << QStringList{ "0:DELETE" };
    QTest::newRow("Escape is Esc") << "ctrl+escape" << none << QStringList{ "0:Ctrl+Esc", "1:Ctrl+Esc" };
    QTest::newRow("Esc alone") << "" << Chords{ chord(0, "Esc") } << QStringList{ "0:Esc" };
    QTest::newRow("left Alt and Shift, PrintScreen") << "" << Chords{ chord(K::Alt | K::Shift, "PrintScreen") }
                                                     << QStringList{ "5:左边的ALT+左边的SHIFT+PRINTSCREEN" };
    QTest::newRow("NumLock") << "alt+shift+numlock" << none << QStringList{ "5:左边的ALT+左边的SHIFT+NUMLOCK" };
    QTest::newRow("Break") << "" << Chords{ chord(K::Win, "Break") } << QStringList{ "7:Windows+BREAK" };
    QTest::newRow("Home and End") << "" << Chords{ chord(0, "End") } << QStringList{ "6:END" };
    QTest::newRow("F1 alone, not Windows+F1") << "" << Chords{ chord(0, "F1") } << QStringList{ "0:F1", "4:F1" };
    QTest::newRow("number pad star") << "" << Chords{ chord(0, "Num*") }
                                     << QStringList{ "6:NUMLOCK+数字键盘的星号(*)" };
    // Num+ is the number pad's plus as the texts write it, not the "+" key.
    QTest::newRow("number pad plus is not the plus key")
        << "" << Chords{ chord(0, "Num+") } << QStringList{ "6:NUMLOCK+数字键盘的加号(+)" };
    QTest::newRow("number pad slash") << "" << Chords{ chord(0, "Num/") } << QStringList{ "5:数字键盘上的斜杠（/）" };
    // The space before the last "+" makes it the key rather than a separator.
    QTest::newRow("the plus key after a space")
        << "" << Chords{ chord(K::Alt | K::Shift, "+") } << QStringList{ "5:Alt+Shift+ +" };
    QTest::newRow("the minus key after a space") << "alt+shift+-" << none << QStringList{ "5:Alt+Shift+ -" };
    // A "+" ending the line after modifiers is read as the plus key, so "Ctrl+Shift+" is
    // Ctrl+Shift with "+".
    QTest::newRow("a trailing plus is the key")
        << "" << Chords{ chord(K::Ctrl | K::Shift, "+") } << QStringList{ "1:Ctrl+Shift+" };
    // With an empty key, every line whose modifiers include Ctrl and Shift is found. The exact
    // "Ctrl+Shift" comes before "Ctrl+Shift+" even within the same category.
    QTest::newRow("modifiers alone: their family, exactly them first")
        << "" << Chords{ chord(K::Ctrl | K::Shift, "") }
        << QStringList{ "1:Ctrl+Shift", "1:Ctrl+Shift+", "4:Ctrl+Shift+Tab" };
    QTest::newRow("Shift+Tab") << "" << Chords{ chord(K::Shift, "Tab") } << QStringList{ "4:Shift+Tab" };
    // A chord of Tab alone expects no lines at all; the data's Tab lines all carry Shift.
    QTest::newRow("plain Tab names nothing") << "" << Chords{ chord(0, "Tab") } << QStringList{};
    QTest::newRow("ideographic space ends the key column")
        << "" << Chords{ chord(K::Ctrl, "X") } << QStringList{ "0:Ctrl+X", "1:Ctrl+X" };
    QTest::newRow("brackets") << "ctrl+]" << none << QStringList{ "1:Ctrl+]" };
    // Sequences: exact ones first, then those that go on.
    QTest::newRow("Alt+Space and the sequences it starts")
        << "" << Chords{ chord(K::Alt, "Space") }
        << QStringList{ "0:Alt+空格键", "2:Alt+空格+C", "2:Alt+空格+N", "2:Alt+空格+R",
                        "2:Alt+空格+X", "2:Alt+空格+M", "2:Alt+空格+S" };
    QTest::newRow("a typed sequence") << "alt+空格+m" << none << QStringList{ "2:Alt+空格+M" };
    // Lines that are no key combination are found by words only.
    QTest::newRow("not a combination: by words") << "双击" << none << QStringList{ "2:Alt+双击文件" };
    // Words.
    QTest::newRow("several words, all in the line")
        << "文件 属性" << none << QStringList{ "2:Alt+回车", "2:Alt+双击文件" };
    QTest::newRow("words in the key column too") << "ctrl 复制" << none << QStringList{ "0:Ctrl+C", "1:Ctrl+C" };
    // Words and chord must both match. "属性" alone would also find Alt+双击文件, as the row above
    // shows, but the chord excludes it.
    QTest::newRow("words and keys together")
        << "属性" << Chords{ chord(K::Alt, "Enter") } << QStringList{ "0:Alt+Enter", "2:Alt+回车" };
    // "作用" heads the action column in every category, yet nothing is found, so header lines are
    // never searched.
    QTest::newRow("headings are not shortcuts") << "作用" << none << QStringList{};
    QTest::newRow("no match") << "zzz" << none << QStringList{};
}

void TestShortcutSearch::matching()
{
    QFETCH(QString, words);
    QFETCH(Chords, pressed);
    QFETCH(QStringList, lines);

    const QList<CategoryShortcuts> categories = catalogue();
    // An empty chord list in the data means no chord was pressed.
    const SearchQuery query = makeQuery(words, pressed.isEmpty() ? std::nullopt : std::optional(pressed));
    const SearchResult result = searchCategories(categories, query);
    QCOMPARE(found(result, categories), lines);
    // matches counts shortcut lines only; list-name lines are not included.
    QCOMPARE(result.matches, lines.size());
    if (lines.isEmpty())
        QCOMPARE(result.text, QStringLiteral("没有找到与 %1 匹配的快捷键。").arg(queryText(query)));
}

void TestShortcutSearch::resultsAsShown()
{
    const QList<CategoryShortcuts> categories = catalogue();
    const SearchResult result = searchCategories(categories, makeQuery(u"粘贴", std::nullopt));
    // Under each category's list name, each line exactly as the category shows it.
    QCOMPARE(result.text, QStringLiteral("常见用法\nCtrl+V\t粘贴\n\nCtrl快捷键\nCtrl+V\u3000粘贴"));
    QCOMPARE(result.matches, 2);
    // In the no-match message, the words appear in quotes, followed by the chord text.
    QCOMPARE(searchCategories(categories, makeQuery(u"zzz", KeySequence{ chord(KeyChord::Ctrl, "Q") })).text,
             QStringLiteral("没有找到与 “zzz” Ctrl+Q 匹配的快捷键。"));
}

// One modifier pressed and let go alone lists every combination that holds it.
void TestShortcutSearch::modifierAloneListsItsFamily_data()
{
    QTest::addColumn<unsigned>("modifier");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("first");
    // The line count is over all eight texts, followed by the first line expected.
    QTest::newRow("Ctrl") << unsigned(KeyChord::Ctrl) << 32 << "0:Ctrl+A";
    QTest::newRow("Alt") << unsigned(KeyChord::Alt) << 31 << "0:Alt+Enter";
    QTest::newRow("Shift, within other combinations too") << unsigned(KeyChord::Shift) << 18 << "0:Shift+Delete";
    QTest::newRow("the Windows key") << unsigned(KeyChord::Win) << 11 << "7:Windows+BREAK";
}

void TestShortcutSearch::modifierAloneListsItsFamily()
{
    QFETCH(unsigned, modifier);
    QFETCH(int, lines);
    QFETCH(QString, first);
    const QList<CategoryShortcuts> categories = catalogue();
    const SearchResult result = searchCategories(categories, makeQuery(u"", KeySequence{ chord(modifier, "") }));
    const QStringList keys = found(result, categories);
    QCOMPARE(result.matches, lines);
    QVERIFY(!keys.isEmpty());
    QCOMPARE(keys.first(), first);
    for (const QString &line : keys) {
        // section(u':', 1) drops the "index:" prefix. The first chord's modifiers must include the
        // pressed one, so lines such as Ctrl+Shift+Tab count for Shift.
        const std::optional<KeySequence> parsed = parseKeySequence(line.section(u':', 1));
        QVERIFY2(parsed && (parsed->first().modifiers & modifier), qPrintable(line));
    }
}

// What a Chinese input method types in full-width mode finds what the plain spelling finds.
void TestShortcutSearch::widthFolded_data()
{
    QTest::addColumn<QString>("fullWidth");
    QTest::addColumn<QString>("plain");
    // Full-width Latin letters, digits and plus, as an input method types them, must fold to their
    // plain forms.
    QTest::newRow("a combination") << "Ｃｔｒｌ＋Ｃ"
                                   << "Ctrl+C";
    QTest::newRow("a function key") << "Ｆ１"
                                    << "F1";
    QTest::newRow("a key name, any case") << "ＡＬＴ"
                                          << "alt";
    QTest::newRow("ideographic space between words") << "窗口\u3000关闭"
                                                     << "窗口 关闭";
}

void TestShortcutSearch::widthFolded()
{
    QFETCH(QString, fullWidth);
    QFETCH(QString, plain);
    const QList<CategoryShortcuts> categories = catalogue();
    const SearchResult wide = searchCategories(categories, makeQuery(fullWidth, std::nullopt));
    const SearchResult narrow = searchCategories(categories, makeQuery(plain, std::nullopt));
    // Requiring some matches keeps the equality below from passing on two empty results.
    QVERIFY(narrow.matches > 0);
    QCOMPARE(wide.matches, narrow.matches);
    QCOMPARE(found(wide, categories), found(narrow, categories));
}

void TestShortcutSearch::keyPresses_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown"); // empty: no chord yet

    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "Ctrl+C";
    QTest::newRow("logo key with a letter") << int(Qt::Key_D) << int(Qt::MetaModifier) << "Win+D";
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << "Alt+Enter";
    // Keypad Enter is shown as plain "Enter", while the keypad asterisk below becomes "Num*".
    QTest::newRow("number pad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Enter";
    // Qt reports Shift+Tab as Key_Backtab; it is shown as Shift+Tab.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "Shift+Tab";
    QTest::newRow("Shift+Del") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << "Shift+Del";
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << "F2";
    QTest::newRow("number pad star") << int(Qt::Key_Asterisk) << int(Qt::KeypadModifier) << "Num*";
    QTest::newRow("Pause is Break") << int(Qt::Key_Pause) << int(Qt::MetaModifier) << "Win+Break";
    // A modifier key pressed by itself yields no chord yet.
    QTest::newRow("a modifier alone waits") << int(Qt::Key_Control) << int(Qt::ControlModifier) << "";
}

void TestShortcutSearch::keyPresses()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    const std::optional<KeyChord> pressed = chordFromKeyPress(key, Qt::KeyboardModifiers(modifiers));
    // No chord is compared as an empty string.
    QCOMPARE(pressed ? chordText(*pressed) : QString(), shown);
}

// These tests use no fonts or paint devices, so a non-GUI application object is enough.
QTEST_GUILESS_MAIN(TestShortcutSearch)
#include "tst_shortcutsearch.moc"
