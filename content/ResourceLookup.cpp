// SPDX-License-Identifier: MIT
#include "ResourceLookup.h"

#include <QResource>

namespace tavrelin {

namespace {

// Resource names are identifiers. Anything else (a slash, a dot) could walk the resource tree,
// so it finds nothing rather than something else.
bool isResourceName(QStringView name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> findResource(QStringView name)
{
    if (!isResourceName(name))
        return std::nullopt;

    // The texts are embedded under upper-case names (see content/CMakeLists.txt).
    const QResource resource(QStringLiteral(":/content/") + name.toString().toUpper());
    if (!resource.isValid() || resource.data() == nullptr) // folders have no data
        return std::nullopt;
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

} // namespace tavrelin
