// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

namespace tavrelin {

// Decodes resource bytes, choosing the encoding from a leading byte-order mark:
// EF BB BF is UTF-8 (any invalid sequence makes the whole text empty), FF FE is UTF-16LE,
// FE FF is UTF-16BE, anything else code page 936, whatever the system's own code page (the
// texts are written in it). The mark itself is not part of the text.
// Invalid bytes become U+FFFD; nothing here fails.
QString decodeResourceText(QByteArrayView bytes);

} // namespace tavrelin
