// SPDX-License-Identifier: MIT
// The search bar in the window on the offscreen platform: opening, closing, what the text area
// shows and gets back, where the focus goes, key capture.
#include "Application.h"
#include "CategoryText.h"
#include "SearchBar.h"
#include "Unit1.h"
#include "menu_watch.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Types text key by key, Chinese too (QTest's key clicks know ASCII only).
void type(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
}

} // namespace

class TestSearchBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingUntilAsked();
    void openFromAnywhere_data();
    void openFromAnywhere();
    void ctrlFAgainSelectsTheWords();
    void searchAndRestore_data();
    void searchAndRestore();
    void emptyFieldsShowWhatWasThere();
    void caretAndViewComeBack_data();
    void caretAndViewComeBack();
    void searchFromTheAboutPage();
    void escWithNoSearchDoesNothing();
    void keyFieldCanBeEmptied();
    void tabChainReachesTheBar();
    void clearButtonOnlyWithWords();
    void pickEndsTheSearch();
    void clickingIntoResultsKeepsThem();
    void keyFieldTakesEveryCombination_data();
    void keyFieldTakesEveryCombination();
    void modifiersAlone();
    void shiftedKeysNamedAsPressed_data();
    void shiftedKeysNamedAsPressed();
    void offeredInContextMenus();
    void shiftF10OpensTheContextMenu_data();
    void shiftF10OpensTheContextMenu();

private:
    QPlainTextEdit *memo() const { return m_form->Memo1; }
    SearchBar *bar() const { return m_form->searchBar(); }
    QString shown(int category) const { return tavrelin::loadCategoryEditorText(category); }

    std::unique_ptr<TForm1> m_form;
};

void TestSearchBar::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestSearchBar::cleanup()
{
    m_form.reset();
}

void TestSearchBar::nothingUntilAsked()
{
    // A reader who never searches gets the window as laid out: no bar, no status text.
    QVERIFY(!bar());
    QVERIFY(!m_form->findChild<QLineEdit *>(QStringLiteral("SearchWords")));
    QVERIFY(m_form->StatusBar1->currentMessage().isEmpty());
}

void TestSearchBar::openFromAnywhere_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("Exit button") << "Button1";
    QTest::newRow("list") << "ListBox1";
    QTest::newRow("memo") << "Memo1";
}

void TestSearchBar::openFromAnywhere()
{
    QFETCH(QString, from);
    auto *start = m_form->findChild<QWidget *>(from);
    start->setFocus();
    QTest::keyClick(start, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar() && bar()->isVisible());
    QCOMPARE(bar()->geometry(), QRect(8, 458, 305, 25));
    QVERIFY(bar()->geometry().right() < m_form->Button4->geometry().left());
    QCOMPARE(QApplication::focusWidget(), bar()->wordField());
    QCOMPARE(bar()->wordField()->accessibleName(), QStringLiteral("查找文字"));
    QCOMPARE(bar()->keyField()->accessibleName(), QStringLiteral("按下要查找的组合键"));
    // Tab goes on to the key field.
    QTest::keyClick(bar()->wordField(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bar()->keyField());
}

void TestSearchBar::ctrlFAgainSelectsTheWords()
{
    m_form->openSearch();
    type(bar()->wordField(), QStringLiteral("复制"));
    bar()->keyField()->setFocus();
    memo()->setFocus(); // clicking into the results
    QTest::keyClick(memo(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), bar()->wordField());
    QCOMPARE(bar()->wordField()->selectedText(), QStringLiteral("复制"));
}

void TestSearchBar::searchAndRestore_data()
{
    // 0: Esc in the words, 1: Esc in the key field, 2: close button, 3: Esc in the text area,
    // 4: Esc in the list
    QTest::addColumn<int>("how");
    QTest::newRow("Esc in the word field") << 0;
    QTest::newRow("Esc in the key field") << 1;
    QTest::newRow("close button") << 2;
    QTest::newRow("Esc in the text area") << 3;
    QTest::newRow("Esc in the list") << 4;
}

void TestSearchBar::searchAndRestore()
{
    QFETCH(int, how);
    // The reader's own notes are in the text area when the search starts.
    m_form->ListBox1->setFocus();
    QTest::keyClick(m_form->ListBox1, Qt::Key_Down);
    memo()->setPlainText(shown(0) + QStringLiteral("NOTE"));
    memo()->setFocus();
    QTest::keyClick(memo(), Qt::Key_F, Qt::ControlModifier);

    type(bar()->wordField(), QStringLiteral("粘贴"));
    QCOMPARE(memo()->toPlainText(), QStringLiteral("常见用法\nCtrl+V\t粘贴\n\nCtrl快捷键\nCtrl+V\u3000粘贴"));
    QCOMPARE(m_form->StatusBar1->currentMessage(), QStringLiteral("找到 2 条"));
    QCOMPARE(bar()->wordField()->accessibleDescription(), QStringLiteral("找到 2 条"));

    if (how == 0) {
        QTest::keyClick(bar()->wordField(), Qt::Key_Escape);
    } else if (how == 1) {
        bar()->keyField()->setFocus();
        QTest::keyClick(bar()->keyField(), Qt::Key_Escape);
    } else if (how == 2) {
        QTest::mouseClick(bar()->findChild<QToolButton *>(QStringLiteral("SearchClose")), Qt::LeftButton);
    } else {
        QWidget *from = how == 3 ? static_cast<QWidget *>(memo()) : m_form->ListBox1;
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Escape);
    }
    QVERIFY(bar()->isHidden());
    QCOMPARE(memo()->toPlainText(), shown(0) + QStringLiteral("NOTE"));
    QCOMPARE(QApplication::focusWidget(), how == 4 ? static_cast<QWidget *>(m_form->ListBox1) : memo());
    QVERIFY(m_form->StatusBar1->currentMessage().isEmpty());
    QCOMPARE(m_form->ListBox1->currentRow(), 0);
    // Opened again, the bar starts empty.
    m_form->openSearch();
    QVERIFY(bar()->wordField()->text().isEmpty());
    QVERIFY(bar()->keyField()->text().isEmpty());
}

void TestSearchBar::emptyFieldsShowWhatWasThere()
{
    const QString intro = memo()->toPlainText();
    m_form->openSearch();
    type(bar()->wordField(), QStringLiteral("zq"));
    QCOMPARE(memo()->toPlainText(), QStringLiteral("没有找到与 “zq” 匹配的快捷键。"));
    QCOMPARE(m_form->StatusBar1->currentMessage(), QStringLiteral("没有找到"));
    QTest::keyClick(bar()->wordField(), Qt::Key_Backspace);
    QTest::keyClick(bar()->wordField(), Qt::Key_Backspace);
    QCOMPARE(memo()->toPlainText(), intro);
    QVERIFY(m_form->StatusBar1->currentMessage().isEmpty());
}

// The reader's place in the text area comes back with its text: caret, selection, scroll.
void TestSearchBar::caretAndViewComeBack_data()
{
    QTest::addColumn<bool>("byEmptying"); // the words deleted, rather than the bar closed
    QTest::newRow("bar closed") << false;
    QTest::newRow("words deleted") << true;
}

void TestSearchBar::caretAndViewComeBack()
{
    QFETCH(bool, byEmptying);
    m_form->ListBox1->setFocus();
    QTest::keyClick(m_form->ListBox1, Qt::Key_Down);
    QTest::keyClick(m_form->ListBox1, Qt::Key_Down); // Ctrl快捷键: longer than the text area
    memo()->setFocus();
    QTest::keyClick(memo(), Qt::Key_End, Qt::ControlModifier);
    type(memo(), QStringLiteral("ENDNOTE"));
    QTextCursor selection = memo()->textCursor();
    selection.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 3); // "OTE", selected backwards
    memo()->setTextCursor(selection);
    const int anchor = selection.anchor(), position = selection.position();
    const int scroll = memo()->verticalScrollBar()->value();
    QVERIFY(scroll > 0);

    QTest::keyClick(memo(), Qt::Key_F, Qt::ControlModifier);
    type(bar()->wordField(), QStringLiteral("alt"));
    QCOMPARE(memo()->textCursor().position(), 0);
    if (byEmptying) {
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(bar()->wordField(), Qt::Key_Backspace);
        memo()->setFocus();
    } else {
        memo()->setFocus();
        QTest::keyClick(memo(), Qt::Key_Escape);
    }
    QCOMPARE(memo()->textCursor().anchor(), anchor);
    QCOMPARE(memo()->textCursor().position(), position);
    QCOMPARE(memo()->verticalScrollBar()->value(), scroll);
    type(memo(), QStringLiteral("AFTER")); // replaces the selection, where it was
    QVERIFY(memo()->toPlainText().endsWith(QStringLiteral("ENDNAFTER")));
}

void TestSearchBar::searchFromTheAboutPage()
{
    auto *pages = m_form->PageControl1;
    pages->setCurrentIndex(1);
    m_form->openSearch();
    type(bar()->wordField(), QStringLiteral("alt"));
    QCOMPARE(pages->currentIndex(), 0); // the results are in view
    QVERIFY(memo()->isVisible());
    QVERIFY(memo()->toPlainText().startsWith(QStringLiteral("常见用法\n")));
    QTest::keyClick(bar()->wordField(), Qt::Key_Escape);
    QCOMPARE(pages->currentIndex(), 1); // and put back as it was
}

void TestSearchBar::escWithNoSearchDoesNothing()
{
    const QString intro = memo()->toPlainText();
    memo()->setFocus();
    QTest::keyClick(memo(), Qt::Key_Escape);
    QVERIFY(!bar());
    QCOMPARE(memo()->toPlainText(), intro);
    QVERIFY(m_form->isVisible());
}

// A combination left in the key field would narrow the next words: it can be cleared with a
// button, Ctrl+F again clears it, and the field says how to leave it.
void TestSearchBar::keyFieldCanBeEmptied()
{
    const QString intro = memo()->toPlainText();
    m_form->openSearch();
    KeyCaptureField *keys = bar()->keyField();
    keys->setFocus();
    QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(keys->text(), QStringLiteral("Ctrl+V"));
    QVERIFY(keys->toolTip().contains(QStringLiteral("Esc")));

    auto *clear = keys->findChild<QAction *>(QStringLiteral("SearchKeysClear"));
    QVERIFY(clear && clear->isVisible());
    clear->trigger(); // what a click on it does
    QVERIFY(keys->text().isEmpty());
    QVERIFY(!keys->pressed());
    QVERIFY(!clear->isVisible());
    QCOMPARE(memo()->toPlainText(), intro); // nothing asked any more

    QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    memo()->setFocus();
    QTest::keyClick(memo(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(keys->text().isEmpty());
    type(bar()->wordField(), QStringLiteral("alt"));
    QCOMPARE(m_form->StatusBar1->currentMessage(), QStringLiteral("找到 33 条"));
}

// With the bar open, Tab from the list and the text area goes on to the two fields.
void TestSearchBar::tabChainReachesTheBar()
{
    m_form->openSearch();
    memo()->setFocus();
    QTest::keyClick(memo(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bar()->wordField());
    QTest::keyClick(bar()->wordField(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bar()->keyField());
    bar()->wordField()->setFocus();
    QTest::keyClick(bar()->wordField(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), memo());
    // Closed, the bar is out of the chain again.
    QTest::keyClick(memo(), Qt::Key_Escape);
    QTest::keyClick(memo(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_form->Button3);
}

// The word field's clear button shows only beside words, also when the bar is opened again.
void TestSearchBar::clearButtonOnlyWithWords()
{
    const auto clearButtonShown = [this] {
        const QList<QWidget *> sideButtons = bar()->wordField()->findChildren<QWidget *>();
        return std::any_of(sideButtons.begin(), sideButtons.end(),
                           [](QWidget *b) { return b->isVisible() && b->property("opacity").toReal() > 0; });
    };
    m_form->openSearch();
    QVERIFY(!clearButtonShown());
    type(bar()->wordField(), QStringLiteral("alt"));
    QTRY_VERIFY(clearButtonShown());
    QTest::keyClick(bar()->wordField(), Qt::Key_Escape);
    m_form->openSearch();
    QTRY_VERIFY(!clearButtonShown()); // it may still be fading out
}

void TestSearchBar::pickEndsTheSearch()
{
    m_form->openSearch();
    type(bar()->wordField(), QStringLiteral("ctrl"));
    QListWidget *list = m_form->ListBox1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QVERIFY(bar()->isHidden());
    QCOMPARE(memo()->toPlainText(), shown(2));
    QCOMPARE(QApplication::focusWidget(), list);
    QVERIFY(m_form->StatusBar1->currentMessage().isEmpty());
}

void TestSearchBar::clickingIntoResultsKeepsThem()
{
    m_form->openSearch();
    type(bar()->wordField(), QStringLiteral("属性"));
    const QString results = memo()->toPlainText();
    QTest::mouseClick(memo()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(memo(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(bar()->isVisible());
    QCOMPARE(memo()->toPlainText(), results);
    QCOMPARE(memo()->textCursor().selectedText().size(), results.size());
}

void TestSearchBar::keyFieldTakesEveryCombination_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("firstLine"); // of the results
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "Ctrl+C"
                            << "常见用法";
    QTest::newRow("Ctrl+F is not the window's here") << int(Qt::Key_F) << int(Qt::ControlModifier) << "Ctrl+F"
                                                     << "Ctrl快捷键";
    QTest::newRow("Tab stays in the field") << int(Qt::Key_Tab) << 0 << "Tab"
                                            << "没有找到与 Tab 匹配的快捷键。";
    QTest::newRow("Shift+Tab too") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "Shift+Tab"
                                   << "对话框快捷键";
    QTest::newRow("Shift+Esc") << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << "Shift+Esc"
                               << "没有找到与 Shift+Esc 匹配的快捷键。";
    QTest::newRow("logo key and a letter") << int(Qt::Key_E) << int(Qt::MetaModifier) << "Win+E"
                                           << "显示或隐藏“开始”功能";
}

void TestSearchBar::keyFieldTakesEveryCombination()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    QFETCH(QString, firstLine);
    m_form->openSearch();
    QTest::keyClick(bar()->wordField(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bar()->keyField());
    QTest::keyClick(bar()->keyField(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget(), bar()->keyField());
    QVERIFY(bar()->isVisible());
    QCOMPARE(bar()->keyField()->text(), shown);
    QCOMPARE(memo()->toPlainText().section(u'\n', 0, 0), firstLine);
}

void TestSearchBar::modifiersAlone()
{
    m_form->openSearch();
    KeyCaptureField *field = bar()->keyField();
    field->setFocus();
    QTest::keyPress(field, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(field, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyRelease(field, Qt::Key_Shift, Qt::ControlModifier);
    QTest::keyRelease(field, Qt::Key_Control, Qt::NoModifier);
    QCOMPARE(field->text(), QStringLiteral("Ctrl+Shift"));
    // Exactly those modifiers first, then every combination that holds them.
    QCOMPARE(memo()->toPlainText(), QStringLiteral("Ctrl快捷键\nCtrl+Shift\t输入法切换\nCtrl+Shift+\t快速放大文字\n\n"
                                                   "对话框快捷键\nCtrl+Shift+Tab\t在选项卡之间向后移动"));

    // The Windows key alone: its whole family.
    QTest::keyPress(field, Qt::Key_Meta, Qt::MetaModifier);
    QTest::keyRelease(field, Qt::Key_Meta, Qt::NoModifier);
    QCOMPARE(field->text(), QStringLiteral("Win"));
    QCOMPARE(m_form->StatusBar1->currentMessage(), QStringLiteral("找到 11 条"));
}

// Shift with a digit or a sign, as the platform reports it (Qt's key is the sign it types; the
// native key, the key pressed): the field names the key. Native keys need the real window
// system: X11 on Xvfb (the test tst_searchbar_x11), Windows under Wine.
void TestSearchBar::shiftedKeysNamedAsPressed_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("nativeKey"); // the Windows virtual key, or the X11 keycode (evdev, US)
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
#ifdef Q_OS_WIN
    QTest::newRow("Alt+Shift+1") << int(Qt::Key_Exclam) << 0x31 << "!"
                                 << "Alt+Shift+1";
    QTest::newRow("Alt+Shift+-") << int(Qt::Key_Underscore) << 0xBD /* VK_OEM_MINUS */ << "_"
                                 << "Alt+Shift+-";
    QTest::newRow("a letter stays") << int(Qt::Key_A) << 0x41 << "A"
                                    << "Alt+Shift+A";
#else
    QTest::newRow("Alt+Shift+1") << int(Qt::Key_Exclam) << 10 << "!"
                                 << "Alt+Shift+1";
    QTest::newRow("Alt+Shift+-") << int(Qt::Key_Underscore) << 20 << "_"
                                 << "Alt+Shift+-";
    QTest::newRow("a letter stays") << int(Qt::Key_A) << 38 << "A"
                                    << "Alt+Shift+A";
#endif
}

void TestSearchBar::shiftedKeysNamedAsPressed()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("native keys need the real window system (tst_searchbar_x11 runs this on Xvfb)");
    QFETCH(int, qtKey);
    QFETCH(int, nativeKey);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    m_form->openSearch();
    KeyCaptureField *field = bar()->keyField();
    field->setFocus();
#ifdef Q_OS_WIN
    const quint32 scanCode = 0, virtualKey = quint32(nativeKey);
#else
    const quint32 scanCode = quint32(nativeKey), virtualKey = 0;
#endif
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::AltModifier | Qt::ShiftModifier, scanCode, virtualKey, 0, text);
    QApplication::sendEvent(field, &press);
    QCOMPARE(field->text(), shown);
}

void TestSearchBar::offeredInContextMenus()
{
    // The list offers find and the sheet's two ways out; the memo adds them to its standard menu.
    const QStringList offered{ QStringLiteral("查找…"), QStringLiteral("导出 PDF…"), QStringLiteral("打印…") };
    const QList<QAction *> listActions = m_form->ListBox1->actions();
    QStringList listed;
    for (const QAction *action : listActions)
        listed << action->text();
    QCOMPARE(listed, offered);
    QCOMPARE(listActions.first()->shortcut(), QKeySequence(QKeySequence::Find));
    QCOMPARE(listActions.last()->shortcut(), QKeySequence(QKeySequence::Print));
    for (const QAction *action : { listActions.first(), listActions.last() })
        QVERIFY(action->isShortcutVisibleInContextMenu());

    const SeenMenu memoMenu = watchForMenu([this] {
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(20, 20),
                                  memo()->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(memo()->viewport(), &request);
    });
    QVERIFY(memoMenu.entries.size() > offered.size());
    QCOMPARE(memoMenu.entries.mid(memoMenu.entries.size() - offered.size()), offered);
    listActions.first()->trigger();
    QVERIFY(bar() && bar()->isVisible());
}

// Shift+F10 opens the focused control's menu where the keyboard is: at the caret, or at the
// current entry of the list.
void TestSearchBar::shiftF10OpensTheContextMenu_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("text area") << "Memo1";
    QTest::newRow("list") << "ListBox1";
}

void TestSearchBar::shiftF10OpensTheContextMenu()
{
    QFETCH(QString, control);
    QWidget *focused = m_form->findChild<QWidget *>(control);
    m_form->ListBox1->setCurrentRow(3);
    memo()->moveCursor(QTextCursor::End);
    focused->setFocus();
    const QPoint keyboardAt = focused->mapToGlobal(focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());

    const SeenMenu seen = watchForMenu([focused] { QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier); });
    const QStringList &entries = seen.entries;
    const QRect &menuRect = seen.geometry;
    QVERIFY(entries.contains(QStringLiteral("查找…")));
    // Its corner at that point, or moved along just enough to stay on the screen.
    QVERIFY2(menuRect.adjusted(-2, -2, 2, 2).contains(keyboardAt) && qAbs(menuRect.top() - keyboardAt.y()) <= 2,
             qPrintable(QStringLiteral("menu at %1,%2, the keyboard at %3,%4")
                            .arg(menuRect.x())
                            .arg(menuRect.y())
                            .arg(keyboardAt.x())
                            .arg(keyboardAt.y())));
}

int main(int argc, char **argv)
{
    tavrelin::Application application(argc, argv);
    TestSearchBar test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_searchbar.moc"
