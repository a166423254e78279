// SPDX-License-Identifier: MIT
// The input-method switching rules, against made-up sets of installed layouts.
#include "InputMethodSwitcher.h"

#include <QtTest>

using namespace tavrelin;

namespace {

// The method name handed to the switcher. Rows build layouts from it so the switcher can find the
// named method by comparing names.
const QString baidu = QStringLiteral("中文(简体) - 百度输入法");
// The handles only need to be distinct. The rows compare them, in order, against what activate()
// received.
constexpr quintptr english = 0x04090409, pinyin = 0xE0200804, baiduHandle = 0xE0210804;

// Records what the rules ask for, and keeps the active layout as the system would.
class RecordingLayouts final : public KeyboardLayouts
{
public:
    // Starts with a fixed installed list and a given active handle. Only activate() changes which
    // handle is active afterwards.
    RecordingLayouts(QList<KeyboardLayout> layouts, quintptr active) : m_layouts(std::move(layouts)), m_active(active)
    {
    }
    QList<KeyboardLayout> installed() const override { return m_layouts; }
    quintptr active() const override { return m_active; }
    // Every request is appended, even one for the handle that is already active. The "another
    // method only" row expects english twice for that reason. Setting m_active lets the switcher's
    // later active() calls see the switch.
    void activate(quintptr handle) override
    {
        activations.append(handle);
        m_active = handle;
    }

    // The whole sequence is compared in switching(). An empty list means the switcher never asked
    // for a change.
    QList<quintptr> activations;

private:
    QList<KeyboardLayout> m_layouts;
    quintptr m_active;
};

} // namespace

class TestInputMethod : public QObject
{
    Q_OBJECT

private slots:
    void switching_data();
    void switching();
};

void TestInputMethod::switching_data()
{
    QTest::addColumn<QList<KeyboardLayout>>("installed");
    QTest::addColumn<quintptr>("startLayout");
    QTest::addColumn<QString>("events"); // i = focus in, o = focus out
    QTest::addColumn<QList<quintptr>>("activations");

    const KeyboardLayout us{ english, QString(), false };
    const KeyboardLayout ms{ pinyin, QStringLiteral("中文(简体) - 微软拼音"), true };
    const KeyboardLayout named{ baiduHandle, baidu, true };
    const KeyboardLayout namedOtherCase{ baiduHandle, QStringLiteral("中文(简体) - 百度输入法").toUpper(), true };
    // A plain layout that happens to carry the name is no input method.
    const KeyboardLayout namedPlain{ baiduHandle, baidu, false };

    // Each row gives the installed layouts, the start layout, the focus events in order and the
    // exact handles activate() must receive.
    QTest::newRow("named method installed: on in, back out")
        << QList{ us, ms, named } << english << "io" << QList<quintptr>{ baiduHandle, english };
    QTest::newRow("names compare without case")
        << QList{ us, namedOtherCase } << english << "i" << QList<quintptr>{ baiduHandle };
    QTest::newRow("another method only: the start layout")
        << QList{ us, ms } << english << "io" << QList<quintptr>{ english, english };
    QTest::newRow("another method, started in it: back to it")
        << QList{ us, ms } << pinyin << "i" << QList<quintptr>{ pinyin };
    // A second focus in with nothing installed asks for nothing, and the one focus out goes back
    // to english.
    QTest::newRow("no method installed: nothing on focus in")
        << QList{ us } << english << "iio" << QList<quintptr>{ english };
    QTest::newRow("a plain layout by that name is not the method")
        << QList{ us, namedPlain } << english << "i" << QList<quintptr>{};
    // Starting in the named method means no row event ever triggers a request.
    QTest::newRow("started in the named method: nothing ever")
        << QList{ us, ms, named } << baiduHandle << "ioio" << QList<quintptr>{};
    QTest::newRow("focus moving between two controls")
        << QList{ us, named } << english << "ioi" << QList<quintptr>{ baiduHandle, english, baiduHandle };
}

void TestInputMethod::switching()
{
    QFETCH(QList<KeyboardLayout>, installed);
    QFETCH(quintptr, startLayout);
    QFETCH(QString, events);
    QFETCH(QList<quintptr>, activations);

    RecordingLayouts layouts(installed, startLayout);
    // The recorder is declared before the switcher, so it is destroyed after it.
    InputMethodSwitcher switcher(layouts, baidu);
    // Any character other than 'i' counts as a focus out. One switcher sees every event, so state
    // carries from one to the next: "ioi" yields baiduHandle, english, baiduHandle.
    for (const QChar event : events)
        event == u'i' ? switcher.focusIn() : switcher.focusOut();
    QCOMPARE(layouts.activations, activations);
}

QTEST_GUILESS_MAIN(TestInputMethod)
#include "tst_inputmethod.moc"
