// SPDX-License-Identifier: MIT
// Seeing a modal dialog in a test (a message box: what it showed), and closing it.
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

// Runs `trigger`, which may open a modal dialog of type Dialog now or later, and hands the first
// such dialog to `seen`, which must close it. Waits until one has come or `waitMs` have passed:
// a test that expects none watches for the whole time. Returns whether one came.
template <typename Dialog>
bool watchForModal(const std::function<void()> &trigger, const std::function<void(Dialog *)> &seen, int waitMs)
{
    bool shown = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || shown)
            return;
        shown = true;
        seen(dialog);
    });
    poll.start();
    QElapsedTimer waited;
    waited.start();
    trigger();
    while (!shown && waited.elapsed() < waitMs)
        QTest::qWait(5);
    return shown;
}

// Runs `trigger`, which may open a modal message box now or later, and dismisses the box when
// it comes.
inline SeenBox watchForMessageBox(const std::function<void()> &trigger, int waitMs = 2000)
{
    SeenBox seen;
    watchForModal<QMessageBox>(
        trigger,
        [&](QMessageBox *box) {
            seen.shown = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = box->standardButtons();
            seen.owner = box->parentWidget();
            box->done(0);
        },
        waitMs);
    return seen;
}
