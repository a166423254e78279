// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QListWidget>
#include <QPointer>
#include <QTabBar>

namespace tavrelin {

namespace {

// What an entry of a tab bar or a list reports differs only in these few facts.
class Entries
{
public:
    virtual ~Entries() = default;
    virtual int count() const = 0;
    virtual int current() const = 0;
    virtual QString name(int index) const = 0;
    virtual QRect rect(int index) const = 0; // in the widget's coordinates
    virtual QAccessible::Role entryRole() const = 0;
    // Entries that can be made current through the screen reader's press action.
    virtual bool pressable() const { return false; }
    virtual void press(int) const {}
};

// One entry. It reports the focus only while its widget has it: Qt's own entries claim it
// whenever they are current, so a screen reader saw several focused nodes at once.
class EntryAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    EntryAccessible(QWidget *owner, const Entries &entries, int index)
        : m_owner(owner), m_entries(entries), m_index(index)
    {
    }

    bool isValid() const override { return m_owner && m_index < m_entries.count(); }
    QObject *object() const override { return nullptr; }
    QAccessible::Role role() const override { return m_entries.entryRole(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = m_index == m_entries.current();
        state.invisible = !m_owner->isVisible();
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        state.focused = current && m_owner->hasFocus();
        state.disabled = !m_owner->isEnabled();
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_entries.rect(m_index);
        return { m_owner->mapToGlobal(local.topLeft()), local.size() };
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_entries.name(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface && m_entries.pressable()
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &action) override
    {
        if (isValid() && action == pressAction())
            m_entries.press(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    int index() const { return m_index; }

private:
    QPointer<QWidget> m_owner;
    const Entries &m_entries;
    int m_index;
};

// A widget whose children are its entries, then (with `withChildWidgets`) its own child
// widgets, such as a tab bar's scroll buttons. The focused entry carries the focus; the widget
// around it does not claim it as well.
class EntriesAccessible : public QAccessibleWidget, protected Entries
{
public:
    EntriesAccessible(QWidget *widget, QAccessible::Role role, bool withChildWidgets)
        : QAccessibleWidget(widget, role), m_withChildWidgets(withChildWidgets)
    {
    }

    ~EntriesAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_entryIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return count() + (m_withChildWidgets ? QAccessibleWidget::childCount() : 0); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index >= count())
            return m_withChildWidgets ? QAccessibleWidget::child(index - count()) : nullptr;
        if (const QAccessible::Id id = m_entryIds.value(index))
            return QAccessible::accessibleInterface(id);
        auto *entry = new EntryAccessible(widget(), *this, index);
        m_entryIds.insert(index, QAccessible::registerAccessibleInterface(entry));
        return entry;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (!child->object()) {
            const auto *entry = static_cast<const EntryAccessible *>(child);
            const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
            return m_entryIds.value(entry->index()) == id ? entry->index() : -1;
        }
        const int widgetIndex = m_withChildWidgets ? QAccessibleWidget::indexOfChild(child) : -1;
        return widgetIndex < 0 ? -1 : count() + widgetIndex;
    }

    QAccessibleInterface *focusChild() const override
    {
        return widget()->hasFocus() && current() >= 0 ? child(current()) : nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (current() >= 0)
            state.focused = false;
        return state;
    }

private:
    const bool m_withChildWidgets;
    mutable QHash<int, QAccessible::Id> m_entryIds;
};

class TabBarAccessible final : public EntriesAccessible
{
public:
    explicit TabBarAccessible(QWidget *bar) : EntriesAccessible(bar, QAccessible::PageTabList, true) {}

    // A tab bar is known by its current tab, as Qt names it.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && current() >= 0)
            return name(current());
        return EntriesAccessible::text(t);
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }
    int count() const override { return bar()->count(); }
    int current() const override { return bar()->currentIndex(); }
    QString name(int index) const override
    {
        const QString name = bar()->accessibleTabName(index);
        return name.isEmpty() ? QString(bar()->tabText(index)).remove(u'&') : name;
    }
    QRect rect(int index) const override { return bar()->tabRect(index); }
    QAccessible::Role entryRole() const override { return QAccessible::PageTab; }
    bool pressable() const override { return true; }
    void press(int index) const override { bar()->setCurrentIndex(index); }
};

// A one-column list: its entries, and no scroll bars, as Qt shows a list.
class ListAccessible final : public EntriesAccessible
{
public:
    explicit ListAccessible(QWidget *list) : EntriesAccessible(list, QAccessible::List, false) {}

private:
    QListWidget *list() const { return static_cast<QListWidget *>(widget()); }
    int count() const override { return list()->count(); }
    int current() const override { return list()->currentRow(); }
    QString name(int index) const override { return list()->item(index)->text(); }
    QRect rect(int index) const override
    {
        const QRect item = list()->visualItemRect(list()->item(index));
        return item.translated(list()->viewport()->mapTo(list(), QPoint()));
    }
    QAccessible::Role entryRole() const override { return QAccessible::ListItem; }
};

// A widget that hands its focus to another (a scroll area's viewport, a tab widget) reports
// none itself: the widget that takes the focus does.
class ProxiedFocusAccessible final : public QAccessibleWidget
{
public:
    explicit ProxiedFocusAccessible(QWidget *widget) : QAccessibleWidget(widget) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }
};

QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("QTabBar"))
        return new TabBarAccessible(widget);
    if (className == QLatin1String("CategoryListBox"))
        return new ListAccessible(widget);
    // Asked last, for widgets that no more specific interface took.
    if (className == QLatin1String("QWidget") && widget->focusProxy())
        return new ProxiedFocusAccessible(widget);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(makeInterface);
}

void joinAccessibilityBus()
{
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
#endif
}

} // namespace tavrelin
