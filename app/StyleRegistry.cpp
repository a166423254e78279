// SPDX-License-Identifier: MIT
#include "StyleRegistry.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>

namespace tavrelin {

StyleRegistry StyleRegistry::embedded()
{
    StyleRegistry registry;
    QDirIterator it(QStringLiteral(":/styles"), { QStringLiteral("*.qss") }, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            registry.registerStyle(file.readAll());
    }
    return registry;
}

bool StyleRegistry::registerStyle(const QByteArray &data)
{
    const QString sheet = QString::fromUtf8(data);
    const qsizetype headerEnd = sheet.indexOf(QLatin1String("*/"));
    if (!sheet.startsWith(QLatin1String("/* tavrelin-style")) || headerEnd < 0)
        return false;
    const QString header = sheet.left(headerEnd);
    static const QRegularExpression nameLine(QStringLiteral("^\\s*name:\\s*(.*\\S)\\s*$"),
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression baseLine(QStringLiteral("^\\s*base:\\s*(.*\\S)\\s*$"),
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch name = nameLine.match(header);
    if (!name.hasMatch())
        return false;
    m_styles.append({ name.captured(1), baseLine.match(header).captured(1), sheet });
    return true;
}

const StyleRegistry::Style *StyleRegistry::find(QStringView name) const
{
    for (const Style &style : m_styles) {
        if (QStringView(style.name).compare(name, Qt::CaseInsensitive) == 0)
            return &style;
    }
    return nullptr;
}

bool StyleRegistry::trySetStyle(QStringView name, bool showErrorDialog) const
{
    const Style *style = find(name);
    if (!style) {
        if (showErrorDialog) {
            QMessageBox box(QMessageBox::Warning, qApp->applicationName(),
                            QStringLiteral("Style '%1' not found").arg(name), QMessageBox::Close);
            box.setObjectName(QStringLiteral("StyleErrorBox"));
            box.exec();
        }
        return false;
    }
    if (!style->baseStyle.isEmpty()) {
        if (QStyle *base = QStyleFactory::create(style->baseStyle))
            QApplication::setStyle(base);
    }
    qApp->setStyleSheet(style->sheet);
    return true;
}

} // namespace tavrelin
