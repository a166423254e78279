// SPDX-License-Identifier: MIT
// The high-contrast look, through the seam that asks the system whether it wants one: the same
// boxes as the program's own look, only the system's colours, focus still plain, and a switch
// made while the program runs followed both ways.
#include "Application.h"
#include "HighContrast.h"
#include "StyleRegistry.h"
#include "Unit1.h"
#include "focus_ring.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <set>

using namespace tavrelin;

// Windows' two High Contrast schemes, as its system colours give them.
struct Scheme
{
    // Colours in the form 0xRRGGBB with no alpha, to match pixels masked with 0xffffff. grayText
    // is used only for the disabled palette group.
    QRgb window, windowText, highlight, highlightText, button, buttonText, grayText;
};
// Lets a Scheme go into a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Scheme)

namespace {

// The program's own look, applied in every test. Its sheet and window colour supply the colours
// that must vanish under high contrast.
const QString styleName = QStringLiteral("Tavrelin Light");

const Scheme highContrastWhite{ 0xffffff, 0x000000, 0x37006e, 0xffffff, 0xffffff, 0x000000, 0x600000 };
const Scheme highContrastBlack{ 0x000000, 0xffffff, 0x1aebff, 0x000000, 0x000000, 0xffffff, 0x3ff23f };

// The palette Qt makes of such a scheme on Windows.
QPalette palette(const Scheme &scheme)
{
    // Active and Inactive get the same colours. Disabled differs only in its text roles, which
    // take grayText. The frame roles Light through Shadow all take the text colour.
    QPalette p;
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text(disabled ? scheme.grayText : scheme.windowText);
        p.setColor(group, QPalette::Window, QColor(scheme.window));
        p.setColor(group, QPalette::Base, QColor(scheme.window));
        p.setColor(group, QPalette::AlternateBase, QColor(scheme.window));
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, QColor(scheme.button));
        p.setColor(group, QPalette::ButtonText, disabled ? text : QColor(scheme.buttonText));
        p.setColor(group, QPalette::Highlight, QColor(scheme.highlight));
        p.setColor(group, QPalette::HighlightedText, QColor(scheme.highlightText));
        for (const auto role : { QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow })
            p.setColor(group, role, QColor(scheme.windowText));
    }
    return p;
}

// Every widget's box and the boxes inside the tab bar and the list, in window coordinates.
QMap<QString, QRect> boxes(TForm1 &form)
{
    // Keys join the class name, object name and position in findChildren, so unnamed widgets of
    // the same class still get separate keys. Keys only match between the two looks if both forms
    // list their children in the same order.
    QMap<QString, QRect> result;
    const QList<QWidget *> widgets = form.findChildren<QWidget *>();
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QWidget *w = widgets[i];
        // Hidden widgets, such as those on the page not shown, are left out, so only what the
        // current page puts on screen is compared.
        if (w->isVisibleTo(&form))
            result.insert(QStringLiteral("%1 %2 #%3").arg(QLatin1String(w->metaObject()->className()), w->objectName()).arg(i),
                          QRect(w->mapTo(&form, QPoint()), w->size()));
    }
    // Tabs and list rows have no widget of their own, so their boxes are added separately under
    // their own keys.
    const QTabBar *tabs = form.PageControl1->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        result.insert(QStringLiteral("tab %1").arg(i), tabs->tabRect(i));
    for (int row = 0; row < form.ListBox1->count(); ++row)
        result.insert(QStringLiteral("row %1").arg(row), form.ListBox1->visualItemRect(form.ListBox1->item(row)));
    return result;
}

// A point of the window that no control covers.
QPoint bareWindowPoint(TForm1 &form)
{
    // Searches row by row from the vertical middle downward for the first point with no child
    // widget under it; (-1, -1) means none was found, which onlyTheSystemsColours rejects.
    for (int y = form.height() / 2; y < form.height(); ++y) {
        for (int x = 0; x < form.width(); ++x) {
            if (!form.childAt(x, y))
                return { x, y };
        }
    }
    return { -1, -1 };
}

// Undoes the style sheet and palette set at application level, so no look carries over into the
// next test.
void clearLook()
{
    qApp->setStyleSheet(QString());
    QApplication::setPalette(QPalette());
}

} // namespace

class TestHighContrast : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void sameBoxesAsTheOwnLook_data();
    void sameBoxesAsTheOwnLook();
    void onlyTheSystemsColours_data();
    void onlyTheSystemsColours();
    void focusStaysPlain_data();
    void focusStaysPlain();
    void followsASwitchWhileRunning();
};

// Qt runs this after each test function and each data row, so every row starts from the default
// look.
void TestHighContrast::cleanup()
{
    clearLook();
}

void TestHighContrast::sameBoxesAsTheOwnLook_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("categories") << 0;
    QTest::newRow("about") << 1;
}

void TestHighContrast::sameBoxesAsTheOwnLook()
{
    QFETCH(int, page);
    QMap<QString, QRect> seen[2];
    // Each pass builds its own LookKeeper and form, and the seam answers with that pass's value.
    // seen[false] holds the program's own look and seen[true] the high-contrast one.
    for (const bool high : { false, true }) {
        LookKeeper look(StyleRegistry::embedded(), styleName, [high] { return high; });
        QVERIFY(look.apply(false));
        QCOMPARE(look.highContrast(), high);
        TForm1 form;
        form.PageControl1->setCurrentIndex(page);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        seen[high] = boxes(form);
    }
    // More than ten boxes, so a nearly empty map cannot pass. Every box of the own look must be
    // the same under high contrast, and equal sizes then rule out extra boxes.
    QVERIFY(seen[0].size() > 10);
    for (auto it = seen[0].cbegin(); it != seen[0].cend(); ++it)
        QVERIFY2(seen[1].value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(seen[1].size(), seen[0].size());
}

void TestHighContrast::onlyTheSystemsColours_data()
{
    QTest::addColumn<Scheme>("scheme");
    QTest::newRow("black on white") << highContrastWhite;
    QTest::newRow("white on black") << highContrastBlack;
}

void TestHighContrast::onlyTheSystemsColours()
{
    QFETCH(Scheme, scheme);
    // Under high contrast the look takes its colours from the application palette, and the samples
    // below are compared with this scheme.
    QApplication::setPalette(palette(scheme));
    LookKeeper look(StyleRegistry::embedded(), styleName, [] { return true; });
    QVERIFY(look.apply(false));
    TForm1 form;
    form.show();
    // The window must be active, not just exposed, for the click below to select a row.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QListWidget *list = form.ListBox1;
    const QRect row = list->visualItemRect(list->item(1));
    // Row 1 is selected so that the selection colour can be sampled.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(list->currentRow(), 1);

    const QImage shot = form.grab().toImage();
    // The grab is in device pixels, so logical points are scaled by this ratio; at 1.5, point (10,
    // 4) reads pixel (15, 6).
    const qreal ratio = shot.devicePixelRatio();
    const auto colourAt = [&](QWidget *w, QPoint p) {
        return shot.pixel(w->mapTo(&form, p) * ratio) & 0xffffff;
    };
    QWidget *const listArea = list->viewport();
    QWidget *const memoArea = form.Memo1->viewport();
    const QRect tab = form.PageControl1->tabBar()->tabRect(0);
    const QPoint bare = bareWindowPoint(form);
    QVERIFY(bare.x() >= 0);
    // Each point lies near an edge, away from text and focus frames, so it shows the fill colour.
    // The button frame is sampled at x = 0 and its face at x = 3.
    const struct
    {
        const char *what;
        QRgb seen, wanted;
    } samples[] = {
        { "window", colourAt(&form, bare), scheme.window },
        { "status bar", colourAt(form.StatusBar1, QPoint(form.StatusBar1->width() - 4, 6)), scheme.window },
        { "list", colourAt(listArea, QPoint(4, listArea->height() - 3)), scheme.window },
        { "selected row", colourAt(listArea, QPoint(row.right() - 3, row.center().y())), scheme.highlight },
        { "memo", colourAt(memoArea, QPoint(memoArea->width() - 6, memoArea->height() - 3)), scheme.window },
        { "button face", colourAt(form.Button2, QPoint(3, form.Button2->height() / 2)), scheme.button },
        { "button frame", colourAt(form.Button2, QPoint(0, form.Button2->height() / 2)), scheme.buttonText },
        { "selected tab", colourAt(form.PageControl1->tabBar(), QPoint(tab.left() + 4, tab.center().y())), scheme.highlight },
    };
    // Within a shade: the base style tints a selection's edge.
    const auto close = [](QRgb a, QRgb b) {
        // Worked number: the three channel differences added together may reach 24, so a channel
        // that is 24 off, with the other two exact, still passes.
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) <= 24;
    };
    for (const auto &sample : samples)
        QVERIFY2(close(sample.seen, sample.wanted),
                 qPrintable(QStringLiteral("%1: %2 instead of %3")
                                .arg(QLatin1String(sample.what), QColor(sample.seen).name(), QColor(sample.wanted).name())));

    // None of the program's own colours is left anywhere.
    const StyleRegistry registry = StyleRegistry::embedded();
    const StyleRegistry::Style *own = registry.find(styleName);
    QVERIFY(own);
    std::set<QRgb> ownColours;
    const QRegularExpression hex(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
    // Gathers every six-digit hex colour in the own sheet and window colour. The \b stops an
    // eight-digit value from matching, because a seventh hex digit leaves no word boundary.
    for (auto it = hex.globalMatch(own->sheet + QLatin1Char(' ') + own->windowColor); it.hasNext();)
        ownColours.insert(QColor::fromString(it.next().captured()).rgb() & 0xffffff);
    QVERIFY(ownColours.size() > 10);
    // Colours that the own look shares with the scheme may rightly appear, so they are removed.
    // grayText is not removed, because the form shows no disabled control's text.
    for (const QRgb c : { scheme.window, scheme.windowText, scheme.highlight, scheme.highlightText, scheme.button, scheme.buttonText })
        ownColours.erase(c);
    // Counts every remaining own colour across the whole grab, so one stray pixel anywhere fails
    // the test.
    int left = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            left += ownColours.count(shot.pixel(x, y) & 0xffffff) ? 1 : 0;
    QCOMPARE(left, 0);
}

void TestHighContrast::focusStaysPlain_data()
{
    QTest::addColumn<Scheme>("scheme");
    QTest::addColumn<QString>("name");
    // Two schemes times four controls gives eight rows.
    for (const auto &[scheme, schemeName] : { std::pair{ highContrastWhite, "black on white" }, std::pair{ highContrastBlack, "white on black" } }) {
        for (const char *name : { "Button2", "PageControl1", "ListBox1", "Memo1" })
            QTest::addRow("%s, %s", schemeName, name) << scheme << QString::fromLatin1(name);
    }
}

void TestHighContrast::focusStaysPlain()
{
    QFETCH(Scheme, scheme);
    QFETCH(QString, name);
    QApplication::setPalette(palette(scheme));
    LookKeeper look(StyleRegistry::embedded(), styleName, [] { return true; });
    QVERIFY(look.apply(false));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Button1 holds the focus first, so the control is grabbed once without focus and once with
    // it.
    const QString seen = focusShowsPlainly(&form, name, form.Button1);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
}

void TestHighContrast::followsASwitchWhileRunning()
{
    // Read before any look is applied: this is the window colour expected once high contrast gives
    // back the own look's window colour.
    const QColor systemWindow = QApplication::palette().color(QPalette::Window);
    const QColor ownWindow(0xf5, 0xf5, 0xf0);
    const StyleRegistry registry = StyleRegistry::embedded();
    const QString ownSheet = registry.find(styleName)->sheet;
    bool wanted = false;
    LookKeeper look(registry, styleName, [&wanted] { return wanted; });

    // Off: the program's own look, as the style alone gives it.
    QVERIFY(look.apply(false));
    QCOMPARE(qApp->styleSheet(), ownSheet);
    QCOMPARE(QApplication::palette().color(QPalette::Window), ownWindow);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto memoColour = [&form] {
        QWidget *area = form.Memo1->viewport();
        return area->grab().toImage().pixel(area->width() - 6, area->height() - 3) & 0xffffff;
    };
    // The memo's text area is white under the own look; the same point is sampled again after each
    // switch.
    QCOMPARE(memoColour(), QRgb(0xffffff));

    // Switched on. Windows keeps the colours a program set itself when the system's change, so
    // the window colour of the program's look has to be taken back by the look.
    wanted = true;
    // The look reacts to this event by asking the seam again, which now answers true.
    QEvent change(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(qApp, &change);
    QVERIFY(look.highContrast());
    QCOMPARE(qApp->styleSheet(), StyleRegistry::highContrastSheet());
    QCOMPARE(QApplication::palette().color(QPalette::Window), systemWindow);

    // New system colours while it is on: the controls take them.
    QApplication::setPalette(palette(highContrastBlack));
    // setPalette sends its own change event, so the memo follows each new scheme with no further
    // step.
    QCOMPARE(memoColour(), highContrastBlack.window);
    QApplication::setPalette(palette(highContrastWhite));
    QCOMPARE(memoColour(), highContrastWhite.window);

    // Switched off: the program's own look again.
    wanted = false;
    // Going back to the default palette sends the change that makes the look ask the seam again
    // and switch off.
    QApplication::setPalette(QPalette());
    QVERIFY(!look.highContrast());
    QCOMPARE(qApp->styleSheet(), ownSheet);
    QCOMPARE(QApplication::palette().color(QPalette::Window), ownWindow);
    QCOMPARE(memoColour(), QRgb(0xffffff));
}

int main(int argc, char **argv)
{
    // A hand-written main, because the application object must be the program's own Application
    // with its title set, not the plain one QTEST_MAIN would create.
    Application application(argc, argv);
    application.setTitle(QStringLiteral("Tavrelin"));
    TestHighContrast test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highcontrast.moc"
