// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Look.h"

#include <QFont>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

namespace tavrelin {

namespace {

// Sets `message` to the message of the innermost exception nested in `error` (chains made with
// std::throw_with_nested) and returns true, or returns false when it carries none. The message
// is copied out, since the nested object dies with the catch.
bool innermostMessage(const std::exception &error, QString &message)
{
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception &inner) {
        if (!innermostMessage(inner, message))
            message = QString::fromUtf8(inner.what());
        return true;
    } catch (...) {
        return false; // not a std::exception: nothing to read
    }
    return false;
}

} // namespace

QString errorMessageText(const std::exception &error)
{
    QString text;
    if (!innermostMessage(error, text) || text.isEmpty())
        text = QString::fromUtf8(error.what());
    if (!text.isEmpty() && text.back().unicode() > u'.')
        text += u'.';
    return text;
}

QTranslator *installQtTranslations(QCoreApplication &application)
{
    // Linux takes the system's Qt translations; the Windows program carries its own copy.
#ifdef Q_OS_WIN
    const QString folder = QStringLiteral(":/translations");
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    auto *translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_zh_CN.qm"), folder)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    installFontSubstitutes();
    // The desktop's size in the window's family: a control lays out its first text in the
    // application font before it takes the window's, and this way that is a font the window
    // loads anyway rather than one more. Qt's menus and message boxes show in it too.
    QFont font = QApplication::font();
    font.setFamily(layoutFontFamily());
    QApplication::setFont(font);
    installQtTranslations(*this);
}

namespace {

// Carries a handler's failure to the application object through the event queue.
class FailureEvent : public QEvent
{
public:
    static QEvent::Type type()
    {
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }

    explicit FailureEvent(std::exception_ptr error) : QEvent(type()), error(std::move(error)) {}

    const std::exception_ptr error;
};

} // namespace

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &) {
        showException(std::current_exception());
    }
    return false;
}

void Application::reportLater(std::exception_ptr error)
{
    postEvent(this, new FailureEvent(std::move(error)));
}

bool Application::event(QEvent *event)
{
    if (event->type() == FailureEvent::type()) {
        showException(static_cast<FailureEvent *>(event)->error);
        return true;
    }
    return QApplication::event(event);
}

void Application::showException(std::exception_ptr error)
{
    QString text;
    try {
        std::rethrow_exception(std::move(error));
    } catch (const SilentAbort &) {
        return;
    } catch (const std::exception &e) {
        text = errorMessageText(e);
    } catch (...) {
        text = QStringLiteral("Unknown error.");
    }
    QMessageBox box(QMessageBox::Critical, m_title, text, QMessageBox::Ok, activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace tavrelin
