// SPDX-License-Identifier: MIT
// Whether focus shows: a focused control must differ from its unfocused look plainly, in at
// least one full ring of pixels around it (around the selected tab, for a tab bar).
#pragma once

#include <QImage>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

// Gives `control` the focus (from `elsewhere`) and returns an empty text when focus showed, or
// what was seen.
inline QString focusShowsPlainly(QWidget *control, QWidget *elsewhere)
{
    auto *tabs = qobject_cast<QTabBar *>(control);
    const QRect ring = tabs ? tabs->tabRect(0) : control->rect();
    elsewhere->setFocus();
    const QImage before = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    if (!control->hasFocus())
        return QStringLiteral("the control did not take the focus");
    const QImage after = control->grab().toImage();
    if (after.size() != before.size())
        return QStringLiteral("the control changed size");
    int changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QColor a = before.pixelColor(x, y), b = after.pixelColor(x, y);
            if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) >= 120)
                ++changed;
        }
    }
    const int perimeter = int(2 * (ring.width() + ring.height()) * after.devicePixelRatio());
    return changed >= perimeter
        ? QString()
        : QStringLiteral("%1 plainly changed pixels, want %2").arg(changed).arg(perimeter);
}

// The same for the control of `window` with that name (for a tab widget, its tab bar).
inline QString focusShowsPlainly(QWidget *window, const QString &name, QWidget *elsewhere)
{
    QWidget *control = window->findChild<QWidget *>(name);
    if (!control)
        return QStringLiteral("no control %1").arg(name);
    if (auto *tabs = qobject_cast<QTabWidget *>(control))
        control = tabs->tabBar();
    return focusShowsPlainly(control, elsewhere);
}
