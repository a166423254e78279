// SPDX-License-Identifier: MIT
#include "CategoryText.h"

#include "ResourceLookup.h"
#include "TextDecoding.h"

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
    static constexpr QStringView lineBreak = u"\r\n";
    static constexpr QStringView marker = u"<br>";

    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text = text.first(nul);

    QString out;
    out.reserve(text.size() + text.size() / 16 + 2);

    // One pass: copy runs of ordinary characters, rewrite breaks and markers as they come.
    // A marker never spans a line break, so this matches splitting into lines, joining them
    // with CR LF and then replacing the markers.
    const QChar *const begin = text.data();
    const QChar *const end = begin + text.size();
    const QChar *run = begin;        // start of the characters not yet copied
    const QChar *lineStart = begin;  // just after the last line break
    for (const QChar *p = begin; p != end; ++p) {
        const char16_t c = p->unicode();
        if (c == u'<') {
            if (!QStringView(p, end).startsWith(marker))
                continue;
            out.append(run, p - run).append(lineBreak);
            p += marker.size() - 1;
            run = p + 1;
        } else if (c == u'\r' || c == u'\n') {
            out.append(run, p - run).append(lineBreak);
            if (c == u'\r' && p + 1 != end && p[1] == u'\n')
                ++p;
            run = lineStart = p + 1;
        }
    }
    out.append(run, end - run);
    if (lineStart != end) // a last line without its own break still gets one
        out.append(lineBreak);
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

} // namespace tavrelin
