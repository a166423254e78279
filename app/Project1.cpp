// SPDX-License-Identifier: MIT
// Tavrelin: start-up and shutdown.
#include "Accessibility.h"
#include "Application.h"
#include "Look.h"
#include "StyleRegistry.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    tavrelin::joinAccessibilityBus();
    tavrelin::Application application(argc, argv);
    const QString title = QStringLiteral("Tavrelin");
    application.setTitle(title);
    application.setApplicationName(title);
    application.setWindowIcon(tavrelin::windowIcon());
    tavrelin::StyleRegistry::embedded().trySetStyle(QStringLiteral(TAVRELIN_STYLE_NAME), /*showErrorDialog=*/true);

    TForm1 form; // its constructor sets the global Form1, which the start-up handler writes through
    // A window of its own on the taskbar, showing its caption rather than the title: Qt's default.
    form.show();
    return application.exec();
}
