// SPDX-License-Identifier: MIT
#include "CategoryListBox.h"

#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

qint64 monotonicMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

// Marks the handling of one user event, so that selection changes during it count as the user's.
class UserInput
{
public:
    explicit UserInput(int &depth) : m_depth(depth) { ++m_depth; }
    ~UserInput() { --m_depth; }
    UserInput(const UserInput &) = delete;
    UserInput &operator=(const UserInput &) = delete;

private:
    int &m_depth;
};

constexpr char16_t backspace = u'\b';

// Draws entries the standard way, at the list's fixed item height.
class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    explicit FixedHeightDelegate(CategoryListBox *list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_list->itemHeight() > 0)
            size.setHeight(m_list->itemHeight());
        return size;
    }

private:
    const CategoryListBox *const m_list;
};

} // namespace

CategoryListBox::CategoryListBox(QWidget *parent) : QListWidget(parent), m_clock(monotonicMs)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    setItemDelegate(new FixedHeightDelegate(this));
    connect(this, &QListWidget::currentRowChanged, this, &CategoryListBox::onCurrentRowChanged);
}

void CategoryListBox::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void CategoryListBox::setItemHeight(int height)
{
    m_itemHeight = height;
    doItemsLayout();
}

void CategoryListBox::keyboardSearch(const QString &) {}

void CategoryListBox::onCurrentRowChanged()
{
    if (m_userInputDepth > 0)
        emit userPicked();
}

void CategoryListBox::pickRow(int row)
{
    {
        const QSignalBlocker blocker(this); // the pick is reported once, below
        setCurrentRow(row);
    }
    viewport()->update();
    emit userPicked();
}

bool CategoryListBox::typeCharacter(QChar c)
{
    const qint64 now = m_clock();
    if (now - m_lastKeyMs >= typeAheadDelayMs)
        m_searchText.clear();
    m_lastKeyMs = now;

    if (c == backspace) {
        m_searchText.chop(1);
    } else {
        m_searchText.append(c);
    }

    if (m_searchText.isEmpty()) {
        if (count() > 0)
            pickRow(0);
    } else {
        for (int row = 0; row < count(); ++row) {
            if (item(row)->text().startsWith(m_searchText, Qt::CaseInsensitive)) {
                pickRow(row);
                break;
            }
        }
    }
    return c != backspace && c != u'\r' && c != u'\x1b';
}

QItemSelectionModel::SelectionFlags CategoryListBox::selectionCommand(const QModelIndex &index, const QEvent *) const
{
    // One entry stays selected: no Ctrl+click or Ctrl+Space toggling, no clearing on empty space.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

QModelIndex CategoryListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Qt goes to the first entry for any key when nothing is current; a Windows list box moves
    // from the top, so End reaches the last entry and Page Down a page further.
    if (!currentIndex().isValid() && count() > 0) {
        if (cursorAction == MoveEnd)
            return model()->index(count() - 1, 0);
        if (cursorAction == MovePageDown) {
            const QSignalBlocker quiet(selectionModel()); // a step on the way, not a pick
            selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
        }
    }
    return QListWidget::moveCursor(cursorAction, modifiers);
}

void CategoryListBox::focusInEvent(QFocusEvent *event)
{
    // Qt makes the first entry current on focus; with nothing picked yet nothing stays current,
    // so that the first Down picks the first entry.
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (!hadCurrent && selectedItems().isEmpty())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void CategoryListBox::keyPressEvent(QKeyEvent *event)
{
    const UserInput scope(m_userInputDepth);
    const QString text = event->text();
    // Type-ahead takes characters only. Delete yields none on every platform, though X11
    // reports one; Tab moves the focus or, with Ctrl, the page; with Ctrl, Alt or the logo key
    // held a key is a command, not typing.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (text.isEmpty() || text == QLatin1String("\x7f") || text == QLatin1String("\t") || command) {
        QListWidget::keyPressEvent(event);
        return;
    }
    bool swallowed = false;
    for (const QChar c : text)
        swallowed = typeCharacter(c);
    if (swallowed)
        event->accept();
    else
        QListWidget::keyPressEvent(event);
}

void CategoryListBox::inputMethodEvent(QInputMethodEvent *event)
{
    const UserInput scope(m_userInputDepth);
    for (const QChar c : event->commitString())
        typeCharacter(c);
    event->accept();
}

void CategoryListBox::mousePressEvent(QMouseEvent *event)
{
    // Only the left button selects; the others still focus the list, as a click does.
    if (event->button() != Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    const UserInput scope(m_userInputDepth);
    const QModelIndex pressed = indexAt(event->position().toPoint());
    const bool alreadyCurrent = pressed.isValid() && pressed == currentIndex() && selectionModel()->isSelected(pressed);
    QListWidget::mousePressEvent(event);
    // Every click on an entry is reported, also on the one already shown.
    if (alreadyCurrent)
        emit userPicked();
}

void CategoryListBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    const UserInput scope(m_userInputDepth);
    QListWidget::mouseMoveEvent(event);
}

void CategoryListBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const UserInput scope(m_userInputDepth);
    QListWidget::mouseReleaseEvent(event);
}
