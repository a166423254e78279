// SPDX-License-Identifier: MIT
// Seeing a context menu in a test: what it offered, and closing it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

// What a context menu showed before the helper closed it.
struct SeenMenu
{
    QStringList entries;
    QRect geometry;
    QAction *last = nullptr;
};

// Runs `open`, which may open a context menu in its own event loop; reads the menu once it shows
// its entries and closes it. Whatever popup is still open after five seconds is closed, so that
// a menu that never fills cannot hang the test.
inline SeenMenu watchForMenu(const std::function<void()> &open)
{
    SeenMenu seen;
    QTimer poll;
    poll.setInterval(5);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *popup = QApplication::activePopupWidget();
        if (auto *menu = qobject_cast<QMenu *>(popup); menu && !menu->actions().isEmpty()) {
            poll.stop();
            for (QAction *action : menu->actions())
                seen.entries << action->text();
            seen.geometry = menu->geometry();
            seen.last = menu->actions().constLast();
            menu->close();
        } else if (waited.elapsed() > 5000) {
            poll.stop();
            if (popup)
                popup->close();
        }
    });
    poll.start();
    open();
    while (poll.isActive() && waited.elapsed() <= 5000)
        QTest::qWait(5);
    return seen;
}

