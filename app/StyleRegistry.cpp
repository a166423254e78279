// SPDX-License-Identifier: MIT
#include "StyleRegistry.h"

#include <QApplication>
#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <optional>

namespace tavrelin {

StyleRegistry StyleRegistry::embedded()
{
    StyleRegistry registry;
    // Filtered by hand: a name filter would compile a regular expression at every start.
    QDirIterator it(QStringLiteral(":/styles"), QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.fileName().endsWith(QLatin1String(".qss")) && file.open(QIODevice::ReadOnly))
            registry.registerStyle(file.readAll());
    }
    return registry;
}

namespace {

// The value of "key: value" on a line of the header, or an empty text.
QString headerValue(QStringView header, QStringView key)
{
    for (QStringView line : header.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(key) && line.mid(key.size()).startsWith(u':'))
            return line.mid(key.size() + 1).trimmed().toString();
    }
    return {};
}

} // namespace

bool StyleRegistry::registerStyle(const QByteArray &data)
{
    const QString sheet = QString::fromUtf8(data);
    const qsizetype headerEnd = sheet.indexOf(QLatin1String("*/"));
    if (!sheet.startsWith(QLatin1String("/* tavrelin-style")) || headerEnd < 0)
        return false;
    const QStringView header = QStringView(sheet).left(headerEnd);
    Style style{ headerValue(header, u"name"), headerValue(header, u"base"), headerValue(header, u"window"), sheet };
    if (style.name.isEmpty())
        return false;
    m_styles.append(std::move(style));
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

QString StyleRegistry::highContrastSheet()
{
    QFile file(QStringLiteral(":/contrast/tavrelin-contrast.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

namespace {

// The window colour a style set, and the application palette as it was before: the palette is
// the whole application's, and so is this.
struct WindowColorSet
{
    QColor color;
    QPalette before;
};

std::optional<WindowColorSet> &windowColorSet()
{
    static std::optional<WindowColorSet> set;
    return set;
}

// Whether the window colour a style set is still the palette's (nobody has set another since).
bool windowColorInForce(const std::optional<WindowColorSet> &set)
{
    const QPalette palette = QApplication::palette();
    return set && palette.isBrushSet(QPalette::Active, QPalette::Window)
        && palette.color(QPalette::Active, QPalette::Window) == set->color;
}

} // namespace

bool StyleRegistry::trySetStyle(QStringView name, bool showErrorDialog, Contrast contrast) const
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
    std::optional<WindowColorSet> &set = windowColorSet();
    const bool ownWindowColor = windowColorInForce(set);
    if (contrast == Contrast::High) {
        // Every colour is the system's now, the window's too.
        if (ownWindowColor)
            QApplication::setPalette(set->before);
        set.reset();
        qApp->setStyleSheet(highContrastSheet());
        return true;
    }
    if (const QColor window = QColor::fromString(style->windowColor); window.isValid()) {
        if (!ownWindowColor)
            set = WindowColorSet{ window, QApplication::palette() };
        set->color = window;
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, window);
        QApplication::setPalette(palette);
    }
    qApp->setStyleSheet(style->sheet);
    return true;
}

} // namespace tavrelin
