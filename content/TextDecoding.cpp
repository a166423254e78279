// SPDX-License-Identifier: MIT
#include "TextDecoding.h"

#include "TextConverters.h"

#include <stdexcept>

namespace tavrelin {

namespace {

bool startsWith(QByteArrayView bytes, QByteArrayView mark)
{
    return bytes.size() >= mark.size() && bytes.first(mark.size()) == mark;
}

} // namespace

QString decodeResourceText(QByteArrayView bytes)
{
    // Resource texts are small; a size beyond what the converter APIs take is not a text of ours.
    if (bytes.size() > (1 << 28))
        throw std::length_error("Resource too large");

    if (startsWith(bytes, "\xEF\xBB\xBF"))
        return detail::fromUtf8Strict(bytes.sliced(3));
    if (startsWith(bytes, "\xFF\xFE"))
        return detail::fromUtf16(bytes.sliced(2), /*bigEndian=*/false);
    if (startsWith(bytes, "\xFE\xFF"))
        return detail::fromUtf16(bytes.sliced(2), /*bigEndian=*/true);
    return detail::fromCodePage936(bytes);
}

} // namespace tavrelin
