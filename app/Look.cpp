// SPDX-License-Identifier: MIT
#include "Look.h"

#include <QDirIterator>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QResource>

#include <cmath>

namespace tavrelin {

QString layoutFontFamily()
{
    return QStringLiteral("微软雅黑");
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(layoutFontFamily(),
                               { QStringLiteral("Microsoft YaHei"), QStringLiteral("PingFang SC"),
                                 QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                 QStringLiteral("Source Han Sans SC"), QStringLiteral("Droid Sans Fallback") });
}

QIcon windowIcon()
{
    // Embedded as raw RGBA bytes (8 bits a channel, square, rows top down), so that no image
    // reader, nor the plugins it would look through, is needed at start.
    QMap<int, QPixmap> bySize; // the window system gets them smallest first
    QDirIterator icons(QStringLiteral(":/icons"), QDir::Files);
    while (icons.hasNext()) {
        const QByteArray bytes = QResource(icons.next()).uncompressedData();
        const int size = qRound(std::sqrt(bytes.size() / 4.0));
        if (size == 0 || bytes.size() != qsizetype(size) * size * 4)
            continue; // not a square RGBA image
        const QImage image(reinterpret_cast<const uchar *>(bytes.constData()), size, size, size * 4,
                           QImage::Format_RGBA8888);
        bySize.insert(size, QPixmap::fromImage(image)); // converts, so `bytes` may go
    }
    QIcon icon;
    for (const QPixmap &pixmap : std::as_const(bySize))
        icon.addPixmap(pixmap);
    return icon;
}

} // namespace tavrelin
