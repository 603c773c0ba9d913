// SPDX-License-Identifier: MIT
// Facts of the skin as the window shows it, read from a picture of the whole
// window at named pixels.
#include <QImage>

#include <cstdlib>

#include "focus_ring_testing.h"
#include "main_window_testing.h"
#include "skin_picture.h"

namespace {

// The artwork is drawn by hand-tuned gradients; a shade may differ by this
// much per channel from the designed colour.
constexpr int channelTolerance = 6;

bool closeTo(QColor actual, QColor expected)
{
    return std::abs(actual.red() - expected.red()) <= channelTolerance &&
        std::abs(actual.green() - expected.green()) <= channelTolerance &&
        std::abs(actual.blue() - expected.blue()) <= channelTolerance;
}

}  // namespace

class TestMainWindowSkin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void focusRingAroundTheFocusedField();
    void shownColours_data();
    void shownColours();
    void buttonCornersShowTheTitleStrip_data();
    void buttonCornersShowTheTitleStrip();

private:
    QImage shot_;
    QImage titleStrip_;
};

void TestMainWindowSkin::initTestCase()
{
    if (skinPicture(QStringLiteral("title.bmp")).isNull())
        QSKIP("the skin pictures are not in the resources");
    auto window = shownMainWindow();
    shot_ = window->grab().toImage();
    titleStrip_ = window->imgTop->picture().toImage();
    QCOMPARE(shot_.size(), QSize(292, 120));
}

void TestMainWindowSkin::shownColours_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");

    const QColor navy(0x00, 0x33, 0x66);
    QTest::newRow("frame left, title strip") << QPoint(0, 10) << navy;
    QTest::newRow("frame left, banner") << QPoint(0, 45) << navy;
    QTest::newRow("frame left, panel") << QPoint(0, 100) << navy;
    QTest::newRow("frame right, title strip") << QPoint(291, 10) << navy;
    QTest::newRow("frame right, banner") << QPoint(291, 45) << navy;
    QTest::newRow("frame right, panel") << QPoint(291, 100) << navy;
    QTest::newRow("title strip top line") << QPoint(150, 0) << navy;
    QTest::newRow("title gradient, top") << QPoint(200, 1) << QColor(0x00, 0x99, 0xFF);
    QTest::newRow("title gradient, bottom") << QPoint(200, 20) << QColor(0xF2, 0xFA, 0xFF);
    QTest::newRow("title strip bottom line") << QPoint(150, 21) << navy;
    QTest::newRow("title strip light line") << QPoint(150, 22) << QColor(0xC6, 0xE8, 0xFF);
    QTest::newRow("panel gradient, top") << QPoint(145, 69) << QColor(0x59, 0xBD, 0xFF);
    QTest::newRow("panel gradient, bottom") << QPoint(145, 118) << QColor(0x00, 0x99, 0xFF);
    QTest::newRow("panel bottom line") << QPoint(145, 119) << navy;
    QTest::newRow("crown field is white") << QPoint(110, 97) << QColor(Qt::white);
}

void TestMainWindowSkin::shownColours()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QColor shown = shot_.pixelColor(pixel);
    QVERIFY2(closeTo(shown, colour), qPrintable(shown.name() + " instead of " + colour.name()));
}

void TestMainWindowSkin::buttonCornersShowTheTitleStrip_data()
{
    QTest::addColumn<QPoint>("pixel");  // a corner of a 16 x 16 button, in the window
    QTest::addColumn<QPoint>("inward");  // towards the button's middle

    QTest::newRow("close, top left") << QPoint(272, 3) << QPoint(1, 1);
    QTest::newRow("close, bottom right") << QPoint(287, 18) << QPoint(-1, -1);
    QTest::newRow("options, top right") << QPoint(233, 3) << QPoint(-1, 1);
    QTest::newRow("options, bottom left") << QPoint(218, 18) << QPoint(1, -1);
}

void TestMainWindowSkin::buttonCornersShowTheTitleStrip()
{
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, inward);
    const QPoint inTitleStrip = pixel + QPoint(1, 1);  // imgTop lies at (-1, -1)
    QCOMPARE(shot_.pixelColor(pixel), titleStrip_.pixelColor(inTitleStrip));
    QVERIFY(shot_.pixelColor(pixel) != QColor(Qt::black));
    // One pixel inside the corner the button itself shows.
    QVERIFY(shot_.pixelColor(pixel + inward) != titleStrip_.pixelColor(inTitleStrip + inward));
}

// The focused field's white box is lined by the ring, sharp and exact; the
// other box is not, and the ring moves with the focus.
void TestMainWindowSkin::focusRingAroundTheFocusedField()
{
    auto window = shownMainWindow();
    checkRingFollowsFocus(
        *window, [&window] { return window->grab().toImage(); }, 1);
}

QTEST_MAIN(TestMainWindowSkin)
#include "test_main_window_skin.moc"
