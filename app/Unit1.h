// SPDX-License-Identifier: MIT
#pragma once

#include "WebLinks.h"
#include "ui_Unit1.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class SearchBar;

// Product texts, filled when the main window is created and cleared when it goes.
extern QString SoftId;   // product identifier, sent with the web links
extern QString SoftName; // product title

class TForm1;
// The main window, set as soon as it starts being created.
extern TForm1 *Form1;

// The one window: the category browser, the About page and the buttons along the bottom.
// Its controls carry their layout names (Button1, ListBox1, Memo1, Edit_SoftVer, ...).
class TForm1 : public QWidget, public Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Event handlers; each ignores its sender.
    void FormCreate(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void ListBox1Click(QObject *Sender);
    void Button3Click(QObject *Sender);
    void Button4Click(QObject *Sender);

    // Search: Ctrl+F opens the bar in the bottom row, or puts the focus back in its word field.
    void openSearch();
    SearchBar *searchBar() const { return m_search; }

    // The category whose table the text area shows, or -1 (none picked, or search results).
    int categoryOnShow() const;

protected:
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;

private:
    void placeAtDesktopCentre();
    void openWebSite(tavrelin::WebSite site);
    void showSearchResults();
    // Hides the bar; puts the text area back as it was before the search unless a pick has
    // replaced it.
    void endSearch(bool restoreMemo);

    QList<QWidget *> m_tabOrder;
    bool m_centredWithFrame = false;

    // The text area and the page as the reader left them when results first replaced them.
    struct BeforeSearch
    {
        QString text;
        int anchor = 0;
        int position = 0;
        int verticalScroll = 0;
        int horizontalScroll = 0;
        int page = 0;
    };
    void keepBeforeSearch();
    void restoreBeforeSearch();

    SearchBar *m_search = nullptr;  // made on first use
    QAction *m_endSearch = nullptr; // Esc anywhere in the window while the bar is open
    QPointer<QWidget> m_focusBeforeSearch;
    BeforeSearch m_beforeSearch;
    bool m_showingResults = false;
};
