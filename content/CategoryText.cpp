// SPDX-License-Identifier: MIT
#include "CategoryText.h"

#include "ResourceLookup.h"
#include "TextDecoding.h"

#include <algorithm>

namespace tavrelin {

ResourceNotFound::ResourceNotFound(const QString &resourceName)
    : std::runtime_error(QStringLiteral("Resource %1 not found").arg(resourceName).toStdString())
{
}

QString categoryResourceName(int categoryIndex)
{
    // Widened so that the largest index does not overflow.
    return QStringLiteral("Resource_") + QString::number(qint64(categoryIndex) + 1);
}

QString toDisplayText(QStringView text)
{
    static constexpr QStringView marker = u"<br>";

    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text = text.first(nul);

    // Each character yields at most two: a lone CR or LF becomes CR LF, a marker shrinks.
    QString out(text.size() * 2 + 2, Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const auto copy = [&dst](const QChar *from, const QChar *to) {
        std::copy(reinterpret_cast<const char16_t *>(from), reinterpret_cast<const char16_t *>(to), dst);
        dst += to - from;
    };
    const auto breakLine = [&dst] {
        *dst++ = u'\r';
        *dst++ = u'\n';
    };

    // One pass: copy runs of ordinary characters, rewrite breaks and markers as they come.
    // A marker never spans a line break, so this matches splitting into lines, joining them
    // with CR LF and then replacing the markers.
    const QChar *const begin = text.data();
    const QChar *const end = begin + text.size();
    const QChar *run = begin;       // start of the characters not yet copied
    const QChar *lineStart = begin; // just after the last line break
    for (const QChar *p = begin; p != end; ++p) {
        const char16_t c = p->unicode();
        if (c == u'<') {
            if (!QStringView(p, end).startsWith(marker))
                continue;
            copy(run, p);
            breakLine();
            p += marker.size() - 1;
            run = p + 1;
        } else if (c == u'\r' || c == u'\n') {
            copy(run, p);
            breakLine();
            if (c == u'\r' && p + 1 != end && p[1] == u'\n')
                ++p;
            run = lineStart = p + 1;
        }
    }
    copy(run, end);
    if (lineStart != end) // a last line without its own break still gets one
        breakLine();
    out.truncate(dst - reinterpret_cast<const char16_t *>(out.constData()));
    return out;
}

QString displayTextFromBytes(QByteArrayView bytes)
{
    return toDisplayText(decodeResourceText(bytes));
}

QString loadCategoryText(int categoryIndex)
{
    const QString name = categoryResourceName(categoryIndex);
    const std::optional<QByteArray> bytes = findResource(name);
    if (!bytes)
        throw ResourceNotFound(name);
    return displayTextFromBytes(*bytes);
}

QString loadCategoryEditorText(int categoryIndex)
{
    return loadCategoryText(categoryIndex).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace tavrelin
