// SPDX-License-Identifier: MIT
// Tavrelin: start-up and shutdown.
#include "Accessibility.h"
#include "Application.h"
#include "CommandLine.h"
#include "HighContrast.h"
#include "Look.h"
#include "Unit1.h"

#include <QGuiApplication>

namespace {

QtMessageHandler qtHandler = nullptr;

// On the command line the program's own messages are the whole output: Qt's notes on the
// environment (no runtime folder, say) stay out of it, its errors do not.
void keepOnlyErrors(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qtHandler(type, context, message);
}

// --export-pdf, --help and --version: no window, so no window system is needed either.
int runWithoutWindow(int argc, char *argv[])
{
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    qtHandler = qInstallMessageHandler(keepOnlyErrors);
    QGuiApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Tavrelin"));
    tavrelin::installQtTranslations(application);
    tavrelin::installFontSubstitutes();
    return tavrelin::runWindowless(tavrelin::parseCommandLine(application.arguments()));
}

} // namespace

int main(int argc, char *argv[])
{
    if (tavrelin::asksForNoWindow(argc, argv))
        return runWithoutWindow(argc, argv);

    tavrelin::joinAccessibilityBus();
    tavrelin::Application application(argc, argv);
    const QString title = QStringLiteral("Tavrelin");
    application.setTitle(title);
    application.setApplicationName(title);
    // Qt has taken its own options by now; anything else it does not know is a mistake.
    const tavrelin::CommandLineRequest request = tavrelin::parseCommandLine(application.arguments());
    if (request.action != tavrelin::CommandLineRequest::Action::ShowWindow)
        return tavrelin::runWindowless(request);
    application.setWindowIcon(tavrelin::windowIcon());
    tavrelin::LookKeeper look(tavrelin::StyleRegistry::embedded(), QStringLiteral(TAVRELIN_STYLE_NAME));
    look.apply(/*showErrorDialog=*/true);

    TForm1 form; // its constructor sets the global Form1, which the start-up handler writes through
    // A window of its own on the taskbar, showing its caption rather than the title: Qt's default.
    form.show();
    return application.exec();
}
