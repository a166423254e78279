// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <stdexcept>

namespace tavrelin {

// The program holds no resource of the requested name. what() is the UTF-8 message
// "Resource <name> not found".
class ResourceNotFound : public std::runtime_error
{
public:
    explicit ResourceNotFound(const QString &resourceName);
};

// The categories the list offers, Resource_1 to Resource_8.
inline constexpr int categoryCount = 8;

// "Resource_" followed by index + 1: index 0 is Resource_1, -1 (no selection) is Resource_0.
QString categoryResourceName(int categoryIndex);

// Text as the text area shows it: lines end at CR LF, lone CR or lone LF (LF CR is two breaks),
// the first NUL ends the text, every line gets a CR LF, the last one too, and each "<br>" becomes
// a CR LF.
QString toDisplayText(QStringView text);

// The bytes-to-text pipeline on its own: decoding, then toDisplayText.
QString displayTextFromBytes(QByteArrayView bytes);

// The text that category `categoryIndex` shows. Reads the resource afresh on every call.
// Throws ResourceNotFound when the program has no text for that index.
QString loadCategoryText(int categoryIndex);

// The same text as a plain-text editor holds it, each line break a single LF: what the text
// area's contents are compared with.
QString loadCategoryEditorText(int categoryIndex);

} // namespace tavrelin
