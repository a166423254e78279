// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>

#include <exception>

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

// The window's font is Microsoft YaHei; where it is missing, a Simplified Chinese sans font of
// the system stands in, so that no text shows as boxes.
void installFontSubstitutes();

// The application object. It is the one place that catches: an exception leaving an event
// handler is shown in an error box titled with the application title, and the program goes on.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    void setTitle(const QString &title) { m_title = title; }
    const QString &title() const { return m_title; }

    bool notify(QObject *receiver, QEvent *event) override;

    // The error box, owned by the active window; returns when the user dismisses it.
    void showException(const std::exception &error);

private:
    QString m_title;
};

} // namespace tavrelin
