// SPDX-License-Identifier: MIT
// The link addresses, and the three buttons handing them to the desktop's opener.
// Built twice: with the default hosts, and with other hosts set at build time
// (EXPECTED_*_HOST name the hosts each build must use).
#include "WebLinks.h"

#ifdef WITH_WINDOW
#include "Unit1.h"
#endif

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

using namespace tavrelin;

// Catches what the program hands to the desktop, in place of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    // Each URL the desktop services hand over is stored fully encoded, so it can be compared as
    // plain text with the expected addresses. Every click must add exactly one entry.
    void open(const QUrl &url) { opened.append(url.toString(QUrl::FullyEncoded)); }
};

class TestWebLinks : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data();
    void addresses();
#ifdef WITH_WINDOW
    void buttons_data();
    void buttons();
    void versionReadAtClickTime();
#endif
};

void TestWebLinks::addresses_data()
{
    QTest::addColumn<WebSite>("site");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("address");

    const QString maker = QStringLiteral(EXPECTED_MAKER_HOST);
    const QString zeltaro = QStringLiteral(EXPECTED_ZELTARO_HOST);
    const QString pellavin = QStringLiteral(EXPECTED_PELLAVIN_HOST);
    const QString version = QStringLiteral(EXPECTED_VERSION);
    QTest::newRow("update") << WebSite::Maker << version << "http://" + maker + "/?qq=velquor" + version;
    QTest::newRow("Zeltaro") << WebSite::Zeltaro << version << "http://" + zeltaro + "/?qq=velquor" + version;
    QTest::newRow("Pellavin") << WebSite::Pellavin << version << "http://" + pellavin + "/?qq=velquor" + version;
    QTest::newRow("other version") << WebSite::Maker << "2.5"
                                   << "http://" + maker + "/?qq=velquor2.5";
    QTest::newRow("empty version") << WebSite::Maker << ""
                                   << "http://" + maker + "/?qq=velquor";
}

void TestWebLinks::addresses()
{
    QFETCH(WebSite, site);
    QFETCH(QString, version);
    QFETCH(QString, address);
    QCOMPARE(linkAddress(site, u"velquor", version), address);
    // The base for a site must be a prefix of every full address built for it.
    QVERIFY(address.startsWith(linkBase(site)));
}

#ifdef WITH_WINDOW
void TestWebLinks::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("address");
    // Here the host and version macros join the other literals at compile time, so in the window
    // build they must expand to string literals.
    QTest::newRow("软件更新") << "Button2"
                              << "http://" EXPECTED_MAKER_HOST "/?qq=velquor" EXPECTED_VERSION;
    QTest::newRow("Zeltaro") << "Button3"
                             << "http://" EXPECTED_ZELTARO_HOST "/?qq=velquor" EXPECTED_VERSION;
    QTest::newRow("Pellavin") << "Button4"
                              << "http://" EXPECTED_PELLAVIN_HOST "/?qq=velquor" EXPECTED_VERSION;
}

void TestWebLinks::buttons()
{
    QFETCH(QString, button);
    QFETCH(QString, address);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    UrlCatcher catcher;
    // Registering the catcher for "http" sends opened links to its "open" slot instead of a
    // browser. It has to be in place before the first click.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");

    const QString memoBefore = form.Memo1->toPlainText();
    auto *clicked = form.findChild<QPushButton *>(button);
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(catcher.opened, QStringList{ address });
    // The second click must produce the same address again.
    QTest::mouseClick(clicked, Qt::LeftButton); // opened again, built afresh
    QCOMPARE(catcher.opened, (QStringList{ address, address }));

    // The window stays as it was.
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), QStringLiteral("Tavrelin" EXPECTED_VERSION));
    QCOMPARE(form.Memo1->toPlainText(), memoBefore);
    // A current row of -1 means nothing is selected, so clicking must not select a list entry.
    QCOMPARE(form.ListBox1->currentRow(), -1);
    // The handler is removed before the catcher goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

// The click slot is called directly, without showing the window, after the version field has been
// changed. The address must carry "9.9.1", the field's text at click time.
void TestWebLinks::versionReadAtClickTime()
{
    TForm1 form;
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    form.Edit_SoftVer->setText(QStringLiteral("9.9.1"));
    form.Button2Click(form.Button2);
    QCOMPARE(catcher.opened, QStringList{ QStringLiteral("http://" EXPECTED_MAKER_HOST "/?qq=velquor9.9.1") });
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}
#endif

// QTEST_MAIN creates the application object and runs every private slot as a test.
QTEST_MAIN(TestWebLinks)
#include "tst_weblinks.moc"
