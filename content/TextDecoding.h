// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

namespace tavrelin {

// Decodes resource bytes, choosing the encoding from a leading byte-order mark:
// EF BB BF is UTF-8 (any invalid sequence makes the whole text empty), FF FE is UTF-16LE,
// FE FF is UTF-16BE, anything else code page 936, whatever the system's own code page (the
// texts are written in it). The mark itself is not part of the text.
// Invalid bytes become U+FFFD: bad bytes never fail a text. Throws std::length_error for more
// than 256 MiB (no text of ours) and, where ICU converts, std::runtime_error when it cannot open
// a converter.
QString decodeResourceText(QByteArrayView bytes);

} // namespace tavrelin
