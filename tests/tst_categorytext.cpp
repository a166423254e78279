// SPDX-License-Identifier: MIT
// The category texts as embedded, their lookup by name, and the bytes-to-text rules.
#include "CategoryText.h"
#include "ResourceLookup.h"
#include "TextDecoding.h"
#include "expected_category_texts.h"

#include <QTest>

#include <climits>

using namespace tavrelin;

namespace {

// Every line break in the expected texts is CR LF, both in the stored bytes and in what the text
// area shows.
const QString CRLF = QStringLiteral("\r\n");

// Rebuilds what loadCategoryText must return: the heading, the column-title line, then one line
// per shortcut. Every line ends in CR LF, the last one too, even though the stored bytes end
// without a break.
QString expectedDisplayText(const expected::Category &category)
{
    // The column-title line is the same in every category, so it is written once here rather than
    // kept in the table.
    QString text = QString::fromUtf16(category.heading) + CRLF + QStringLiteral("快捷键\t作用") + CRLF;
    for (const expected::Shortcut &s : category.shortcuts)
        text += QString::fromUtf16(s.keys) + QString::fromUtf16(s.separator) + QString::fromUtf16(s.effect) + CRLF;
    return text;
}

} // namespace

class TestCategoryText : public QObject
{
    Q_OBJECT

private slots:
    void shippedTexts_data();
    void shippedTexts();
    void lookupByName_data();
    void lookupByName();
    void missingCategory_data();
    void missingCategory();
    void decoding_data();
    void decoding();
    void displayText_data();
    void displayText();
};

void TestCategoryText::shippedTexts_data()
{
    QTest::addColumn<int>("index");
    // Eight rows, indexed 0 to 7, in the same order as expected::categories().
    for (int i = 0; i < 8; ++i)
        QTest::addRow("category %d", i) << i;
}

void TestCategoryText::shippedTexts()
{
    QFETCH(int, index);
    const expected::Category &category = expected::categories().at(index);

    // The stored bytes: code page 936, no mark, CR LF between lines only, TAB the only other
    // control character, no marker.
    const std::optional<QByteArray> bytes = findResource(categoryResourceName(index));
    QVERIFY(bytes);
    // No byte-order mark is allowed. With one, decodeResourceText stops reading code page 936 and
    // decodes as the mark says, as the decoding rows show.
    QVERIFY(!bytes->startsWith("\xEF\xBB\xBF") && !bytes->startsWith("\xFF\xFE") && !bytes->startsWith("\xFE\xFF"));
    // Breaks separate lines and never end the text. This keeps the count below exact: n breaks
    // mean n+1 lines.
    QVERIFY(!bytes->endsWith('\n') && !bytes->endsWith('\r'));
    QVERIFY(!bytes->contains("<br>"));
    // Each CR must be followed by LF and each LF preceded by CR; any other byte below 0x20 except
    // TAB fails. The uchar cast is needed because char may be signed, which would make the high
    // code-page-936 bytes negative and so wrongly count them as control characters.
    for (qsizetype i = 0; i < bytes->size(); ++i) {
        const char c = bytes->at(i);
        if (c == '\r')
            QVERIFY2(i + 1 < bytes->size() && bytes->at(i + 1) == '\n', "lone CR");
        else if (c == '\n')
            QVERIFY2(i > 0 && bytes->at(i - 1) == '\r', "lone LF");
        else
            QVERIFY2(c == '\t' || uchar(c) >= 0x20, "control character");
    }
    // Worked number: category 0 has 21 shortcuts, so it has 23 lines and must contain 22 CR LF
    // pairs.
    QCOMPARE(bytes->count("\r\n") + 1, qsizetype(category.shortcuts.size() + 2));

    // What the text area shows: every line as written, each followed by CR LF.
    QCOMPARE(loadCategoryText(index), expectedDisplayText(category));
}

void TestCategoryText::lookupByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expectedIndex"); // -1: nothing found

    // Names match without regard to case: all three spellings of Resource_n find the category at
    // index n-1.
    for (int n = 1; n <= 8; ++n) {
        QTest::addRow("Resource_%d", n) << QStringLiteral("Resource_%1").arg(n) << n - 1;
        QTest::addRow("RESOURCE_%d", n) << QStringLiteral("RESOURCE_%1").arg(n) << n - 1;
        QTest::addRow("resource_%d", n) << QStringLiteral("resource_%1").arg(n) << n - 1;
    }
    QTest::newRow("mixed case") << "rEsOuRcE_5" << 4;
    // Only the bare names Resource_1 to Resource_8 are found. Numbers outside 1 to 8, a leading
    // zero, an extension, a relative or resource path, and the folder name all give nothing.
    QTest::newRow("number 0") << "Resource_0" << -1;
    QTest::newRow("number 9") << "Resource_9" << -1;
    QTest::newRow("number 10") << "Resource_10" << -1;
    QTest::newRow("leading zero") << "Resource_01" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("file name") << "Resource_1.txt" << -1;
    QTest::newRow("path") << "../content/RESOURCE_1" << -1;
    QTest::newRow("absolute path") << ":/content/RESOURCE_1" << -1;
    QTest::newRow("folder") << "content" << -1;
}

void TestCategoryText::lookupByName()
{
    QFETCH(QString, name);
    QFETCH(int, expectedIndex);

    const std::optional<QByteArray> found = findResource(name);
    // A negative expected index marks a row that must find nothing, so there is no heading to
    // check.
    if (expectedIndex < 0) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    const QString expectedHeading = QString::fromUtf16(expected::categories().at(expectedIndex).heading);
    // Only the first line is checked here; the full text is compared in shippedTexts.
    QVERIFY(decodeResourceText(*found).startsWith(expectedHeading + CRLF));
}

void TestCategoryText::missingCategory_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");
    // The message names the resource by index + 1, so -1 reports Resource_0 and 8 reports
    // Resource_9.
    QTest::newRow("no selection") << -1 << "Resource Resource_0 not found";
    QTest::newRow("one past the end") << 8 << "Resource Resource_9 not found";
    // INT_MAX shows as 2147483648, so the number in the name must be worked out in a type wider
    // than int rather than wrapping around. INT_MIN gives -2147483647.
    QTest::newRow("largest index") << INT_MAX << "Resource Resource_2147483648 not found";
    QTest::newRow("smallest index") << INT_MIN << "Resource Resource_-2147483647 not found";
}

void TestCategoryText::missingCategory()
{
    QFETCH(int, index);
    QFETCH(QString, message);
    // The call must throw ResourceNotFound rather than return an empty text. Any other exception
    // type escapes the catch and fails the test.
    try {
        loadCategoryText(index);
        QFAIL("no exception");
    } catch (const ResourceNotFound &e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

void TestCategoryText::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString fffd(QChar(0xFFFD));
    // Without a mark, bytes are read as code page 936. Single bytes outside the two-byte ranges,
    // 0x80 and 0xFF, each map to one character rather than to the replacement character.
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("code page 936") << QByteArray("\xD6\xD0\xCE\xC4 A") << u"中文 A"_qs;
    QTest::newRow("0x80 is the euro sign") << QByteArray("\x80") << u"\u20AC"_qs;
    QTest::newRow("0xFF alone") << QByteArray("\xFF") << u"\uF8F5"_qs;
    // A lead byte without a valid trail becomes one replacement character, and the byte after it
    // is decoded on its own, so 0x7F survives.
    QTest::newRow("lone lead byte at the end") << QByteArray("A\x81") << "A" + fffd;
    QTest::newRow("lead byte before an invalid trail") << QByteArray("\x81\x7F") << fffd + "\x7F";
    // Four-byte sequences are not joined: each lead byte gives a replacement character and each
    // digit stays as it is.
    QTest::newRow("four-byte GB18030 sequence") << QByteArray("\x81\x30\x81\x30") << fffd + "0" + fffd + "0";
    // Decoding keeps NUL; only displayTextFromBytes cuts the text there.
    QTest::newRow("NUL survives decoding") << QByteArray("A\0B", 3) << QString(u"A\0B"_qs);
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF"
                                              "a\xE4\xB8\xAD")
                                << u"a中"_qs;
    QTest::newRow("UTF-8 mark only") << QByteArray("\xEF\xBB\xBF") << QString();
    // After a UTF-8 mark the rest must be strictly valid. An invalid byte, a cut-off sequence, an
    // encoded surrogate or an overlong form empties the whole result rather than replacing the bad
    // part.
    QTest::newRow("UTF-8 invalid byte") << QByteArray("\xEF\xBB\xBF"
                                                      "ab\xC3\x28")
                                        << QString();
    QTest::newRow("UTF-8 truncated at the end") << QByteArray("\xEF\xBB\xBF"
                                                              "ab\xE4\xB8")
                                                << QString();
    QTest::newRow("UTF-8 encoded surrogate") << QByteArray("\xEF\xBB\xBF"
                                                           "\xED\xA0\x80")
                                             << QString();
    QTest::newRow("UTF-8 overlong") << QByteArray("\xEF\xBB\xBF"
                                                  "\xC0\xAF")
                                    << QString();
    // Only the full three-byte mark counts; two of its bytes alone decode as an ordinary
    // code-page-936 pair.
    QTest::newRow("UTF-8 mark cut short") << QByteArray("\xEF\xBB") << u"\u9518"_qs;
    QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE"
                                            "A\0\x2D\x4E",
                                            6)
                              << u"A中"_qs;
    QTest::newRow("UTF-16LE mark only") << QByteArray("\xFF\xFE") << QString();
    // UTF-16 is more lenient than UTF-8: a trailing odd byte or a lone surrogate becomes one
    // replacement character and the rest is kept.
    QTest::newRow("UTF-16LE odd byte") << QByteArray("\xFF\xFE"
                                                     "A\0B",
                                                     5)
                                       << "A" + fffd;
    QTest::newRow("UTF-16LE lone surrogate") << QByteArray("\xFF\xFE\x00\xD8"
                                                           "A\0",
                                                           6)
                                             << fffd + "A";
    // A surrogate pair decodes to a single code point beyond the Basic Multilingual Plane.
    QTest::newRow("UTF-16LE pair") << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6) << u"\U0001F600"_qs;
    // Also a valid code-page-936 text: the mark decides.
    QTest::newRow("UTF-16LE over code page") << QByteArray("\xFF\xFE\xD6\xD0", 4) << u"\uD0D6"_qs;
    QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF\0A\x4E\x2D", 6) << u"A中"_qs;
}

void TestCategoryText::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeResourceText(bytes), text);
}

void TestCategoryText::displayText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << QString();
    // Every line of the display text ends in CR LF, the last one included, while an empty input
    // stays empty.
    QTest::newRow("one line") << QByteArray("a") << "a\r\n";
    QTest::newRow("CR LF between") << QByteArray("a\r\nb") << "a\r\nb\r\n";
    QTest::newRow("CR LF at the end") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n";
    // A lone CR and a lone LF each become CR LF. CR followed by LF is one break, but LF followed
    // by CR is two, because only CR then LF pairs up.
    QTest::newRow("lone CR") << QByteArray("a\rb") << "a\r\nb\r\n";
    QTest::newRow("lone LF") << QByteArray("a\nb") << "a\r\nb\r\n";
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << "a\r\n\r\nb\r\n";
    QTest::newRow("break only") << QByteArray("\r\n") << "\r\n";
    QTest::newRow("LF CR only") << QByteArray("\n\r") << "\r\n\r\n";
    // A break at the very end does not add a line: "a", CR LF, CR LF has an empty last line, and
    // that line gets only its own CR LF.
    QTest::newRow("empty last line") << QByteArray("a\r\n\r\n") << "a\r\n\r\n";
    // The text ends at the first NUL, and everything after it is dropped, breaks included.
    QTest::newRow("NUL ends the text") << QByteArray("a\0b\nc", 5) << "a\r\n";
    QTest::newRow("NUL first") << QByteArray("\0abc", 4) << QString();
    // Only the lower-case "<br>" counts as a break of its own, so a marker just before a real
    // break gives two breaks, and a marker alone gives two lines.
    QTest::newRow("marker") << QByteArray("a<br>b") << "a\r\nb\r\n";
    QTest::newRow("marker only") << QByteArray("<br>") << "\r\n\r\n";
    QTest::newRow("marker at the end") << QByteArray("a<br>") << "a\r\n\r\n";
    QTest::newRow("marker before a break") << QByteArray("a<br>\r\nb") << "a\r\n\r\nb\r\n";
    QTest::newRow("markers in a row") << QByteArray("<br><br>") << "\r\n\r\n\r\n";
    QTest::newRow("other spellings kept") << QByteArray("<BR>x<br/>y<br >") << "<BR>x<br/>y<br >\r\n";
    // Markers are replaced in a single left-to-right pass: taking out the inner "<br>" does not
    // create a new one from the characters around it.
    QTest::newRow("no rescan") << QByteArray("<<br>br>") << "<\r\nbr>\r\n";
    QTest::newRow("marker across a break") << QByteArray("<b\nr>") << "<b\r\nr>\r\n";
    QTest::newRow("marker cut short") << QByteArray("x<br") << "x<br\r\n";
    // Breaks and markers are handled after decoding, so they work the same way in UTF-16 text.
    QTest::newRow("UTF-16 text") << QByteArray("\xFF\xFE"
                                               "a\0\r\0\n\0b\0<\0b\0r\0>\0",
                                               18)
                                 << "a\r\nb\r\n\r\n";
}

void TestCategoryText::displayText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(displayTextFromBytes(bytes), text);
}

// Runs without a GUI application: nothing here creates a widget.
QTEST_GUILESS_MAIN(TestCategoryText)
#include "tst_categorytext.moc"
