// SPDX-License-Identifier: MIT
// Any bytes through decoding and display-text rules: never a crash, never a sanitizer report,
// and the text always keeps the shape the text area relies on.
#include "CategoryText.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = tavrelin::displayTextFromBytes(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));

    // Every line ends with CR LF, the last one too.
    check(text.isEmpty() || text.endsWith(u"\r\n"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        check(c != u'\0');                                                 // the first NUL ends the text
        if (c == u'\r')
            check(i + 1 < text.size() && text.at(i + 1) == u'\n');         // no lone CR
        if (c == u'\n')
            check(i > 0 && text.at(i - 1) == u'\r');                       // no lone LF
        if (c.isHighSurrogate())
            check(i + 1 < text.size() && text.at(i + 1).isLowSurrogate()); // no lone surrogate
        if (c.isLowSurrogate())
            check(i > 0 && text.at(i - 1).isHighSurrogate());
    }
    check(!text.contains(u"<br>")); // every marker became a break
    return 0;
}
