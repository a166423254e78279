// SPDX-License-Identifier: MIT
// The main window on the offscreen platform: layout, captions, picking a category by mouse,
// keys and type-ahead, the text area rules, focus order, error boxes and Exit.
#include "Application.h"
#include "CategoryText.h"
#include "Look.h"
#include "StyleRegistry.h"
#include "Unit1.h"
#include "expected_category_texts.h"
#include "focus_ring.h"
#include "message_box_watch.h"

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <iterator>
#endif

using namespace tavrelin;

namespace {

// Loads the text the window's own loader gives for a category, so every memo check compares
// against that same loader.
QString shownText(int category)
{
    return loadCategoryEditorText(category);
}

// The memo's text before any pick. Tests compare against it to show that no category was loaded.
const QString introText = QStringLiteral("Tavrelin\n"
                                         "简介： Tavrelin，Tavrelin。它包括常用的快捷键，ctrl快捷\n"
                                         "键,Alt快捷键等，分类清楚，方便您查找不同的键盘快捷键，提高您的工作效率。");

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void startState();
#ifdef Q_OS_WIN
    void windowsFrame();
#endif
    void productTextsLiveWithTheWindow();
    void pickByClick_data();
    void pickByClick();
    void pickByKeys();
    void selectionFromCodeRunsNothing();
    void typeAhead_data();
    void typeAhead();
    void typedCharactersGoNoFurther();
    void memoRules();
    void navigationWithNothingSelected_data();
    void navigationWithNothingSelected();
    void commandKeysAreNotTyped_data();
    void commandKeysAreNotTyped();
    void onlyTheLeftButtonPicks_data();
    void onlyTheLeftButtonPicks();
    void selectionIsNeverCleared();
    void clickOnTheShownEntryShowsItAgain();
    void turningThePageKeepsTheFocusCycle_data();
    void turningThePageKeepsTheFocusCycle();
    void focusIsClearlyVisible_data();
    void focusIsClearlyVisible();
    void tabOrder_data();
    void tabOrder();
    void errorText_data();
    void errorText();
    void loaderFailureShowsErrorBox();
    void failureRoutes_data();
    void failureRoutes();
    void accessibleNames_data();
    void accessibleNames();
    void screenReaderTree();
    void oneFocusedNode_data();
    void oneFocusedNode();
    void qtTextsInChinese();
    void windowIconMatchesItsPngs();
    void largePaste();
    void styles();
    void exitCloses_data();
    void exitCloses();

private:
    // Finds a child by object name and type. A missing one stops the whole run with qFatal rather
    // than a failed check, since every caller would otherwise dereference null.
    template <typename T> T *control(const char *name) const
    {
        T *widget = m_form->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    CategoryListBox *list() const
    {
        return control<CategoryListBox>("ListBox1");
    }
    QPlainTextEdit *memo() const
    {
        return control<QPlainTextEdit>("Memo1");
    }
    // Left-clicks the centre of the row's visual rectangle in the viewport, the path a user's
    // click takes, so the list treats it as a user pick.
    void clickRow(int row)
    {
        QListWidget *l = list();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }

    // A fresh window for each test function, made in init() and destroyed in cleanup().
    std::unique_ptr<TForm1> m_form;
    // A fake clock in milliseconds for the list's type-ahead. Tests advance it by hand, so 499 and
    // 500 ms gaps give repeatable results.
    qint64 m_now = 10'000;
};

void TestMainWindow::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    // Waits until the window is active so that focus and the synthetic key events reach its
    // controls.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    list()->setClock([this] { return m_now; });
}

void TestMainWindow::cleanup()
{
    // Resetting the form also clears the product globals, as productTextsLiveWithTheWindow checks.
    // A form already reset there makes this a no-op.
    m_form.reset();
}

void TestMainWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("Button1") << "Button1" << QRect(591, 458, 75, 25) << "退出";
    QTest::newRow("Button2") << "Button2" << QRect(501, 458, 75, 25) << "软件更新";
    QTest::newRow("Button3") << "Button3" << QRect(411, 458, 75, 25) << "Zeltaro";
    QTest::newRow("Button4") << "Button4" << QRect(321, 458, 75, 25) << "Pellavin";
    QTest::newRow("Edit_SoftVer") << "Edit_SoftVer" << QRect(8, 462, 121, 29) << EXPECTED_VERSION;
    QTest::newRow("PageControl1") << "PageControl1" << QRect(0, 0, 674, 452) << QString();
    QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 489, 674, 19) << QString();
    QTest::newRow("ListBox1") << "ListBox1" << QRect(2, 23, 184, 388) << QString();
    QTest::newRow("Memo1") << "Memo1" << QRect(192, 23, 465, 387) << QString();
    // Built from webHost, so the expected caption follows the maker's site host rather than a
    // fixed string.
    QTest::newRow("Label1") << "Label1" << QRect(232, 136, 209, 84)
                           << "Orvessa " + webHost(WebSite::Maker) + "      我为人人 人人为我";
}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    QWidget *widget = m_form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // Only buttons, line edits and labels have their text checked. The other rows carry an empty
    // text that is never read.
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(edit->text(), text);
        // The version edit exists with the version text but must not be shown.
        QVERIFY(!edit->isVisible());
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), text);
        QVERIFY(label->wordWrap());
    }
}

void TestMainWindow::startState()
{
    // Fixed window: client size, no maximise button, no resizing.
    QCOMPARE(m_form->size(), QSize(674, 508));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_form->windowFlags() & Qt::WindowMinimizeButtonHint);

    QCOMPARE(m_form->windowTitle(), QStringLiteral("Tavrelin" EXPECTED_VERSION));
    auto *tabs = control<QTabWidget>("PageControl1");
    QCOMPARE(tabs->tabText(0), QStringLiteral("Tavrelin"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("关于"));
    QCOMPARE(tabs->currentIndex(), 0);

    QCOMPARE(list()->count(), 8);
    // Each entry's caption must match the expected category table, in order.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(list()->item(i)->text(), QString::fromUtf16(expected::categories().at(i).listEntry));
    QCOMPARE(list()->visualItemRect(list()->item(0)).height(), 20);
    // No row is current or selected until the user picks one.
    QCOMPARE(list()->currentRow(), -1);
    QVERIFY(list()->selectedItems().isEmpty());
    QCOMPARE(memo()->toPlainText(), introText);
    QVERIFY(!memo()->isReadOnly());
    QVERIFY(memo()->tabChangesFocus());
    QCOMPARE(memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    QCOMPARE(m_form->font().pixelSize(), 16);
    QCOMPARE(list()->font().pixelSize(), 14);
    QCOMPARE(memo()->font().pixelSize(), 12);
    // Exit holds the focus at start. exitCloses relies on this for its keyboard rows.
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Button1"));
}

#ifdef Q_OS_WIN
void TestMainWindow::windowsFrame()
{
    // As Windows sees the window: a single border that does not size, a system menu and a
    // minimise button, and the client area of the layout.
    const auto window = reinterpret_cast<HWND>(m_form->winId());
    // Reads the native style bits, so the check covers what the window system applied rather than
    // Qt's flags.
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    QVERIFY((style & WS_CAPTION) == WS_CAPTION);
    QVERIFY(style & WS_SYSMENU);
    QVERIFY(style & WS_MINIMIZEBOX);
    QVERIFY(!(style & WS_MAXIMIZEBOX));
    QVERIFY(!(style & WS_THICKFRAME));
    RECT client{};
    QVERIFY(GetClientRect(window, &client));
    QCOMPARE(QSize(client.right - client.left, client.bottom - client.top), QSize(674, 508));
    wchar_t title[64] = {};
    // A 64-character buffer. A longer title would be cut off and fail the comparison.
    GetWindowTextW(window, title, int(std::size(title)));
    QCOMPARE(QString::fromWCharArray(title), QStringLiteral("Tavrelin" EXPECTED_VERSION));
}
#endif

void TestMainWindow::productTextsLiveWithTheWindow()
{
    // These globals exist only while the window does. After the reset here, cleanup() finds
    // nothing left to destroy.
    QCOMPARE(Form1, m_form.get());
    QCOMPARE(SoftId, QStringLiteral("velquor"));
    QCOMPARE(SoftName, QStringLiteral("Tavrelin"));
    m_form.reset();
    QVERIFY(SoftId.isEmpty());
    QVERIFY(SoftName.isEmpty());
    QCOMPARE(Form1, nullptr);
}

void TestMainWindow::pickByClick_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < 8; ++i)
        QTest::addRow("entry %d", i + 1) << i;
}

void TestMainWindow::pickByClick()
{
    QFETCH(int, row);
    // Counts userPicked emissions. A single click must run the pick exactly once.
    QSignalSpy picked(list(), &CategoryListBox::userPicked);
    clickRow(row);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(list()->currentRow(), row);
    QCOMPARE(memo()->toPlainText(), shownText(row));
    // The heading line first, the shortcuts after it, a line break after the last.
    QVERIFY(memo()->toPlainText().startsWith(QString::fromUtf16(expected::categories().at(row).heading) + u'\n'));
    QVERIFY(memo()->toPlainText().endsWith(u'\n'));
}

void TestMainWindow::pickByKeys()
{
    list()->setFocus();
    QSignalSpy picked(list(), &CategoryListBox::userPicked);
    // With nothing selected, Down selects the first entry; then each one in turn.
    for (int row = 0; row < 8; ++row) {
        // The first Down moves from no row (-1) to row 0, and each later Down moves one row
        // further.
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(list()->currentRow(), row);
        QCOMPARE(memo()->toPlainText(), shownText(row));
    }
    QCOMPARE(picked.count(), 8);

    struct Step
    {
        Qt::Key key;
        int row;
    };
    // From row 7: Up gives 6, Home 0, End 7. PageUp gives 0 and PageDown 7, because one page holds
    // all 8 entries.
    for (const Step step : { Step{ Qt::Key_Up, 6 }, Step{ Qt::Key_Home, 0 }, Step{ Qt::Key_End, 7 },
                             Step{ Qt::Key_PageUp, 0 }, Step{ Qt::Key_PageDown, 7 } }) {
        QTest::keyClick(list(), step.key);
        QCOMPARE(list()->currentRow(), step.row);
        QCOMPARE(memo()->toPlainText(), shownText(step.row));
    }
    // Down on the last entry changes nothing, so nothing runs.
    const int before = picked.count();
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(picked.count(), before);
}

void TestMainWindow::selectionFromCodeRunsNothing()
{
    QSignalSpy picked(list(), &CategoryListBox::userPicked);
    // Selecting from code moves the current row but emits no userPicked, so the memo keeps the
    // intro.
    list()->setCurrentRow(3);
    QCOMPARE(picked.count(), 0);
    QCOMPARE(memo()->toPlainText(), introText);
}

// Each step is a key ("A", "<BS>", "<Enter>", "<Esc>") or committed input-method text ("<IM>对");
// `gapMs` passes between steps.
void TestMainWindow::typeAhead_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("row");  // selected afterwards
    QTest::addColumn<int>("runs"); // handler runs

    // The list starts with nothing selected, so a first letter that matches lands on its entry and
    // runs the handler once.
    QTest::newRow("A is Alt") << QStringList{ "A" } << 0 << 2 << 1;
    QTest::newRow("S is Shift") << QStringList{ "S" } << 0 << 3 << 1;
    QTest::newRow("C is Ctrl") << QStringList{ "C" } << 0 << 1 << 1;
    QTest::newRow("lower case") << QStringList{ "a" } << 0 << 2 << 1;
    // A gap of 500 ms starts a new search. The second A finds row 2 again and runs it a second
    // time.
    QTest::newRow("A again after 500 ms") << QStringList{ "A", "A" } << 500 << 2 << 2;
    QTest::newRow("A then C within 500 ms") << QStringList{ "A", "C" } << 100 << 2 << 1;
    // At 499 ms the search text is "AC". It matches nothing, so row 2 stays and only the first A
    // ran.
    QTest::newRow("A then C at 499 ms") << QStringList{ "A", "C" } << 499 << 2 << 1;
    // Each letter lengthens a prefix that still matches row 3. That gives 3 runs, even though the
    // row never changes.
    QTest::newRow("prefix grows") << QStringList{ "S", "h", "i" } << 100 << 3 << 3;
    QTest::newRow("Ctrl by its prefix") << QStringList{ "c", "t" } << 100 << 1 << 2;
    QTest::newRow("no entry begins with it") << QStringList{ "x" } << 0 << -1 << 0;
    // Backspace on empty search text selects row 0. Backspacing "A" down to nothing does the same,
    // giving the second run.
    QTest::newRow("Backspace on nothing typed") << QStringList{ "<BS>" } << 0 << 0 << 1;
    QTest::newRow("Backspace to empty") << QStringList{ "A", "<BS>" } << 100 << 0 << 2;
    // "Ax" matches nothing. Backspace returns to "A", which picks row 2 again.
    QTest::newRow("Backspace to a shorter prefix") << QStringList{ "A", "x", "<BS>" } << 100 << 2 << 2;
    // Enter is added to the search text, so "A", Enter, "l" matches nothing after the first A.
    QTest::newRow("Enter joins the search text") << QStringList{ "A", "<Enter>", "l" } << 100 << 2 << 1;
    QTest::newRow("Escape joins the search text") << QStringList{ "S", "<Esc>" } << 100 << 3 << 1;
    QTest::newRow("Chinese character key") << QStringList{ "对" } << 0 << 4 << 1;
    QTest::newRow("input method commit") << QStringList{ "<IM>辅" } << 0 << 5 << 1;
    // Both committed characters are handled, and that counts as two runs that end on row 7.
    QTest::newRow("input method word") << QStringList{ "<IM>显示" } << 0 << 7 << 2;
    QTest::newRow("curly quote") << QStringList{ "“" } << 0 << 6 << 1;
}

void TestMainWindow::typeAhead()
{
    QFETCH(QStringList, steps);
    QFETCH(int, gapMs);
    QFETCH(int, row);
    QFETCH(int, runs);

    list()->setFocus();
    QSignalSpy picked(list(), &CategoryListBox::userPicked);
    for (const QString &step : steps) {
        if (step == QLatin1String("<BS>")) {
            QTest::keyClick(list(), Qt::Key_Backspace);
        } else if (step == QLatin1String("<Enter>")) {
            QTest::keyClick(list(), Qt::Key_Return);
        } else if (step == QLatin1String("<Esc>")) {
            QTest::keyClick(list(), Qt::Key_Escape);
        } else if (step.startsWith(QLatin1String("<IM>"))) {
            QInputMethodEvent event;
            // Only a commit string is sent, with no preedit, as when an input method finishes a
            // word.
            event.setCommitString(step.mid(4));
            QApplication::sendEvent(list(), &event);
        } else {
            // Any character, not only those with a key of their own (QTest::keyClicks' limit).
            for (const QChar c : step) {
                // Key_unknown with the character as the text, so only the event's text carries
                // what was typed.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(list(), &press);
                QApplication::sendEvent(list(), &release);
            }
        }
        // The clock moves after every step, the last included, where the move has no effect on the
        // result.
        m_now += gapMs;
    }
    QCOMPARE(list()->currentRow(), row);
    QCOMPARE(picked.count(), runs);
    // A row of -1 means nothing was picked, so the memo must still hold the intro.
    QCOMPARE(memo()->toPlainText(), row < 0 ? introText : shownText(row));
}

void TestMainWindow::typedCharactersGoNoFurther()
{
    // A typed letter stops at the list; Backspace, Enter and Escape go on to the list's own
    // handling (Enter activates the entry).
    list()->setFocus();
    QSignalSpy activated(list(), &QListWidget::itemActivated);
    QTest::keyClicks(list(), QStringLiteral("S"));
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(activated.count(), 1);
    m_now += 1000;
    // 1000 ms after the S, a new search starts with "x". It matches nothing, so row 3 stays.
    QTest::keyClicks(list(), QStringLiteral("x")); // no match: swallowed, nothing changes
    QCOMPARE(list()->currentRow(), 3);
    m_now += 1000;
    // A plain A here would select row 2. With Alt it must leave row 3 alone.
    QTest::keyClick(list(), Qt::Key_A, Qt::AltModifier); // a command, not typing
    QCOMPARE(list()->currentRow(), 3);
}

void TestMainWindow::memoRules()
{
    // The user's typing goes when another category is picked.
    clickRow(1);
    memo()->setFocus();
    QTest::keyClicks(memo(), QStringLiteral("my notes"));
    QVERIFY(memo()->toPlainText().contains(QLatin1String("my notes")));
    // Picking another category replaces the memo text, the user's notes included.
    clickRow(2);
    QCOMPARE(memo()->toPlainText(), shownText(2));

    // The same text again leaves caret and scroll position where they were.
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(40);
    memo()->setTextCursor(cursor);
    list()->setFocus();
    // "A" matches row 2 again, so the same text is shown. The memo is not reloaded and the caret
    // stays at 40.
    QTest::keyClicks(list(), QStringLiteral("A"));
    QCOMPARE(memo()->textCursor().position(), 40);

    // Enter makes a line break in the text area; Tab leaves it.
    memo()->setFocus();
    const int lines = memo()->blockCount();
    QTest::keyClick(memo(), Qt::Key_Return);
    QCOMPARE(memo()->blockCount(), lines + 1);
    QTest::keyClick(memo(), Qt::Key_Tab);
    // With tabChangesFocus, Tab leaves the memo for the next control in the cycle, Button3.
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Button3"));
}

void TestMainWindow::navigationWithNothingSelected_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    // A page holds every entry, so a page down from the top is the last one.
    QTest::newRow("End") << int(Qt::Key_End) << 7;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 7;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0;
}

void TestMainWindow::navigationWithNothingSelected()
{
    QFETCH(int, key);
    QFETCH(int, row);
    // The list gets focus without any entry being chosen, so the navigation key alone decides the
    // row.
    list()->setFocus(Qt::TabFocusReason);
    QSignalSpy picked(list(), &CategoryListBox::userPicked);
    QTest::keyClick(list(), Qt::Key(key));
    QCOMPARE(list()->currentRow(), row);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(memo()->toPlainText(), shownText(row));
}

void TestMainWindow::commandKeysAreNotTyped_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text"); // what the platform reports as the key's text
    // The platform's text for the key. Ctrl+S and Ctrl+A report control characters, which the list
    // must not treat as typed text.
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "\t";
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << "\t";
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier) << "\x13";
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01";
}

void TestMainWindow::commandKeysAreNotTyped()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    auto *tabs = control<QTabWidget>("PageControl1");
    clickRow(2);
    m_now += 1000;
    // Only a press is sent, which is enough for the list to act on the key.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(list(), &press);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) // the page turns, as from any control on it
        QCOMPARE(tabs->currentIndex(), 1);
    // Puts the page and focus back so the following S reaches the list whatever the command key
    // did.
    tabs->setCurrentIndex(0);
    list()->setFocus();
    // S right after it starts a search of its own: the command key added nothing to it.
    m_now += 100;
    QTest::keyClick(list(), Qt::Key_S);
    QCOMPARE(list()->currentRow(), 3);
    QCOMPARE(memo()->toPlainText(), shownText(3));
}

void TestMainWindow::onlyTheLeftButtonPicks_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestMainWindow::onlyTheLeftButtonPicks()
{
    QFETCH(int, button);
    clickRow(1);
    // Replaced by hand so that any reload by the click would show up.
    memo()->setPlainText(QStringLiteral("NOTE"));
    QSignalSpy picked(list(), &CategoryListBox::userPicked);
    QListWidget *l = list();
    // A right or middle click on row 3 must not change the row, emit userPicked or touch the memo.
    QTest::mouseClick(l->viewport(), Qt::MouseButton(button), {}, l->visualItemRect(l->item(3)).center());
    QCOMPARE(list()->currentRow(), 1);
    QCOMPARE(picked.count(), 0);
    QCOMPARE(memo()->toPlainText(), QStringLiteral("NOTE"));
}

void TestMainWindow::selectionIsNeverCleared()
{
    QListWidget *l = list();
    clickRow(2);
    // 8 entries of 20 px take about 160 px. A point 5 px above the bottom of the 388 px list lands
    // below them, and the next check makes sure of that.
    const QPoint empty(l->viewport()->width() / 2, l->viewport()->height() - 5); // below the last entry
    QVERIFY(!l->indexAt(empty).isValid());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(l->selectedItems(), QList<QListWidgetItem *>{ l->item(2) });
    // A Ctrl+click on the selected entry must leave it selected, and Ctrl+Space below must do the
    // same.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->item(2)).center());
    QCOMPARE(l->selectedItems(), QList<QListWidgetItem *>{ l->item(2) });
    QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(l->selectedItems(), QList<QListWidgetItem *>{ l->item(2) });
    QCOMPARE(memo()->toPlainText(), shownText(2));
}

void TestMainWindow::clickOnTheShownEntryShowsItAgain()
{
    clickRow(2);
    memo()->setPlainText(QStringLiteral("NOTE"));
    QSignalSpy picked(list(), &CategoryListBox::userPicked);
    // Clicking the entry that is already current still counts as a pick, and it reloads its text
    // over NOTE.
    clickRow(2);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(memo()->toPlainText(), shownText(2));
}

void TestMainWindow::turningThePageKeepsTheFocusCycle_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("byKey"); // Ctrl+Tab rather than a click on the tab
    QTest::newRow("click, from the list") << "ListBox1" << false;
    QTest::newRow("click, from the memo") << "Memo1" << false;
    QTest::newRow("Ctrl+Tab, from the list") << "ListBox1" << true;
    QTest::newRow("Ctrl+Tab, from the memo") << "Memo1" << true;
}

void TestMainWindow::turningThePageKeepsTheFocusCycle()
{
    QFETCH(QString, focused);
    QFETCH(bool, byKey);
    auto *tabs = control<QTabWidget>("PageControl1");
    QTabBar *bar = tabs->tabBar();
    // The focus comes from a mouse reason. The page then turns by Ctrl+Tab or by a click on the
    // second tab.
    control<QWidget>(qPrintable(focused))->setFocus(Qt::MouseFocusReason);
    if (byKey)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    else
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    // After the page turns, the focus sits on the tab bar. Tab and Backtab run on from there as in
    // the "about" cycle of tabOrder.
    QCOMPARE(QApplication::focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Button3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), bar);
}

void TestMainWindow::focusIsClearlyVisible_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("button") << "Button2";
    QTest::newRow("tab bar") << "PageControl1";
    QTest::newRow("list") << "ListBox1";
    QTest::newRow("memo") << "Memo1";
}

void TestMainWindow::focusIsClearlyVisible()
{
    QFETCH(QString, name);
    QVERIFY(StyleRegistry::embedded().trySetStyle(u"Tavrelin Light", false));
    // Resets the application-wide style sheet and palette even when a check fails, so later tests
    // see the defaults.
    const auto restore = qScopeGuard([] {
        qApp->setStyleSheet(QString());
        QApplication::setPalette(QPalette());
    });
    TForm1 styled;
    styled.show();
    QVERIFY(QTest::qWaitForWindowActive(&styled));
    // An empty result means the focus showed plainly. Otherwise the returned description becomes
    // the failure message.
    const QString seen = focusShowsPlainly(&styled, name, styled.Button1);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
}

void TestMainWindow::tabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("cycle");
    // The cycle ends back at Button1 to show that Tab wraps around.
    QTest::newRow("categories") << 0 << QStringList{ "Button1", "Button2", "PageControl1", "ListBox1",
                                                     "Memo1",   "Button3", "Button4",      "Button1" };
    QTest::newRow("about") << 1 << QStringList{ "Button1", "Button2", "PageControl1", "Button3", "Button4", "Button1" };
}

void TestMainWindow::tabOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, cycle);
    control<QTabWidget>("PageControl1")->setCurrentIndex(page);
    control<QWidget>("Button1")->setFocus();

    // The tab bar stands for the page control.
    const auto focusName = [] {
        QWidget *w = QApplication::focusWidget();
        if (w && qobject_cast<QTabBar *>(w))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    };
    QCOMPARE(focusName(), cycle.first());
    for (qsizetype i = 1; i < cycle.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), cycle.at(i));
    }
    // Walks back from the second-to-last name with Backtab. On the "about" page this gives
    // Button4, Button3, PageControl1, Button2, Button1.
    for (qsizetype i = cycle.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), cycle.at(i));
    }
}

void TestMainWindow::errorText_data()
{
    // Each entry is the message of one exception, and the next entry is nested inside it.
    QTest::addColumn<QStringList>("chain"); // outermost first, each nested in the one before
    QTest::addColumn<QString>("text");

    QTest::newRow("letter gets a full stop")
        << QStringList{ "Resource Resource_0 not found" } << "Resource Resource_0 not found.";
    QTest::newRow("Chinese gets a full stop") << QStringList{ "找不到" } << "找不到.";
    QTest::newRow("full stop kept") << QStringList{ "Done." } << "Done.";
    QTest::newRow("space") << QStringList{ "Done " } << "Done ";
    QTest::newRow("exclamation") << QStringList{ "Done!" } << "Done!";
    QTest::newRow("parenthesis") << QStringList{ "Done (twice)" } << "Done (twice)";
    // '/' comes right after '.' in code order and gets a full stop. Space, '!' and ')' come before
    // it and are left as they are.
    QTest::newRow("slash is above the full stop") << QStringList{ "a/" } << "a/.";
    QTest::newRow("digit") << QStringList{ "code 7" } << "code 7.";
    QTest::newRow("empty") << QStringList{ "" } << "";
    // The innermost message is shown. When it is empty, the outermost one is shown, not the middle
    // one.
    QTest::newRow("nested: innermost") << QStringList{ "outer", "inner" } << "inner.";
    QTest::newRow("three deep") << QStringList{ "outer", "middle", "inner" } << "inner.";
    QTest::newRow("innermost empty: outer") << QStringList{ "outer", "middle", "" } << "outer.";
}

namespace {

// Recurses to the last level, which throws a plain runtime_error. Each outer level catches it and
// throws its own message with the inner exception nested. For {"outer", "inner"}, level 1 throws
// "inner" and level 0 throws "outer" wrapped around it.
[[noreturn]] void throwChain(const QStringList &chain, qsizetype level)
{
    const std::string message = chain.at(level).toStdString();
    if (level + 1 == chain.size())
        throw std::runtime_error(message);
    try {
        throwChain(chain, level + 1);
    } catch (...) {
        std::throw_with_nested(std::runtime_error(message));
    }
}

} // namespace

void TestMainWindow::errorText()
{
    QFETCH(QStringList, chain);
    QFETCH(QString, text);
    try {
        throwChain(chain, 0);
    } catch (const std::exception &error) {
        // A chain of one entry throws without nesting, which tests the plain case.
        QCOMPARE(errorMessageText(error), text);
    }
}

void TestMainWindow::loaderFailureShowsErrorBox()
{
    clickRow(4);
    const QString before = memo()->toPlainText();
    // setCurrentRow emits no userPicked, as selectionFromCodeRunsNothing shows, so nothing is
    // loaded yet.
    list()->setCurrentRow(-1); // nothing selected: there is no text for "category -1"

    // The list's own signal, as a pick runs it.
    const SeenBox box = watchForMessageBox([this] { emit list()->userPicked(); });
    QVERIFY(box.shown);
    QCOMPARE(box.title, QStringLiteral("Tavrelin"));
    QCOMPARE(box.text, QStringLiteral("Resource Resource_0 not found."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.owner, m_form.get());

    // The program goes on and the window keeps its state.
    QCOMPARE(memo()->toPlainText(), before);
    QVERIFY(m_form->isVisible());
    clickRow(5);
    QCOMPARE(memo()->toPlainText(), shownText(5));
}

// A failure reaches the error box whether a handler reports it or it escapes an event; a
// silent abort shows nothing either way.
void TestMainWindow::failureRoutes_data()
{
    QTest::addColumn<bool>("throughHandler");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("text"); // empty: no box

    QTest::newRow("handler") << true << false << "Disk full.";
    QTest::newRow("escaping an event") << false << false << "Disk full.";
    QTest::newRow("handler, silent abort") << true << true << QString();
    QTest::newRow("escaping an event, silent abort") << false << true << QString();
}

void TestMainWindow::failureRoutes()
{
    QFETCH(bool, throughHandler);
    QFETCH(bool, silent);
    QFETCH(QString, text);

    // Either kind of throw leaves the window. The runtime_error's "Disk full" gets the full stop
    // that errorText's rules add.
    const auto fail = [silent] {
        if (silent)
            throw SilentAbort();
        throw std::runtime_error("Disk full");
    };
    const SeenBox box = watchForMessageBox(
        [&] {
            // The first route goes through runHandler. The second posts the lambda as a queued
            // call, so the exception leaves event delivery.
            if (throughHandler)
                runHandler(fail);
            else
                QMetaObject::invokeMethod(m_form.get(), fail, Qt::QueuedConnection);
        },
        text.isEmpty() ? 200 : 2000);
    QCOMPARE(box.shown, !text.isEmpty());
    if (box.shown)
        QCOMPARE(box.text, text);
    QVERIFY(m_form->isVisible());
}

void TestMainWindow::accessibleNames_data()
{
    QTest::addColumn<QString>("target"); // object name, or "tab N"
    QTest::addColumn<QString>("name");
    QTest::newRow("category list") << "ListBox1"
                                   << "快捷键类别";
    QTest::newRow("text area") << "Memo1"
                               << "快捷键说明";
    QTest::newRow("Exit") << "Button1"
                          << "退出";
    QTest::newRow("update") << "Button2"
                            << "软件更新";
    QTest::newRow("Zeltaro") << "Button3"
                             << "打开 Zeltaro 网站";
    QTest::newRow("Pellavin") << "Button4"
                              << "打开 Pellavin 网站";
    QTest::newRow("pages") << "PageControl1"
                           << "页面";
    QTest::newRow("first tab") << "tab 0"
                               << "Tavrelin 快捷键";
    QTest::newRow("About tab") << "tab 1"
                               << "关于";
    QTest::newRow("About text, read whole") << "Label1"
                                            << "Orvessa " + webHost(WebSite::Maker) + "      我为人人 人人为我";
}

void TestMainWindow::accessibleNames()
{
    QFETCH(QString, target);
    QFETCH(QString, name);

    QAccessibleInterface *iface = nullptr;
    if (target.startsWith(QLatin1String("tab "))) {
        QAccessibleInterface *bar =
            QAccessible::queryAccessibleInterface(control<QTabWidget>("PageControl1")->tabBar());
        QVERIFY(bar);
        // Takes the number after "tab " as the index of the tab-bar child.
        iface = bar->child(target.mid(4).toInt());
    } else {
        iface = QAccessible::queryAccessibleInterface(m_form->findChild<QWidget *>(target));
    }
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void TestMainWindow::screenReaderTree()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_form.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), m_form->windowTitle());

    QAccessibleInterface *categories = QAccessible::queryAccessibleInterface(list());
    QCOMPARE(categories->role(), QAccessible::List);
    QCOMPARE(categories->childCount(), 8);
    for (int row = 0; row < 8; ++row) {
        QAccessibleInterface *entry = categories->child(row);
        QCOMPARE(entry->role(), QAccessible::ListItem);
        QCOMPARE(entry->text(QAccessible::Name), list()->item(row)->text());
        QCOMPARE(entry->parent(), categories);
        QCOMPARE(categories->indexOfChild(entry), row);
        // Both centres are in global coordinates, so the node's rectangle must match where the
        // entry is drawn.
        QCOMPARE(entry->rect().center(),
                 list()->viewport()->mapToGlobal(list()->visualItemRect(list()->item(row)).center()));
    }
    // There is no child past the 8 entries.
    QVERIFY(!categories->child(8));

    // The tabs, then the bar's scroll buttons; pressing a tab turns the page.
    auto *tabBar = control<QTabWidget>("PageControl1")->tabBar();
    QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(tabBar);
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    QCOMPARE(tabs->childCount(), 4);
    QCOMPARE(tabs->child(1)->role(), QAccessible::PageTab);
    QCOMPARE(tabs->child(2)->role(), QAccessible::Button);
    QCOMPARE(tabs->indexOfChild(tabs->child(1)), 1);
    QCOMPARE(tabs->indexOfChild(tabs->child(3)), 3);
    // Pressing a tab through the accessibility action must turn the page like a click and move the
    // selected state.
    tabs->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tabBar->currentIndex(), 1);
    QVERIFY(tabs->child(1)->state().selected);
    QVERIFY(!tabs->child(0)->state().selected);
}

void TestMainWindow::oneFocusedNode_data()
{
    QTest::addColumn<QString>("focus");        // object name of the widget given the focus
    QTest::addColumn<QString>("expectedName"); // of the one node that reports it
    QTest::newRow("category list") << "ListBox1"
                                   << "Ctrl快捷键";
    QTest::newRow("text area") << "Memo1"
                               << "快捷键说明";
    QTest::newRow("tab bar") << "qt_tabwidget_tabbar"
                             << "Tavrelin 快捷键";
    QTest::newRow("Exit") << "Button1"
                          << "退出";
}

void TestMainWindow::oneFocusedNode()
{
    QFETCH(QString, focus);
    QFETCH(QString, expectedName);
    // With a current entry, the list's focus is reported by that entry's node, "Ctrl快捷键" (row 1),
    // rather than by the list.
    clickRow(1); // the list has a current entry from here on
    m_form->findChild<QWidget *>(focus)->setFocus();

    QStringList focused;
    // A std::function, because the lambda calls itself. It collects the name of every focused
    // node, and exactly one is expected.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (node->state().focused)
            focused << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface *child = node->child(i))
                walk(child);
    };
    walk(QAccessible::queryAccessibleInterface(m_form.get()));
    QCOMPARE(focused, QStringList{ expectedName });
}

void TestMainWindow::qtTextsInChinese()
{
    // A null return means no translation was installed. The guard removes the translator and
    // deletes it even if a check fails.
    QTranslator *translator = installQtTranslations(*QCoreApplication::instance());
    QVERIFY2(translator, "Qt's Simplified Chinese translation was not found");
    const auto removeTranslator = qScopeGuard([translator] {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    });
    const std::unique_ptr<QMenu> menu(memo()->createStandardContextMenu());
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text().section(u'\t', 0, 0); // without the shortcut
    QVERIFY2(texts.contains(QStringLiteral("复制(&C)")) && texts.contains(QStringLiteral("全选")),
             qPrintable(texts.join(u'|')));

    // The buttons of a message box (the error box's OK, the style box's Close).
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tavrelin"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Close);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    QCOMPARE(box.button(QMessageBox::Close)->text(), QStringLiteral("关闭"));
}

void TestMainWindow::windowIconMatchesItsPngs()
{
    const QIcon icon = windowIcon();
    QList<QSize> sizes = icon.availableSizes();
    // Sorted so the comparison does not depend on the order the icon reports its sizes in.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, (QList<QSize>{ { 16, 16 }, { 32, 32 }, { 48, 48 }, { 64, 64 } }));
    for (const int size : { 16, 32, 48, 64 }) {
        // Both through a pixmap, as the window system gets them.
        const QImage png(QStringLiteral(":/expected/icons/tavrelin-%1.png").arg(size));
        QVERIFY(!png.isNull());
        // Both sides go through a QPixmap, so the comparison does not fail on pixel-format
        // differences.
        QCOMPARE(icon.pixmap(size).toImage(), QPixmap::fromImage(png).toImage());
    }
}

void TestMainWindow::largePaste()
{
    // A few megabytes pasted into the text area: taken, and replaced by the next pick.
    const QString big = QString(QStringLiteral("快捷键 Ctrl+C 复制\n")).repeated(250'000); // about 4 MB of UTF-16
    QApplication::clipboard()->setText(big);
    memo()->setFocus();
    QTest::keySequence(memo(), QKeySequence::Paste);
    // Only more than half has to arrive. The check is that a large paste is taken at all, not its
    // exact length.
    QVERIFY(memo()->document()->characterCount() > big.size() / 2);
    clickRow(0);
    QCOMPARE(memo()->toPlainText(), shownText(0));
}

void TestMainWindow::styles()
{
    const StyleRegistry registry = StyleRegistry::embedded();
    QVERIFY(registry.find(u"Tavrelin Light"));
    // Lookups ignore case and return the same entry.
    QCOMPARE(registry.find(u"tavrelin LIGHT"), registry.find(u"Tavrelin Light"));
    QVERIFY(registry.trySetStyle(u"TAVRELIN LIGHT", true));
    QVERIFY(qApp->styleSheet().contains(QLatin1String("QTabBar::tab")));
    // The style also sets the palette, and this window colour shows that it did.
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xf5, 0xf5, 0xf0));
    {
        // The look leaves every control in the layout's fonts.
        TForm1 styled;
        styled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&styled));
        // The style sheet must not override the fonts set in the layout: 16 px for general
        // controls, 14 px for the list and 12 px for the memo.
        for (const char *name : { "Label1", "Button1", "GroupBox1", "TabSheet2" })
            QCOMPARE(styled.findChild<QWidget *>(QLatin1String(name))->font().pixelSize(), 16);
        QCOMPARE(styled.ListBox1->font().pixelSize(), 14);
        QCOMPARE(styled.Memo1->font().pixelSize(), 12);
        QCOMPARE(styled.ListBox1->visualItemRect(styled.ListBox1->item(0)).height(), 20);
    }

    const QString sheetBefore = qApp->styleSheet();
    bool result = true;
    // With the second argument true, an unknown name shows a box with only Close. It returns false
    // and leaves the style sheet as it was.
    const SeenBox box = watchForMessageBox([&] { result = registry.trySetStyle(u"Nope", true); });
    QVERIFY(!result);
    QVERIFY(box.shown);
    QCOMPARE(box.text, QStringLiteral("Style 'Nope' not found"));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Close));
    QCOMPARE(qApp->styleSheet(), sheetBefore);
    // Clears what the successful trySetStyle above applied, so later tests start from the
    // defaults.
    qApp->setStyleSheet(QString());
    QApplication::setPalette(QPalette());

    StyleRegistry own;
    // Only text whose leading comment carries a name counts as a style.
    QVERIFY(!own.registerStyle("QWidget { color: red; }")); // no name inside: not a style
    QVERIFY(own.registerStyle(
        "/* tavrelin-style\n   name:  Night Ink \n   base: Fusion\n   window: #101418 */\nQWidget {}"));
    QVERIFY(own.find(u"night ink"));
    QCOMPARE(own.find(u"night ink")->baseStyle, QStringLiteral("Fusion"));
    QCOMPARE(own.find(u"night ink")->windowColor, QStringLiteral("#101418"));
}

void TestMainWindow::exitCloses_data()
{
    QTest::addColumn<int>("key"); // 0: mouse click
    QTest::newRow("click") << 0;
    QTest::newRow("Enter on the focused Exit button") << int(Qt::Key_Return);
    QTest::newRow("Space on the focused Exit button") << int(Qt::Key_Space);
}

void TestMainWindow::exitCloses()
{
    QFETCH(int, key);
    // Closing the window ends the program (the end-to-end test sees the exit status); here the
    // window must close, and count as one whose closing quits.
    auto *exit = control<QPushButton>("Button1");
    if (key == 0)
        QTest::mouseClick(exit, Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); // focus is on Exit at start
    QVERIFY(!m_form->isVisible());
    // The window must be hidden and still marked to quit on close, which is how the real program
    // ends.
    QVERIFY(m_form->testAttribute(Qt::WA_QuitOnClose));
}

int main(int argc, char **argv)
{
    Application application(argc, argv);
    application.setTitle(QStringLiteral("Tavrelin"));
    application.setQuitOnLastWindowClosed(false); // the test goes on after Exit
    TestMainWindow test;
    // Records the source directory for this test, as Qt's test macros expect.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
