// SPDX-License-Identifier: MIT
#include "TextConverters.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tavrelin::detail {

namespace {

struct ConverterCloser
{
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(const char *name, bool strict)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Cannot open the text converter ") + name);
    if (strict) {
        ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("Cannot set up the text converter ") + name);
    }
    return converter;
}

// Converters are costly to open and not shareable between threads: one set per thread, opened
// on first use. ucnv_toUChars resets a converter before each conversion.
struct Converters
{
    Converter utf8, utf16le, utf16be, cp936;
};

UConverter *converter(Converter Converters::*which, const char *name, bool strict = false)
{
    thread_local Converters converters;
    Converter &slot = converters.*which;
    if (!slot)
        slot = openConverter(name, strict);
    return slot.get();
}

// Empty result when the converter stops on an invalid sequence (strict converters only).
QString convert(UConverter *conv, QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    // No converter used here yields more than two UTF-16 units per input byte.
    QString out(bytes.size() * 2 + 1, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(conv, reinterpret_cast<UChar *>(out.data()), int32_t(out.size()), bytes.data(),
                                         int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        return {};
    out.truncate(length);
    return out;
}

} // namespace

QString fromUtf8Strict(QByteArrayView bytes)
{
    return convert(converter(&Converters::utf8, "UTF-8", /*strict=*/true), bytes);
}

QString fromUtf16(QByteArrayView bytes, bool bigEndian)
{
    return bigEndian ? convert(converter(&Converters::utf16be, "UTF-16BE"), bytes)
                     : convert(converter(&Converters::utf16le, "UTF-16LE"), bytes);
}

QString fromCodePage936(QByteArrayView bytes)
{
    return convert(converter(&Converters::cp936, "windows-936"), bytes);
}

} // namespace tavrelin::detail
