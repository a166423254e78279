// SPDX-License-Identifier: MIT
// The window on a scaled Windows display (run under Wine with the prefix at 120, 144 and 192
// dpi; TAVRELIN_EXPECTED_DPI says which): the client area is the 96-dpi layout times the
// factor, drawn at that resolution, every control inside its parent, every text inside its
// control, and the title bar's icons made from the icon's own larger images.
#include "Application.h"
#include "Look.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <qt_windows.h>

using namespace tavrelin;

class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clientAreaScaled();
    void controlsAndTextsInside_data();
    void controlsAndTextsInside();
    void titleBarIconsFromLargerImages();

private:
    int m_dpi = qEnvironmentVariableIntValue("TAVRELIN_EXPECTED_DPI");
    std::unique_ptr<TForm1> m_form;
};

void TestScaling::init()
{
    if (m_dpi == 0)
        m_dpi = 96;
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // The display's scale is the one asked for: otherwise everything below would prove nothing.
    QCOMPARE(qRound(m_form->devicePixelRatioF() * 96), m_dpi);
}

void TestScaling::cleanup()
{
    m_form.reset();
}

void TestScaling::clientAreaScaled()
{
    const qreal factor = m_dpi / 96.0;
    const QSize wanted(qRound(674 * factor), qRound(508 * factor));
    RECT client{};
    QVERIFY(GetClientRect(HWND(m_form->winId()), &client));
    QCOMPARE(QSize(client.right - client.left, client.bottom - client.top), wanted);
    // Drawn at the display's resolution, not drawn at 96 dpi and stretched by the system.
    QVERIFY(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()) != DPI_AWARENESS_UNAWARE);
    const QImage drawn = m_form->grab().toImage();
    QCOMPARE(drawn.size(), wanted);
}

void TestScaling::controlsAndTextsInside_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("categories") << 0;
    QTest::newRow("about") << 1;
}

void TestScaling::controlsAndTextsInside()
{
    QFETCH(int, page);
    m_form->PageControl1->setCurrentIndex(page);
    QCoreApplication::processEvents();
    int texts = 0;
    for (QWidget *w : m_form->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(m_form.get()))
            continue;
        const QString name = w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
                 qPrintable(QStringLiteral("%1 leaves its parent").arg(name)));
        const QFontMetrics metrics(w->font());
        QRect room;
        QString text;
        int flags = Qt::TextShowMnemonic;
        if (auto *label = qobject_cast<QLabel *>(w); label && !Qt::mightBeRichText(label->text())) {
            room = label->contentsRect();
            text = label->text();
            flags |= int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            room = button->rect().adjusted(2, 2, -2, -2); // inside the frame
            text = button->text();
            flags |= Qt::AlignCenter;
        }
        if (text.isEmpty())
            continue;
        const QRect needed = metrics.boundingRect(room, flags, text);
        QVERIFY2(room.contains(needed),
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                                .arg(name, text).arg(needed.width()).arg(needed.height())
                                .arg(room.width()).arg(room.height())));
        ++texts;
    }
    QVERIFY(texts >= 3);
    const QTabBar *tabs = m_form->PageControl1->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY(tabs->rect().contains(tabs->tabRect(i)));
    if (page == 0) {
        QListWidget *list = m_form->ListBox1;
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->count(); ++row) {
            const QRect box = list->visualItemRect(list->item(row));
            QVERIFY(list->viewport()->rect().contains(box));
            QVERIFY(metrics.horizontalAdvance(list->item(row)->text()) + 4 <= box.width());
        }
    }
}

namespace {

// How far two images of one size are apart: the sum of their channels' differences.
qint64 distance(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum;
}

} // namespace

void TestScaling::titleBarIconsFromLargerImages()
{
    const struct
    {
        WPARAM which;
        int metric, at96;
    } icons[] = { { ICON_SMALL, SM_CXSMICON, 16 }, { ICON_BIG, SM_CXICON, 32 } };
    for (const auto &icon : icons) {
        const auto handle = HICON(SendMessageW(HWND(m_form->winId()), WM_GETICON, icon.which, 0));
        QVERIFY(handle);
        const QImage shown = QImage::fromHICON(handle);
        const int side = qRound(icon.at96 * m_dpi / 96.0);
        QCOMPARE(GetSystemMetrics(icon.metric), side);
        QCOMPARE(shown.size(), QSize(side, side));
        if (side == icon.at96)
            continue;
        // Made from the next larger image of the icon, not the 96-dpi one enlarged.
        const auto image = [](int size) { return windowIcon().pixmap(QSize(size, size), 1.0).toImage(); };
        const int larger = side <= 32 ? 32 : side <= 48 ? 48 : 64;
        const QImage fromLarger = image(larger).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage enlarged = image(icon.at96).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(distance(shown, fromLarger) < distance(shown, enlarged),
                 qPrintable(QStringLiteral("%1 px icon: %2 from the %3 px image, %4 from the %5 px one")
                                .arg(side).arg(distance(shown, fromLarger)).arg(larger)
                                .arg(distance(shown, enlarged)).arg(icon.at96)));
    }
}

int main(int argc, char **argv)
{
    Application application(argc, argv);
    application.setTitle(QStringLiteral("Tavrelin"));
    application.setWindowIcon(windowIcon()); // as the program does
    TestScaling test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
