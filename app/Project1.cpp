// SPDX-License-Identifier: MIT
// Tavrelin: start-up and shutdown.
#include "Accessibility.h"
#include "Application.h"
#include "StyleRegistry.h"
#include "Unit1.h"

#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

const QString ApplicationTitle = QStringLiteral("Tavrelin");

// Only the sizes title bars and task switchers use are embedded: every size is decoded and sent
// to the window system at the first show. They are read as PNG outright; asking the image
// plugins what the files are would load every one of them.
QIcon windowIcon()
{
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString &file : icons.entryList(QDir::Files)) {
        QImageReader reader(icons.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    tavrelin::joinAccessibilityBus();
    tavrelin::Application application(argc, argv);
    // The main window gets its own taskbar entry, showing its caption: Qt's default.
    application.setTitle(ApplicationTitle);
    application.setApplicationName(ApplicationTitle);
    application.setWindowIcon(windowIcon());
    tavrelin::StyleRegistry::embedded().trySetStyle(QStringLiteral(TAVRELIN_STYLE_NAME), /*showErrorDialog=*/true);

    TForm1 form; // sets Form1 as it starts
    form.show();
    return application.exec();
}
