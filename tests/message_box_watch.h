// SPDX-License-Identifier: MIT
// Seeing a modal message box in a test: what it showed, and dismissing it.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

// What a modal message box showed before the helper dismissed it.
struct SeenBox
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget *owner = nullptr;
};

// Runs `trigger`, which may open a modal message box now or later, and dismisses the box when
// it comes. Waits until a box has been seen or `waitMs` have passed: a test that expects no box
// watches for the whole time.
inline SeenBox watchForMessageBox(const std::function<void()> &trigger, int waitMs = 2000)
{
    SeenBox seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || seen.shown)
            return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.owner = box->parentWidget();
        box->done(0);
    });
    poll.start();
    QElapsedTimer waited;
    waited.start();
    trigger();
    while (!seen.shown && waited.elapsed() < waitMs)
        QTest::qWait(5);
    return seen;
}
