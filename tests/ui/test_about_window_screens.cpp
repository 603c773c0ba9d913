// SPDX-License-Identifier: MIT
// With two screens, the about window follows the main window: shown from
// hidden while the main window is on the other screen, it appears there at
// the same place relative to the screen's corner, kept inside that screen.
#include <QScreen>

#include "about_window.h"
#include "main_window_testing.h"
#include "screen_placement.h"

namespace {

// Two screens side by side: "left" 1280 x 1024 at (0, 0) and "right"
// 1024 x 600 at (1280, 0).
constexpr QRect leftScreen(0, 0, 1280, 1024);
// Starts in the column after the left screen's last one, 1279, and is 424 rows shorter, so an
// offset that fits low on the left screen may have to be pulled up here.
constexpr QRect rightScreen(1280, 0, 1024, 600);

}  // namespace

// The two position tests call the placement functions directly with made-up rectangles, so their
// screens need not exist; the last two tests click in a real main window on the two configured
// screens.
class TestAboutWindowScreens : public QObject {
    Q_OBJECT

public:
    // Before the application exists: Qt's offscreen platform with two screens.
    static void initMain() { qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + BREVINA_TWO_SCREENS); }

private slots:
    void initTestCase();
    void positionOnOtherScreen_data();
    void positionOnOtherScreen();
    void positionInside_data();
    void positionInside();
    void followsMainWindowToItsScreen_data();
    void followsMainWindowToItsScreen();
    void staysWhileVisible();
};

void TestAboutWindowScreens::initTestCase()
{
    // Later rows hold coordinates for just these two screens in this order. QtTest runs no test
    // function after initTestCase fails, so a wrong setup shows here and not as odd positions.
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[0]->geometry(), leftScreen);
    QCOMPARE(screens[1]->geometry(), rightScreen);
}

void TestAboutWindowScreens::positionOnOtherScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("fromScreen");
    QTest::addColumn<QRect>("toScreen");
    QTest::addColumn<QPoint>("expected");

    const QRect fullHd(0, 0, 1920, 1080);
    const QRect fullHdRight(1920, 0, 1920, 1080);
    QTest::newRow("same offset where it fits")
        << QRect(100, 100, 400, 300) << fullHd << fullHdRight << QPoint(2020, 100);
    // QRect::right() is left + width - 1, so this frame ends on column 1520 + 400 - 1 = 1919,
    // still inside; a limit one column too strict would give 3439.
    QTest::newRow("right edge on the screen's last column stays")
        << QRect(1520, 0, 400, 300) << fullHd << fullHdRight << QPoint(3440, 0);
    // The offset alone gives (3720, 900), but the frame must end before x 2944 and y 768: 2944 -
    // 400 = 2544 and 768 - 300 = 468.
    QTest::newRow("pulled back from the right and the bottom")
        << QRect(1800, 900, 400, 300) << fullHd << QRect(1920, 0, 1024, 768) << QPoint(2544, 468);
    QTest::newRow("onto a screen left of the origin")
        << QRect(370, 247, 471, 360) << fullHd << QRect(-1280, -200, 1280, 1024) << QPoint(-910, 47);
    // The offset counts from the corner of fromScreen, 2000 - 1920 = 80, not from the desktop's
    // origin.
    QTest::newRow("offset kept from a screen right of the origin")
        << QRect(2000, 10, 100, 100) << fullHdRight << fullHd << QPoint(80, 10);
}

void TestAboutWindowScreens::positionOnOtherScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, fromScreen);
    QFETCH(QRect, toScreen);
    QFETCH(QPoint, expected);
    // The leading :: picks the free function; inside the class the bare name means this slot.
    QCOMPARE(::positionOnOtherScreen(frame, fromScreen, toScreen), expected);
}

void TestAboutWindowScreens::positionInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");

    const QRect xga(0, 0, 1024, 768);
    // clang-format off
    QTest::newRow("fits: stays") << QRect(482, 190, 292, 120) << xga << QPoint(482, 190);
    QTest::newRow("touching the last column and row: stays") << QRect(732, 648, 292, 120) << xga << QPoint(732, 648);
    // Only x changes: 964 + 584 = 1548 passes 1024, so x becomes 1024 - 584 = 440, while 380 + 240
    // = 620 still fits.
    QTest::newRow("main window at 200 %: comes left") << QRect(964, 380, 584, 240) << xga << QPoint(440, 380);
    QTest::newRow("past the bottom: comes up") << QRect(100, 700, 300, 100) << xga << QPoint(100, 668);
    QTest::newRow("past the top left: comes down and right") << QRect(-50, -20, 300, 100) << xga << QPoint(0, 0);
    // Pulling in the right and bottom edges alone would give (-76, -32); the left and top limits
    // must win over them.
    QTest::newRow("larger than the area: top-left corner shown") << QRect(300, 300, 1100, 800) << xga << QPoint(0, 0);
    QTest::newRow("area below a panel") << QRect(10, 0, 300, 100) << QRect(0, 32, 1024, 736) << QPoint(10, 32);
    QTest::newRow("area of a screen left of the origin") << QRect(-100, 50, 300, 100) << QRect(-1280, 0, 1280, 1024) << QPoint(-300, 50);
    // clang-format on
}

void TestAboutWindowScreens::positionInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    QCOMPARE(::positionInside(frame, area), expected);
}

void TestAboutWindowScreens::followsMainWindowToItsScreen_data()
{
    QTest::addColumn<QPoint>("mainWindowAt");
    QTest::addColumn<QPoint>("aboutAt");  // where it was when it was hidden
    QTest::addColumn<QPoint>("expected");  // where it is shown, unless pulled back
    QTest::addColumn<bool>("pulledBack");  // into the bottom right corner

    QTest::newRow("same screen: stays") << QPoint(482, 190) << QPoint(370, 247) << QPoint(370, 247) << false;
    QTest::newRow("other screen: same offset") << QPoint(1400, 100) << QPoint(370, 47) << QPoint(1650, 47) << false;
    // The offset alone gives (2180, 500), 124 columns and 100 rows before the right screen's ends.
    // The final corner depends on the about window's size, so expected stays empty and the test
    // compares edges.
    QTest::newRow("other screen: pulled back inside") << QPoint(1400, 100) << QPoint(900, 500) << QPoint() << true;
    QTest::newRow("back to the first screen") << QPoint(482, 190) << QPoint(1500, 20) << QPoint(220, 20) << false;
}

void TestAboutWindowScreens::followsMainWindowToItsScreen()
{
    QFETCH(QPoint, mainWindowAt);
    QFETCH(QPoint, aboutAt);
    QFETCH(QPoint, expected);
    QFETCH(bool, pulledBack);
    auto window = shownMainWindow();
    window->move(mainWindowAt);
    TfrmAbout about;
    window->setAboutWindow(&about);
    // Placed while still hidden, because the click below must find an old position to carry over
    // to the main window's screen.
    about.move(aboutAt);

    QTest::mouseClick(window->imgAbout, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QCOMPARE(about.screen(), window->screen());
    const QRect screen = about.screen()->geometry();
    const QRect frame = about.frameGeometry();
    QVERIFY(screen.contains(frame));
    if (pulledBack) {
        QCOMPARE(frame.right(), screen.right());
        QCOMPARE(frame.bottom(), screen.bottom());
    } else {
        QCOMPARE(about.pos(), expected);
    }
}

void TestAboutWindowScreens::staysWhileVisible()
{
    auto window = shownMainWindow();
    TfrmAbout about;
    window->setAboutWindow(&about);
    QTest::mouseClick(window->imgAbout, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    window->move(1400, 100);

    QTest::mouseClick(window->imgAbout, Qt::LeftButton, {}, QPoint(8, 8));

    // The test never moves the about window, so this is where the first click showed it. Had the
    // second click placed it again on the right screen, x would be at least 1280.
    QCOMPARE(about.pos(), QPoint(370, 247));
}

QTEST_MAIN(TestAboutWindowScreens)
#include "test_about_window_screens.moc"
