// SPDX-License-Identifier: MIT
// The floor for the start-up benchmark: a Qt window of Tavrelin's size showing one line of
// Chinese text in its font, and nothing else.
#include "Look.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    tavrelin::installFontSubstitutes();
    QLabel window(QStringLiteral("常见用法 Ctrl快捷键 Alt快捷键"));
    QFont font(tavrelin::layoutFontFamily());
    font.setPixelSize(16);
    window.setFont(font);
    window.setWindowTitle(QStringLiteral("Tavrelin floor"));
    window.setFixedSize(674, 508);
    window.show();
    return application.exec();
}
