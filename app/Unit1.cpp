// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "Accessibility.h"
#include "Application.h"
#include "CategoryText.h"
#include "InputMethodSwitcher.h"
#include "Look.h"
#include "SearchBar.h"
#include "SheetDialogs.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>

QString SoftId;
QString SoftName;
TForm1 *Form1 = nullptr;

namespace {

QFont layoutFont(int pixelHeight)
{
    QFont font(tavrelin::layoutFontFamily());
    font.setPixelSize(pixelHeight);
    return font;
}

// Switches the keyboard layout for the controls that name an input method (their
// "inputMethodName" property), on focus in and out.
class InputMethodFocus final : public QObject
{
public:
    InputMethodFocus(std::unique_ptr<tavrelin::KeyboardLayouts> layouts, const QString &name, QObject *parent)
        : QObject(parent), m_layouts(std::move(layouts)), m_switcher(*m_layouts, name)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_switcher.focusIn();
        else if (event->type() == QEvent::FocusOut)
            m_switcher.focusOut();
        return QObject::eventFilter(watched, event);
    }

private:
    const std::unique_ptr<tavrelin::KeyboardLayouts> m_layouts;
    tavrelin::InputMethodSwitcher m_switcher;
};

void followInputMethodNames(const QList<QWidget *> &controls, QObject *owner)
{
    std::unique_ptr<tavrelin::KeyboardLayouts> layouts = tavrelin::systemKeyboardLayouts();
    if (!layouts || controls.isEmpty())
        return;
    auto *filter =
        new InputMethodFocus(std::move(layouts), controls.first()->property("inputMethodName").toString(), owner);
    for (QWidget *control : controls)
        control->installEventFilter(filter);
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    Form1 = this;
    tavrelin::installAccessibleInterfaces(); // before any of the window's interfaces exist
    // Fixed frame with system menu and minimise only: no maximise, no resizing. On Windows the
    // fixed-size hint gives the single border that does not size (Qt's default frame sizes).
    // Set before the controls exist: changing a window's flags re-polishes all its children.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(674, 508);
    // The window's font first, so that the controls are laid out once, in the font they show.
    setFont(layoutFont(16));
    setupUi(this);

    // Once a style sheet is active, Qt's tab widget no longer passes the window's font down to
    // its pages, so every control inside takes it explicitly.
    for (QWidget *control : PageControl1->findChildren<QWidget *>())
        control->setFont(font());
    ListBox1->setFont(layoutFont(14));
    Memo1->setFont(layoutFont(12));
    // The list entries and the introduction come after the fonts, so that their text is laid
    // out once, in the size it shows in.
    ListBox1->addItems({ QStringLiteral("常见用法"), QStringLiteral("Ctrl快捷键"), QStringLiteral("Alt快捷键"),
                         QStringLiteral("Shift快捷键"), QStringLiteral("对话框快捷键"),
                         QStringLiteral("辅助键盘快捷键"), QStringLiteral("“Windows资源管理器”"),
                         QStringLiteral("显示或隐藏“开始”功能") });
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setPlainText(QStringLiteral("Tavrelin\n"
                                       "简介： Tavrelin，Tavrelin。它包括常用的快捷键，ctrl快捷\n"
                                       "键,Alt快捷键等，分类清楚，方便您查找不同的键盘快捷键，提高您的工作效率。"));
    Label1->setText(QStringLiteral("Orvessa ") + tavrelin::webHost(tavrelin::WebSite::Maker)
                    + QStringLiteral("      我为人人 人人为我"));
    placeAtDesktopCentre();
    followInputMethodNames({ ListBox1, Memo1 }, this);
    // Screen readers name the tabs in Chinese; the first tab's caption is only the product title.
    PageControl1->tabBar()->setAccessibleTabName(0, QStringLiteral("Tavrelin 快捷键"));
    PageControl1->tabBar()->setAccessibleTabName(1, QStringLiteral("关于"));

    // Tab order. The page control takes the focus through its tab bar, so the chain names that.
    m_tabOrder = { Button1, Button2, PageControl1->tabBar(), ListBox1, Memo1, Button3, Button4 };
    for (qsizetype i = 1; i < m_tabOrder.size(); ++i)
        QWidget::setTabOrder(m_tabOrder.at(i - 1), m_tabOrder.at(i));

    // Each handler runs through runHandler, so that a failure is reported, not thrown into Qt.
    const auto bind = [this](auto *control, auto signal, void (TForm1::*handler)(QObject *)) {
        connect(control, signal, this,
                [this, control, handler] { tavrelin::runHandler([&] { (this->*handler)(control); }); });
    };
    bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    bind(Button3, &QPushButton::clicked, &TForm1::Button3Click);
    bind(Button4, &QPushButton::clicked, &TForm1::Button4Click);
    bind(ListBox1, &CategoryListBox::userPicked, &TForm1::ListBox1Click);
    // A pick shows its category as always, and ends a search.
    connect(ListBox1, &CategoryListBox::userPicked, this, [this] { endSearch(/*restoreMemo=*/false); });

    // Find: Ctrl+F anywhere in the window, and in the context menus of the list and the memo.
    auto *find = new QAction(QStringLiteral("查找…"), this);
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WindowShortcut);
    find->setShortcutVisibleInContextMenu(true);
    addAction(find);
    connect(find, &QAction::triggered, this, &TForm1::openSearch);
    // Esc ends an open search from the list and the text area too, as it does in the bar.
    m_endSearch = new QAction(this);
    m_endSearch->setShortcut(Qt::Key_Escape);
    m_endSearch->setShortcutContext(Qt::WindowShortcut);
    m_endSearch->setEnabled(false);
    addAction(m_endSearch);
    connect(m_endSearch, &QAction::triggered, this, [this] { endSearch(/*restoreMemo=*/true); });
    // Shift+F10 opens the focused control's context menu, as the Menu key does (the window's
    // own shortcut table teaches it); Qt itself turns only the Menu key into a menu request.
    auto *contextMenuKey = new QAction(this);
    contextMenuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    contextMenuKey->setShortcutContext(Qt::WindowShortcut);
    addAction(contextMenuKey);
    connect(contextMenuKey, &QAction::triggered, this, [this] {
        QWidget *focused = QApplication::focusWidget();
        if (!focused || !isAncestorOf(focused))
            return;
        // Where Qt puts a Menu-key menu: the caret, or the current item.
        const QPoint at = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
        QCoreApplication::sendEvent(focused, &request);
    });
    // The whole reference on paper or as a PDF: from the same menus, and Ctrl+P to print (the
    // search bar's key field keeps every combination for itself, Ctrl+P too).
    auto *exportPdf = new QAction(QStringLiteral("导出 PDF…"), this);
    connect(exportPdf, &QAction::triggered, this,
            [this] { tavrelin::runHandler([this] { tavrelin::exportSheetWithDialog(this); }); });
    auto *print = new QAction(QStringLiteral("打印…"), this);
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    print->setShortcutVisibleInContextMenu(true);
    addAction(print);
    connect(print, &QAction::triggered, this,
            [this] { tavrelin::runHandler([this] { tavrelin::printSheetWithDialog(this, categoryOnShow()); }); });
    const QList<QAction *> sheetActions = { find, exportPdf, print };
    ListBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
    ListBox1->addActions(sheetActions);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this, sheetActions](const QPoint &at) {
        const std::unique_ptr<QMenu> menu(Memo1->createStandardContextMenu(at));
        menu->addSeparator();
        menu->addActions(sheetActions);
        menu->exec(Memo1->viewport()->mapToGlobal(at));
    });

    // When the page that held the focus is turned away (a click on a tab, Ctrl+Tab) and the new
    // page has no control to take it, Qt leaves it on the page itself, outside the tab cycle:
    // it goes to the page control instead, from where Tab and Shift+Tab go on as usual.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        QWidget *focused = focusWidget();
        if (focused && PageControl1->isAncestorOf(focused) && !(focused->focusPolicy() & Qt::TabFocus))
            PageControl1->tabBar()->setFocus(Qt::OtherFocusReason);
    });

    FormCreate(this);
    Button1->setFocus();
}

TForm1::~TForm1()
{
    SoftId.clear();
    SoftName.clear();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::placeAtDesktopCentre()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole window, frame included, is centred; move() places the frame's corner. Before
    // the window system has framed the window its frame counts as nothing (see event()).
    const QRect desktop = screen->virtualGeometry();
    const QSize whole = frameGeometry().size();
    const QPoint centred(desktop.left() + (desktop.width() - whole.width()) / 2,
                         desktop.top() + (desktop.height() - whole.height()) / 2);
    move(qMax(centred.x(), desktop.left()), qMax(centred.y(), desktop.top()));
}

bool TForm1::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The frame's size is known once the window system has made the window (Windows: when it is
    // shown; X11: when the window manager has framed it, a move later): centre again, once.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Move) && !m_centredWithFrame
        && frameGeometry().size() != size()) {
        m_centredWithFrame = true;
        placeAtDesktopCentre();
    }
    return handled;
}

bool TForm1::focusNextPrevChild(bool next)
{
    // Walk the tab order ourselves: Qt's own walk skips the tab bar going backwards.
    const qsizetype at = m_tabOrder.indexOf(focusWidget());
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    const qsizetype n = m_tabOrder.size();
    for (qsizetype step = 1; step < n; ++step) {
        QWidget *candidate = m_tabOrder.at((at + (next ? step : n - step)) % n);
        if (candidate->isVisibleTo(this) && candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void TForm1::FormCreate(QObject *)
{
    SoftId = QStringLiteral("velquor");
    SoftName = QStringLiteral("Tavrelin");
    setWindowTitle(SoftName + Edit_SoftVer->text());
    PageControl1->setTabText(0, SoftName);
}

void TForm1::ListBox1Click(QObject *)
{
    // The editor keeps line breaks as LF; compare in its terms so an unchanged text keeps the
    // caret and the scroll position.
    const QString shown = tavrelin::loadCategoryEditorText(ListBox1->currentRow());
    if (Memo1->toPlainText() != shown)
        Memo1->setPlainText(shown);
}

int TForm1::categoryOnShow() const
{
    return m_showingResults ? -1 : ListBox1->currentRow();
}

void TForm1::openSearch()
{
    if (!m_search) {
        m_search = new SearchBar(this);
        m_search->setGeometry(8, 458, 305, 25);
        // In the Tab chain after the list and the text area (skipped while the bar is hidden).
        m_tabOrder.insert(m_tabOrder.indexOf(Memo1) + 1, m_search->keyField());
        m_tabOrder.insert(m_tabOrder.indexOf(Memo1) + 1, m_search->wordField());
        connect(m_search, &SearchBar::queryChanged, this,
                [this] { tavrelin::runHandler([this] { showSearchResults(); }); });
        connect(m_search, &SearchBar::closeRequested, this, [this] { endSearch(/*restoreMemo=*/true); });
    }
    if (m_search->isHidden()) {
        m_focusBeforeSearch = QApplication::focusWidget();
        m_search->show();
        m_endSearch->setEnabled(true);
    } else {
        // Ctrl+F again starts afresh from words: a combination left in the key field would
        // silently narrow them.
        m_search->clearKeys();
    }
    m_search->focusWords();
}

void TForm1::showSearchResults()
{
    const tavrelin::SearchQuery query = m_search->query();
    if (query.isEmpty()) {
        // Nothing asked: the text area shows what it showed before.
        if (m_showingResults)
            restoreBeforeSearch();
        m_showingResults = false;
        StatusBar1->clearMessage();
        m_search->announceMatches(QString());
        return;
    }
    QList<tavrelin::CategoryShortcuts> categories;
    for (int i = 0; i < ListBox1->count(); ++i)
        categories.append({ ListBox1->item(i)->text(), tavrelin::loadCategoryText(i) });
    const tavrelin::SearchResult result = tavrelin::searchCategories(categories, query);
    if (!m_showingResults) {
        keepBeforeSearch();
        m_showingResults = true;
    }
    Memo1->setPlainText(result.text);
    PageControl1->setCurrentIndex(0); // results show where the categories do
    const QString count =
        result.matches > 0 ? QStringLiteral("找到 %1 条").arg(result.matches) : QStringLiteral("没有找到");
    StatusBar1->showMessage(count);
    m_search->announceMatches(count);
}

void TForm1::endSearch(bool restoreMemo)
{
    if (!m_search || m_search->isHidden())
        return;
    if (restoreMemo && m_showingResults)
        restoreBeforeSearch();
    m_showingResults = false;
    m_beforeSearch = BeforeSearch();
    m_endSearch->setEnabled(false);
    StatusBar1->clearMessage();
    const bool hadFocus = m_search->isAncestorOf(QApplication::focusWidget());
    m_search->hide();
    m_search->clear();
    if (hadFocus) {
        if (m_focusBeforeSearch && m_focusBeforeSearch->isVisible() && m_focusBeforeSearch->isEnabled())
            m_focusBeforeSearch->setFocus(Qt::OtherFocusReason);
        else
            Button1->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::keepBeforeSearch()
{
    const QTextCursor cursor = Memo1->textCursor();
    m_beforeSearch = { Memo1->toPlainText(), // the reader's notes included
                       cursor.anchor(),
                       cursor.position(),
                       Memo1->verticalScrollBar()->value(),
                       Memo1->horizontalScrollBar()->value(),
                       PageControl1->currentIndex() };
}

void TForm1::restoreBeforeSearch()
{
    Memo1->setPlainText(m_beforeSearch.text);
    QTextCursor cursor = Memo1->textCursor();
    cursor.setPosition(m_beforeSearch.anchor);
    cursor.setPosition(m_beforeSearch.position, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
    // After the caret, which scrolls it into view: the reader's own view wins.
    Memo1->verticalScrollBar()->setValue(m_beforeSearch.verticalScroll);
    Memo1->horizontalScrollBar()->setValue(m_beforeSearch.horizontalScroll);
    PageControl1->setCurrentIndex(m_beforeSearch.page);
}

void TForm1::Button1Click(QObject *)
{
    close();
}

void TForm1::openWebSite(tavrelin::WebSite site)
{
    // The version is read now, from the field that holds it.
    tavrelin::openLink(tavrelin::linkAddress(site, SoftId, Edit_SoftVer->text()));
}

void TForm1::Button2Click(QObject *)
{
    openWebSite(tavrelin::WebSite::Maker);
}

void TForm1::Button3Click(QObject *)
{
    openWebSite(tavrelin::WebSite::Zeltaro);
}

void TForm1::Button4Click(QObject *)
{
    openWebSite(tavrelin::WebSite::Pellavin);
}
