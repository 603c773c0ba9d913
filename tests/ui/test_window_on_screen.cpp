// SPDX-License-Identifier: MIT
// The main window as a person sees and drives it on a real X server under
// openbox (with_window_manager.sh --screen 1280x1024 runs this test): what
// the screen shows is read from the X server's framebuffer, not repainted by
// the widgets for the test, so a part of the window that is never redrawn
// shows as it stays on the screen; the pointer and the keys are the X
// server's, so the window manager and Qt's own event handling see them as
// they see a user's.
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "about_window.h"
#include "focus_ring.h"
#include "main_window_testing.h"
#include "precision_mark.h"
#include "window_manager_testing.h"

namespace {

// The fields' white boxes in the input panel, in the window's pixels.
constexpr QRect crownBox(10, 84, 116, 26);
constexpr QRect euroBox(164, 84, 116, 26);

// The ring is drawn unblended in one colour; the framebuffer keeps 8 bits a
// channel, so only a server with fewer would shift it. The white box and the
// panel's blues lie far outside this distance from it.
constexpr int ringColourTolerance = 8;

bool nearRingColour(QColor shown)
{
    const QColor ring = FocusRing::colour();
    return std::abs(shown.red() - ring.red()) <= ringColourTolerance &&
        std::abs(shown.green() - ring.green()) <= ringColourTolerance &&
        std::abs(shown.blue() - ring.blue()) <= ringColourTolerance;
}

// What the X server shows where `window` is, in the window's pixels.
QImage onScreen(const QWidget& window)
{
    const QRect area = window.geometry();
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// The middle pixel of each of the box's four ring strips, both pixels deep.
QList<QPoint> ringPixels(QRect box)
{
    const QPoint middle = box.center();
    QList<QPoint> pixels;
    for (int depth = 0; depth < FocusRing::width; ++depth) {
        pixels.append({QPoint(middle.x(), box.top() + depth), QPoint(middle.x(), box.bottom() - depth),
                       QPoint(box.left() + depth, middle.y()), QPoint(box.right() - depth, middle.y())});
    }
    return pixels;
}

// Whether the screen shows the ring around `box`, or no trace of it.
bool ringShown(const QImage& shot, QRect box)
{
    const QList<QPoint> pixels = ringPixels(box);
    return std::all_of(pixels.cbegin(), pixels.cend(),
                       [&shot](QPoint pixel) { return nearRingColour(shot.pixelColor(pixel)); });
}

bool ringErased(const QImage& shot, QRect box)
{
    const QList<QPoint> pixels = ringPixels(box);
    return std::none_of(pixels.cbegin(), pixels.cend(),
                        [&shot](QPoint pixel) { return nearRingColour(shot.pixelColor(pixel)); });
}

// Which of the two boxes the screen rings: "crown", "euro", "none", or
// "both" (a ring left behind).
QString ringsOnScreen(const QWidget& window)
{
    const QImage shot = onScreen(window);
    const bool crown = ringShown(shot, crownBox);
    const bool euro = ringShown(shot, euroBox);
    if (crown && euro)
        return QStringLiteral("both");
    if (crown && ringErased(shot, euroBox))
        return QStringLiteral("crown");
    if (euro && ringErased(shot, crownBox))
        return QStringLiteral("euro");
    if (ringErased(shot, crownBox) && ringErased(shot, euroBox))
        return QStringLiteral("none");
    return QStringLiteral("part of a ring");
}

bool pointer(const QStringList& arguments) { return xdotool(arguments); }

bool movePointerTo(QPoint screenPoint)
{
    return pointer({QStringLiteral("mousemove"), QString::number(screenPoint.x()), QString::number(screenPoint.y())});
}

bool pressButton() { return pointer({QStringLiteral("mousedown"), QStringLiteral("1")}); }

bool releaseButton() { return pointer({QStringLiteral("mouseup"), QStringLiteral("1")}); }

bool clickAt(QPoint screenPoint)
{
    return movePointerTo(screenPoint) && pointer({QStringLiteral("click"), QStringLiteral("1")});
}

// The window's place as the X server has it.
QPoint placeOnServer(const QWidget& window)
{
    QProcess geometry;
    geometry.start(QStringLiteral("xdotool"),
                   {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window.winId())});
    geometry.waitForFinished();
    QPoint place(-1, -1);
    for (const QString& line : QString::fromLatin1(geometry.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(QLatin1String("X=")))
            place.setX(line.mid(2).toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            place.setY(line.mid(2).toInt());
    }
    return place;
}

// The main window shown at a place of the test's choosing, with its about
// window out of its way.
struct ScreenWindows {
    std::unique_ptr<TfrmMain> main = shownMainWindow();
    TfrmAbout about;
    QList<QUrl> opened;
    QList<QUrl> openedFromAbout;

    ScreenWindows()
    {
        main->setAboutWindow(&about);
        main->setUrlOpener([this](const QUrl& address) { opened.append(address); });
        about.setUrlOpener([this](const QUrl& address) { openedFromAbout.append(address); });
        about.move(700, 500);
        main->move(300, 200);
        QTRY_COMPARE(placeOnServer(*main), QPoint(300, 200));
    }

    // Once the X server's event has reached the program; Qt's wait gives up
    // at once on a window that has not been created yet.
    bool aboutBecomesActive()
    {
        return QTest::qWaitFor([this] { return about.isVisible(); }) && QTest::qWaitForWindowActive(&about);
    }

    QPoint onMain(QPoint clientPoint) const { return main->mapToGlobal(clientPoint); }
};

}  // namespace

class TestWindowOnScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ringFollowsTheFocusOnScreen();
    void ringLeavesWithTheActiveWindow();
    void dragByTheTitleStrip_data();
    void dragByTheTitleStrip();
    void buttonsClickByPointer_data();
    void buttonsClickByPointer();
    void buttonsIgnoreAPressDraggedAway_data();
    void buttonsIgnoreAPressDraggedAway();
    void closeButtonQuits();
    void roundingMenuByPointer_data();
    void roundingMenuByPointer();
    void aboutWindowByPointer_data();
    void aboutWindowByPointer();
    void precisionMarkOnScreen();
    void hintGoesAtAKey_data();
    void hintGoesAtAKey();
    void overflowMessageHoldsTheWindow();
};

void TestWindowOnScreen::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
}

void TestWindowOnScreen::cleanup()
{
    QVERIFY(releaseButton());
    if (QApplication::activePopupWidget() != nullptr)
        QApplication::activePopupWidget()->close();
}

// By Tab, Shift+Tab and a click into the other field: the ring is drawn
// around the field entered and erased around the field left, on the screen.
void TestWindowOnScreen::ringFollowsTheFocusOnScreen()
{
    ScreenWindows windows;
    QTRY_COMPARE(ringsOnScreen(*windows.main), QStringLiteral("crown"));

    QVERIFY(pressOnXServer("Tab"));
    QTRY_VERIFY(windows.main->edtEURO->hasFocus());
    QTRY_COMPARE(ringsOnScreen(*windows.main), QStringLiteral("euro"));

    QVERIFY(pressOnXServer("shift+Tab"));
    QTRY_VERIFY(windows.main->edtSK->hasFocus());
    QTRY_COMPARE(ringsOnScreen(*windows.main), QStringLiteral("crown"));

    // Tab goes round: from the euro field back to the crown field.
    QVERIFY(pressOnXServer("Tab"));
    QVERIFY(pressOnXServer("Tab"));
    QTRY_VERIFY(windows.main->edtSK->hasFocus());
    QTRY_COMPARE(ringsOnScreen(*windows.main), QStringLiteral("crown"));

    QVERIFY(clickAt(windows.onMain(QPoint(200, 97))));
    QTRY_VERIFY(windows.main->edtEURO->hasFocus());
    QTRY_COMPARE(ringsOnScreen(*windows.main), QStringLiteral("euro"));
}

// An inactive window shows no focus: with the about window in front the
// ring goes, and it comes back around the field that had the focus.
void TestWindowOnScreen::ringLeavesWithTheActiveWindow()
{
    ScreenWindows windows;
    QVERIFY(pressOnXServer("Tab"));
    QTRY_COMPARE(ringsOnScreen(*windows.main), QStringLiteral("euro"));

    QVERIFY(pressOnXServer("F1"));
    QVERIFY(windows.aboutBecomesActive());
    QTRY_COMPARE(ringsOnScreen(*windows.main), QStringLiteral("none"));

    QVERIFY(pressOnXServer("Escape"));
    QVERIFY(QTest::qWaitForWindowActive(windows.main.get()));
    QTRY_COMPARE(ringsOnScreen(*windows.main), QStringLiteral("euro"));
}

void TestWindowOnScreen::dragByTheTitleStrip_data()
{
    QTest::addColumn<QPoint>("pressed");  // in the window

    QTest::newRow("title strip") << QPoint(40, 10);
    QTest::newRow("the precision mark lets the strip drag") << QPoint(200, 10);
    QTest::newRow("the column between two buttons") << QPoint(253, 10);
}

// The point pressed stays under the pointer at every step, on the X server
// too, and the release ends the drag.
void TestWindowOnScreen::dragByTheTitleStrip()
{
    QFETCH(QPoint, pressed);
    ScreenWindows windows;
    const QPoint start = placeOnServer(*windows.main);
    const QPoint pressedOnScreen = start + pressed;
    QVERIFY(movePointerTo(pressedOnScreen));
    QVERIFY(pressButton());
    QTRY_VERIFY(windows.main->dragging());

    for (const QPoint step : {QPoint(15, 0), QPoint(40, 25), QPoint(-60, 130), QPoint(-61, 131)}) {
        QVERIFY(movePointerTo(pressedOnScreen + step));
        QTRY_COMPARE(placeOnServer(*windows.main), start + step);
    }
    QVERIFY(releaseButton());
    QTRY_VERIFY(!windows.main->dragging());
    const QPoint dropped = placeOnServer(*windows.main);

    QVERIFY(movePointerTo(pressedOnScreen));
    QTest::qWait(200);  // time enough for a move that must not come
    QCOMPARE(placeOnServer(*windows.main), dropped);
    QCOMPARE(windows.main->pos(), dropped);
}

void TestWindowOnScreen::buttonsClickByPointer_data()
{
    QTest::addColumn<QString>("control");

    for (const char* control : {"imgMinimalize", "imgAbout", "imgOptions", "imgBanner"})
        QTest::newRow(control) << control;
}

// A click with the X server's pointer on each picture button and the banner
// does what the control is for.
void TestWindowOnScreen::buttonsClickByPointer()
{
    QFETCH(QString, control);
    ScreenWindows windows;
    QWidget* clicked = controlNamed(namedControls(*windows.main), control);

    QVERIFY(clickAt(clicked->mapToGlobal(QPoint(8, 8))));

    if (control == QLatin1String("imgMinimalize")) {
        QTRY_VERIFY(windows.main->isMinimized());
        QTRY_VERIFY(!windows.main->windowHandle()->isExposed());
        windows.main->showNormal();
    } else if (control == QLatin1String("imgAbout")) {
        QVERIFY(windows.aboutBecomesActive());
    } else if (control == QLatin1String("imgOptions")) {
        QTRY_VERIFY(windows.main->PopupMenu1->isVisible());
        QCOMPARE(windows.main->PopupMenu1->pos(), windows.main->pos() + QPoint(98, 20));
    } else {
        QTRY_COMPARE(windows.opened.size(), 1);
    }
}

void TestWindowOnScreen::buttonsIgnoreAPressDraggedAway_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("releasedAt");  // in the window

    QTest::newRow("close, released on the title strip") << "imgClose" << QPoint(150, 10);
    QTest::newRow("close, released outside the window") << "imgClose" << QPoint(150, -40);
    QTest::newRow("minimise, released on its neighbour") << "imgMinimalize" << QPoint(280, 10);
    QTest::newRow("about, released on the banner") << "imgAbout" << QPoint(240, 40);
    QTest::newRow("options, released one pixel off it") << "imgOptions" << QPoint(217, 10);
    QTest::newRow("banner, released on the panel") << "imgBanner" << QPoint(150, 100);
}

// A person who presses a button and thinks better of it moves the pointer
// off before releasing: nothing happens, and the window stays where it is.
void TestWindowOnScreen::buttonsIgnoreAPressDraggedAway()
{
    QFETCH(QString, control);
    QFETCH(QPoint, releasedAt);
    ScreenWindows windows;
    QWidget* pressed = controlNamed(namedControls(*windows.main), control);
    const QPoint place = placeOnServer(*windows.main);
    // The loop runs as in the program, so that a click on the close button
    // would end it; otherwise the patience does, a while after the release.
    constexpr int notEndedCode = -1;
    QTimer patience;
    patience.setSingleShot(true);
    connect(&patience, &QTimer::timeout, [] { QCoreApplication::exit(notEndedCode); });
    QTimer::singleShot(0, [&patience, &windows, pressed, releasedAt] {
        QVERIFY(movePointerTo(pressed->mapToGlobal(QPoint(8, 8))));
        QVERIFY(pressButton());
        QVERIFY(movePointerTo(windows.onMain(releasedAt)));
        QVERIFY(releaseButton());
        patience.start(300);
    });

    QVERIFY2(QApplication::exec() == notEndedCode, "the program quit");
    QVERIFY(!windows.main->isMinimized());
    QVERIFY(!windows.about.isVisible());
    QVERIFY(!windows.main->PopupMenu1->isVisible());
    QVERIFY(windows.opened.isEmpty());
    QCOMPARE(placeOnServer(*windows.main), place);
}

void TestWindowOnScreen::closeButtonQuits()
{
    ScreenWindows windows;
    const QPoint closeButton = windows.main->imgClose->mapToGlobal(QPoint(8, 8));
    QCOMPARE(exitCodeOfLoopRunning([closeButton] { QVERIFY(clickAt(closeButton)); }), 0);
}

void TestWindowOnScreen::roundingMenuByPointer_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("euros");  // for 100 Sk

    QTest::newRow("3") << 3 << "3,319 €";
    QTest::newRow("4") << 4 << "3,3194 €";
    QTest::newRow("2") << 2 << "3,32 €";
}

// The pointer opens the menu with the options button and clicks an item:
// the amount typed converts at that precision.
void TestWindowOnScreen::roundingMenuByPointer()
{
    QFETCH(int, decimals);
    QFETCH(QString, euros);
    ScreenWindows windows;
    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("100")}));
    QTRY_COMPARE(windows.main->edtEURO->text(), QStringLiteral("3,32 €"));
    if (decimals == 2) {
        QVERIFY(pressOnXServer("ctrl+4"));
        QTRY_COMPARE(windows.main->edtEURO->text(), QStringLiteral("3,3194 €"));
    }
    RoundingMenu* menu = windows.main->PopupMenu1;
    QVERIFY(clickAt(windows.main->imgOptions->mapToGlobal(QPoint(8, 8))));
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));

    QVERIFY(clickAt(menu->mapToGlobal(menu->actionGeometry(menuItem(*menu, decimals)).center())));

    QTRY_COMPARE(windows.main->edtEURO->text(), euros);
    QVERIFY(!menu->isVisible());
    QVERIFY(menuItem(*menu, decimals)->isChecked());
}

void TestWindowOnScreen::aboutWindowByPointer_data()
{
    QTest::addColumn<QPoint>("clicked");  // in the about window
    QTest::addColumn<bool>("opensDownloadPage");

    QTest::newRow("the download strip") << QPoint(330, 40) << true;
    QTest::newRow("the information panel") << QPoint(234, 200) << false;
}

// Shown by the pointer on the about button, hidden by a click anywhere on
// it, which on the top strip also opens the download page; the main window
// has the keyboard again.
void TestWindowOnScreen::aboutWindowByPointer()
{
    QFETCH(QPoint, clicked);
    QFETCH(bool, opensDownloadPage);
    ScreenWindows windows;
    QVERIFY(clickAt(windows.main->imgAbout->mapToGlobal(QPoint(8, 8))));
    QVERIFY(windows.aboutBecomesActive());

    QVERIFY(clickAt(windows.about.mapToGlobal(clicked)));

    QTRY_VERIFY(!windows.about.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(windows.main.get()));
    QCOMPARE(windows.openedFromAbout.size(), opensDownloadPage ? 1 : 0);
    QVERIFY(windows.opened.isEmpty());
}

namespace {

// The columns of the title strip's pixels from `left` to `right` that show
// the precision mark's dark navy ink, on the screen.
QList<int> inkColumns(const QImage& shot, int left, int right)
{
    // The strip's gradient is lighter than this everywhere behind the mark.
    constexpr int darkInk = 90;
    QList<int> columns;
    for (int x = left; x <= right; ++x) {
        for (int y = 3; y < 20; ++y) {
            if (qGray(shot.pixel(x, y)) < darkInk) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

}  // namespace

// The precision in force shows on the title strip, ending just left of the
// options button, and grows leftwards with each decimal.
void TestWindowOnScreen::precisionMarkOnScreen()
{
    ScreenWindows windows;
    constexpr int markLeft = 150;
    constexpr int markRight = 217;  // the options button begins at 218
    int previousLeft = markRight + 1;
    for (const char* key : {"ctrl+2", "ctrl+3", "ctrl+4"}) {
        QVERIFY(pressOnXServer(key));
        const QString expected = QStringLiteral("0,") + QString(QChar::fromLatin1(key[5]).digitValue(), u'0');
        QTRY_COMPARE(windows.main->precisionMark->text(), expected);
        QList<int> ink;
        QTRY_VERIFY((ink = inkColumns(onScreen(*windows.main), markLeft, markRight), !ink.isEmpty()) &&
                    ink.front() < previousLeft);
        QVERIFY2(ink.back() >= 208 && ink.back() <= 216, qPrintable(QString::number(ink.back())));
        previousLeft = ink.front();
    }
}

void TestWindowOnScreen::hintGoesAtAKey_data()
{
    QTest::addColumn<QByteArray>("key");

    QTest::newRow("a digit typed") << QByteArray("5");
    // A shortcut reaches no widget as a key press, only as the override
    // that comes before every key the window system delivers.
    QTest::newRow("a shortcut with a modifier") << QByteArray("ctrl+3");
    QTest::newRow("a shortcut alone") << QByteArray("F10");
}

// A shown hint goes at any key the keyboard presses, a program's shortcut
// included.
void TestWindowOnScreen::hintGoesAtAKey()
{
    QFETCH(QByteArray, key);
    ScreenWindows windows;
    PictureControl* close = windows.main->imgClose;
    QToolTip::showText(close->mapToGlobal(QPoint(8, 20)), close->toolTip(), close);
    QTRY_VERIFY(QToolTip::isVisible());

    QVERIFY(pressOnXServer(key.constData()));

    QTRY_VERIFY(!QToolTip::isVisible());
}

// One message for an amount too large to convert, and while it is open the
// window takes neither keys nor clicks; Enter closes it, and the keyboard
// is back in the field.
void TestWindowOnScreen::overflowMessageHoldsTheWindow()
{
    ScreenWindows windows;
    QVERIFY(pressOnXServer("Tab"));
    QTRY_VERIFY(windows.main->edtEURO->hasFocus());
    // Close to the largest amount, so that its value in crowns is too large.
    const QString tooLarge(4932, u'9');
    QGuiApplication::clipboard()->setText(tooLarge);
    QVERIFY(pressOnXServer("ctrl+v"));
    QTRY_COMPARE(windows.main->findChildren<QMessageBox*>().size(), 1);
    const QPointer<QMessageBox> box = windows.main->findChild<QMessageBox*>();
    QVERIFY(QTest::qWaitForWindowActive(box));
    const QString crowns = windows.main->edtSK->text();

    QVERIFY(clickAt(windows.onMain(QPoint(50, 95))));
    QVERIFY(pressOnXServer("5"));
    QTest::qWait(200);  // time enough for the key to arrive where it must not

    QCOMPARE(windows.main->edtSK->text(), crowns);
    QCOMPARE(windows.main->edtEURO->text(), tooLarge);
    QVERIFY(box->isVisible());
    QVERIFY(pressOnXServer("Return"));
    QTRY_VERIFY(box.isNull() || !box->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(windows.main.get()));
    QVERIFY(windows.main->edtEURO->hasFocus());
}

QTEST_MAIN(TestWindowOnScreen)
#include "test_window_on_screen.moc"
