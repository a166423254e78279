// SPDX-License-Identifier: MIT
// The conversions behind decodeResourceText, one implementation per platform: ICU where it is
// (TextConverters.cpp), the system's own converter on Windows (TextConverters_win.cpp). Both
// give the same text for the same bytes; one table of cases checks both.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace tavrelin::detail {

// UTF-8 without a mark; empty when any sequence is invalid.
QString fromUtf8Strict(QByteArrayView bytes);
// UTF-16 without a mark; an unpaired surrogate or an odd last byte gives U+FFFD.
QString fromUtf16(QByteArrayView bytes, bool bigEndian);
// Code page 936 as Windows defines it (0x80 is U+20AC, 0xFF is U+F8F5). One U+FFFD for each
// lead byte without a valid trail byte; a byte that is no valid trail is read on its own.
QString fromCodePage936(QByteArrayView bytes);

} // namespace tavrelin::detail
