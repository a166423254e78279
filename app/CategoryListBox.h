// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>
#include <QString>

#include <functional>

// The category list. It tells apart selection changes that the user makes (mouse, navigation
// keys, type-ahead) from those made in code: only the user's emit userPicked().
// Type-ahead: characters typed within 500 ms of each other build a search text, matched against
// the start of the entries without regard to case. Committed input-method text counts as typed.
// The rest follows a single-selection Windows list box: only the left button selects, nothing
// ever deselects, every left click on an entry is reported, and End or Page Down with nothing
// selected move from the top as if the first entry were current.
class CategoryListBox : public QListWidget
{
    Q_OBJECT
    // Height of every entry in pixels, whatever the font; 0 lets the font decide.
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)

public:
    using Clock = std::function<qint64()>; // milliseconds, monotonic

    static constexpr qint64 typeAheadDelayMs = 500;

    explicit CategoryListBox(QWidget *parent = nullptr);

    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);

    // Tests replace the clock so that they need not sleep.
    void setClock(Clock clock);

    // The list's own first-letter search: replaced by ours, so it does nothing.
    void keyboardSearch(const QString &search) override;

signals:
    void userPicked();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Returns whether the character goes no further.
    bool typeCharacter(QChar c);
    void pickRow(int row);
    void onCurrentRowChanged();

    Clock m_clock;
    int m_itemHeight = 0;
    QString m_searchText;
    qint64 m_lastKeyMs = 0;
    int m_userInputDepth = 0; // > 0 while a mouse or key event of the user is handled
};
