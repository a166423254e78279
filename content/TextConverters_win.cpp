// SPDX-License-Identifier: MIT
// Windows: the system's MultiByteToWideChar, no ICU. Its substitutions for broken code-page
// bytes differ between Windows versions (and Wine), so the byte structure is checked here and
// the system converts only well-formed runs: the result is the same as with ICU on Linux.
#include "TextConverters.h"

#include <qt_windows.h>

#include <stdexcept>

namespace tavrelin::detail {

namespace {

constexpr char16_t replacement = 0xFFFD;
constexpr UINT codePage936 = 936;

// Empty when flags include MB_ERR_INVALID_CHARS and a sequence is invalid.
QString convert(UINT codePage, DWORD flags, QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    QString out(bytes.size(), Qt::Uninitialized); // never more UTF-16 units than bytes here
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), int(bytes.size()),
                                           reinterpret_cast<wchar_t *>(out.data()), int(out.size()));
    if (length <= 0)
        return {};
    out.truncate(length);
    return out;
}

bool isLeadByte(unsigned char b)
{
    return b >= 0x81 && b <= 0xFE;
}
bool isTrailByte(unsigned char b)
{
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

} // namespace

QString fromUtf8Strict(QByteArrayView bytes)
{
    return convert(CP_UTF8, MB_ERR_INVALID_CHARS, bytes);
}

QString fromUtf16(QByteArrayView bytes, bool bigEndian)
{
    const auto unitAt = [&](qsizetype i) {
        const auto hi = char16_t(uchar(bytes[bigEndian ? i : i + 1]));
        const auto lo = char16_t(uchar(bytes[bigEndian ? i + 1 : i]));
        return char16_t(hi << 8 | lo);
    };
    const qsizetype units = bytes.size() / 2;
    QString out;
    out.reserve(units + 1);
    for (qsizetype u = 0; u < units; ++u) {
        const char16_t c = unitAt(2 * u);
        if (QChar::isHighSurrogate(c) && u + 1 < units && QChar::isLowSurrogate(unitAt(2 * u + 2))) {
            out.append(QChar(c)).append(QChar(unitAt(2 * u + 2)));
            ++u;
        } else {
            out.append(QChar::isSurrogate(c) ? QChar(replacement) : QChar(c));
        }
    }
    if (bytes.size() % 2)
        out.append(QChar(replacement));
    return out;
}

QString fromCodePage936(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    qsizetype runStart = 0; // first byte of the well-formed run not yet converted
    const auto flush = [&](qsizetype end) {
        out.append(convert(codePage936, 0, bytes.sliced(runStart, end - runStart)));
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (!isLeadByte(uchar(bytes[i])))
            continue; // one byte, one character (0x80 and 0xFF included)
        if (i + 1 < bytes.size() && isTrailByte(uchar(bytes[i + 1]))) {
            ++i;
            continue;
        }
        flush(i);
        out.append(QChar(replacement));
        runStart = i + 1; // the byte after the lead is read on its own
    }
    flush(bytes.size());
    return out;
}

} // namespace tavrelin::detail
