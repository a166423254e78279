// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

namespace tavrelin {

// The looks the program carries. Each style is a style sheet whose header comment names it, the
// Qt style it builds on and, optionally, the window colour of the palette:
//   /* tavrelin-style
//      name: Tavrelin Light
//      base: Fusion
//      window: #f5f5f0 */
class StyleRegistry
{
public:
    struct Style
    {
        QString name;
        QString baseStyle;
        QString windowColor;
        QString sheet;
    };

    // Every style embedded under :/styles, registered under the name inside it.
    static StyleRegistry embedded();

    // False when the data names no style.
    bool registerStyle(const QByteArray &data);

    // Names compare without regard to case.
    const Style *find(QStringView name) const;

    enum class Contrast { Normal, High };

    // Makes the named style the look of every window. When there is none of that name, shows
    // "Style '<name>' not found" with a Close button if asked to, and leaves the look alone.
    // With high contrast, the style's base with the high-contrast sheet: the same boxes, in the
    // palette's colours, where a window colour this look set before is taken back.
    bool trySetStyle(QStringView name, bool showErrorDialog, Contrast contrast = Contrast::Normal) const;

    // The high-contrast sheet, for every style.
    static QString highContrastSheet();

private:
    QList<Style> m_styles;
};

} // namespace tavrelin
