// SPDX-License-Identifier: MIT
// Tavrelin: start-up and shutdown.
#include "Accessibility.h"
#include "Application.h"
#include "StyleRegistry.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    tavrelin::joinAccessibilityBus();
    tavrelin::Application application(argc, argv);
    // The main window gets its own taskbar entry, showing its caption: Qt's default.
    const QString title = QStringLiteral("Tavrelin");
    application.setTitle(title);
    application.setApplicationName(title);
    application.setWindowIcon(tavrelin::windowIcon());
    tavrelin::StyleRegistry::embedded().trySetStyle(QStringLiteral(TAVRELIN_STYLE_NAME), /*showErrorDialog=*/true);

    TForm1 form; // sets Form1 as it starts
    form.show();
    return application.exec();
}
