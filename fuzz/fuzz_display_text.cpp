// SPDX-License-Identifier: MIT
// Any bytes through decoding and display-text rules: never a crash, never a sanitizer report,
// and the text always keeps the shape the text area relies on. The first four bytes also pick a
// category index: the loader yields its text or fails with exactly the defined error.
#include "CategoryText.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        tavrelin::displayTextFromBytes(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));

    // Every line ends with CR LF, the last one too.
    check(text.isEmpty() || text.endsWith(u"\r\n"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        check(c != u'\0'); // the first NUL ends the text
        if (c == u'\r')
            check(i + 1 < text.size() && text.at(i + 1) == u'\n'); // no lone CR
        if (c == u'\n')
            check(i > 0 && text.at(i - 1) == u'\r'); // no lone LF
        if (c.isHighSurrogate())
            check(i + 1 < text.size() && text.at(i + 1).isLowSurrogate()); // no lone surrogate
        if (c.isLowSurrogate())
            check(i > 0 && text.at(i - 1).isHighSurrogate());
    }
    check(!text.contains(u"<br>")); // every marker became a break

    if (size >= sizeof(int32_t)) {
        int32_t index;
        std::memcpy(&index, data, sizeof index);
        try {
            const QString category = tavrelin::loadCategoryText(index);
            check(index >= 0 && index < 8 && category.endsWith(u"\r\n"));
        } catch (const tavrelin::ResourceNotFound &e) {
            check(index < 0 || index >= 8);
            check(QString::fromUtf8(e.what())
                  == QStringLiteral("Resource Resource_%1 not found").arg(qint64(index) + 1));
        }
    }
    return 0;
}
