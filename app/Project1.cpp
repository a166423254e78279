// SPDX-License-Identifier: MIT
// Tavrelin: start-up and shutdown.
#include "Application.h"
#include "StyleRegistry.h"
#include "Unit1.h"

#include <QIcon>

namespace {
const QString ApplicationTitle = QStringLiteral("Tavrelin");
}

int main(int argc, char *argv[])
{
    tavrelin::Application application(argc, argv);
    application.setApplicationName(ApplicationTitle);
    // Sizes for title bars and task switchers; larger ones only slow the first show, as every
    // size is decoded and sent to the window system.
    QIcon icon;
    for (const int size : { 16, 24, 32, 48, 64 })
        icon.addFile(QStringLiteral(":/icons/tavrelin-%1.png").arg(size), QSize(size, size));
    application.setWindowIcon(icon);
    // The main window gets its own taskbar entry, showing its caption: Qt's default.
    application.setTitle(ApplicationTitle);
    tavrelin::StyleRegistry::embedded().trySetStyle(QStringLiteral(TAVRELIN_STYLE_NAME), /*showErrorDialog=*/true);

    TForm1 form;
    form.show();
    return application.exec();
}
