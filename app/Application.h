// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>

#include <exception>

class QTranslator;

namespace tavrelin {

// Thrown to leave an event handler without telling the user anything.
class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

// The text the error box shows for `error`: the message of the innermost nested exception
// (std::nested_exception), or the outer one's when the innermost has none; then a full stop
// when the text ends in a character above U+002E.
QString errorMessageText(const std::exception &error);

// Qt's own texts (context menus, the buttons of message boxes, the tab bar's scroll buttons) in
// Simplified Chinese like the rest of the window, whatever the desktop's language. Returns
// the installed translator (owned by `application`), or null, leaving Qt's English, when the
// translation file is missing.
QTranslator *installQtTranslations(QCoreApplication &application);

// The application object. It reports every failure of an event handler: an error box titled
// with the application title, after which the program goes on.
//
// Exceptions must not unwind through Qt's own frames (Qt is not exception-safe: its objects on
// the way would leak and widgets could be left mid-gesture). So a handler runs through
// runHandler(), which stops its exception right there and hands it to the application object;
// the box is shown once the event being handled is done. notify() catches whatever still
// escapes an event, as the last resort.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    void setTitle(const QString &title) { m_title = title; }
    const QString &title() const { return m_title; }

    bool notify(QObject *receiver, QEvent *event) override;

    // Shows the failure once control is back in the event loop.
    void reportLater(std::exception_ptr error);

    // The error box, owned by the active window; returns when the user dismisses it.
    // SilentAbort shows nothing.
    void showException(std::exception_ptr error);

protected:
    bool event(QEvent *event) override;

private:
    QString m_title;
};

// Runs an event handler; a failure goes to the application object instead of up the stack.
template <typename Handler> void runHandler(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        if (auto *application = qobject_cast<Application *>(QCoreApplication::instance()))
            application->reportLater(std::current_exception());
    }
}

} // namespace tavrelin
