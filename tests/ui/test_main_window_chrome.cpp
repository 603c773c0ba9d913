// SPDX-License-Identifier: MIT
// The main window's frame around the amount fields: its place and controls,
// hints, the application cursor, dragging by the title strip, the picture
// buttons, the rounding menu and the banner link.
#include <QAction>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>

#include <vector>

#include "about_window.h"
#include "application_cursor.h"
#include "hint_style.h"
#include "main_window_testing.h"
#include "url_opener.h"

namespace {

// Drives a main window with synthetic mouse and key events and checks its geometry, hints, cursor,
// dragging, picture buttons, rounding menu and banner link. Each test builds its own window with
// shownMainWindow, so position, precision and typed amounts do not carry over. The _data slots
// supply rows to the slot of the same name, which turns a control's name into its widget through
// this lookup. The override cursor belongs to the whole application rather than to a window, so
// cleanup has to reset it between tests. Windows and menus may be exposed or activated late, so
// tests wait for that before they go on.
QWidget* controlNamed(TfrmMain& window, const QString& name) { return controlNamed(namedControls(window), name); }

// Sends a mouse event to the title strip as the window system would: the
// pointer's screen position, and where it lies in the strip right now.
void sendToTitleStrip(TfrmMain& window, QEvent::Type type, QPoint globalPosition, Qt::MouseButton button,
                      Qt::MouseButtons heldButtons)
{
    // Worked out afresh for each event, because a drag moves the strip under the pointer: the same
    // screen position gives another local one once the window has moved.
    const QPointF local = window.imgTop->mapFromGlobal(globalPosition);
    // The button is the one that caused the event, so moves pass Qt::NoButton; the held buttons
    // are the state after the event, so a release no longer lists its own button.
    QMouseEvent event(type, local, QPointF(globalPosition), button, heldButtons, Qt::NoModifier);
    // Delivered synchronously, so a caller can check the window's position on the next line;
    // sendEvent does not take ownership, which lets the event live on the stack.
    QApplication::sendEvent(window.imgTop, &event);
}

}  // namespace

class TestMainWindowChrome : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void windowIsBorderlessAtItsPlace();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void laterControlsReceiveTheMouse_data();
    void laterControlsReceiveTheMouse();
    void hints_data();
    void hints();
    void cursorFollowsTheControlsPassed_data();
    void cursorFollowsTheControlsPassed();
    void draggingByTitleStrip_data();
    void draggingByTitleStrip();
    void dragEndsOnlyWithItsOwnButton();
    void closeEndsTheEventLoop();
    void minimiseTakesEveryWindowAndRestoresThem();
    void aboutShowsTheAboutWindow();
    void roundingMenuItems();
    void roundingMenuOpensBelowOptionsButton();
    void rightClickOpensRoundingMenuAtPointer();
    void chosenPrecisionStaysMarked();
    void roundingMenuByPointer_data();
    void roundingMenuByPointer();
    void bannerOpensHomePage();
};

// Qt Test calls this after every test function and data row, also after a failed check has
// returned early, so a hand left set cannot reach the next test.
void TestMainWindowChrome::cleanup() { application_cursor::setDefault(); }

void TestMainWindowChrome::windowIsBorderlessAtItsPlace()
{
    auto window = shownMainWindow();
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window->geometry(), QRect(482, 190, 292, 120));
    // Equal limits in both directions mean that the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // No caption is drawn, but the window system knows the window by its title.
    QCOMPARE(window->windowTitle(), QStringLiteral("Brevina"));
}

// Positions are relative to the window. The three picture strips start at -1 and are 298 wide, so
// they reach past both sides of the 292 pixel window, and they overlap each other: the banner
// covers rows 23 to 71, the panel starts at row 69.
void TestMainWindowChrome::controlsSitWhereDesigned_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("imgTop") << "imgTop" << QRect(-1, -1, 298, 24);
    QTest::newRow("imgBanner") << "imgBanner" << QRect(-1, 23, 298, 49);
    QTest::newRow("imgBottom") << "imgBottom" << QRect(-1, 69, 298, 52);
    // The buttons are 17 wide and 18 apart, which leaves one free column between neighbours: the
    // about button ends at column 252 and the minimise button starts at 254.
    QTest::newRow("imgClose") << "imgClose" << QRect(272, 3, 17, 17);
    QTest::newRow("imgMinimalize") << "imgMinimalize" << QRect(254, 3, 17, 17);
    QTest::newRow("imgAbout") << "imgAbout" << QRect(236, 3, 17, 17);
    QTest::newRow("imgOptions") << "imgOptions" << QRect(218, 3, 17, 17);
    QTest::newRow("edtSK") << "edtSK" << QRect(12, 87, 112, 20);
    QTest::newRow("edtEURO") << "edtEURO" << QRect(166, 88, 112, 20);
}

void TestMainWindowChrome::controlsSitWhereDesigned()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    auto window = shownMainWindow();
    QCOMPARE(controlNamed(*window, control)->geometry(), geometry);
}

// Where controls overlap, the one stacked higher must get the mouse. The points are chosen on the
// edges of the designed rectangles, so a shift of one pixel or a changed stacking order shows up.
void TestMainWindowChrome::laterControlsReceiveTheMouse_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("control");

    // Row 70 lies in both pictures, the banner's rows 23 to 71 and the panel's from 69 on; row 68
    // in the next case belongs to the banner alone.
    QTest::newRow("banner and panel overlap") << QPoint(100, 70) << "imgBottom";
    QTest::newRow("banner") << QPoint(100, 68) << "imgBanner";
    QTest::newRow("close button over the strip") << QPoint(280, 10) << "imgClose";
    // Column 253 is the gap between the about and the minimise button, so the strip beneath gets
    // the mouse.
    QTest::newRow("column between two buttons") << QPoint(253, 10) << "imgTop";
    // The top left pixel of the button's rectangle: the whole rectangle takes the mouse, whatever
    // the picture shows there.
    QTest::newRow("button's cut corner") << QPoint(218, 3) << "imgOptions";
    QTest::newRow("crown field over the panel") << QPoint(50, 95) << "edtSK";
    QTest::newRow("euro field over the panel") << QPoint(200, 95) << "edtEURO";
}

void TestMainWindowChrome::laterControlsReceiveTheMouse()
{
    QFETCH(QPoint, point);
    QFETCH(QString, control);
    auto window = shownMainWindow();
    // childAt gives the topmost visible child at the point, so comparing pointers checks the
    // stacking as well as the geometry.
    QCOMPARE(window->childAt(point), controlNamed(*window, control));
}

void TestMainWindowChrome::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");

    // clang-format off
    QTest::newRow("imgTop has none") << "imgTop" << "";
    QTest::newRow("imgBottom has none") << "imgBottom" << "";
    QTest::newRow("imgBanner") << "imgBanner" << BREVINA_HOME_PAGE;
    QTest::newRow("imgClose") << "imgClose" << "Zavrieť";
    QTest::newRow("imgMinimalize") << "imgMinimalize" << "Minimalizovať";
    QTest::newRow("imgAbout") << "imgAbout" << "O programe...";
    QTest::newRow("imgOptions") << "imgOptions" << "Zaokrúhliť na...";
    QTest::newRow("edtSK") << "edtSK" << "Sk";
    QTest::newRow("edtEURO") << "edtEURO" << "Euro";
    // clang-format on
}

void TestMainWindowChrome::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    auto window = shownMainWindow();
    QWidget* widget = controlNamed(*window, control);
    QCOMPARE(widget->toolTip(), hint);
    // The timings below matter only for a control that has a hint.
    if (hint.isEmpty())
        return;
    // Milliseconds, as are the two delays below.
    QCOMPARE(widget->toolTipDuration(), 2500);
    QCOMPARE(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), 500);
    // Until this delay has run out, Qt shows the next control's hint almost at once; at least 2500
    // ms covers the whole time a hint stays up.
    QVERIFY(widget->style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay, nullptr, widget) >= 2500);
}

// Each row is a path of pointer positions in the window; the expected cursor is the one after the
// last of them.
void TestMainWindowChrome::cursorFollowsTheControlsPassed_data()
{
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<bool>("expectHand");

    const QPoint closeButton(280, 10);
    // A second point on the same button, so that the path holds two moves over one control.
    const QPoint closeButtonAgain(281, 11);
    const QPoint aboutButton(244, 10);
    const QPoint titleStrip(100, 10);
    const QPoint banner(100, 40);
    // Between the two fields and below them, so the pointer meets the panel itself.
    const QPoint panel(145, 115);
    const QPoint crownField(50, 95);
    QTest::newRow("onto a button") << QList{titleStrip, closeButton} << true;
    QTest::newRow("button, then the title strip") << QList{closeButton, titleStrip} << false;
    QTest::newRow("onto the banner") << QList{titleStrip, banner} << true;
    QTest::newRow("banner, then the panel") << QList{banner, panel} << false;
    // A field neither sets nor resets the cursor: the hand from the button stays here, and the
    // default from the panel stays in the next row.
    QTest::newRow("button, then straight onto a field") << QList{closeButton, crownField} << true;
    QTest::newRow("panel, then a field") << QList{panel, crownField} << false;
    // However often the hand was set, one pass over the strip brings the
    // default back.
    QTest::newRow("along a button and across another, then the title strip")
        << QList{closeButton, closeButtonAgain, aboutButton, titleStrip} << false;
    QTest::newRow("banner, two buttons, then the panel") << QList{banner, closeButton, aboutButton, panel} << false;
}

void TestMainWindowChrome::cursorFollowsTheControlsPassed()
{
    QFETCH(QList<QPoint>, path);
    QFETCH(bool, expectHand);
    auto window = shownMainWindow();

    for (const QPoint point : path)
        QTest::mouseMove(window.get(), point);

    QCOMPARE(application_cursor::isHand(), expectHand);
    if (expectHand) {
        // Our own hand picture, pointing with the tip of its index finger.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        QCOMPARE(cursor->shape(), Qt::BitmapCursor);
        // The hot spot counts from the picture's top left corner, so these two values belong
        // together: another picture needs its own hot spot.
        QCOMPARE(cursor->pixmap().size(), QSize(32, 32));
        QCOMPARE(cursor->hotSpot(), QPoint(7, 1));
    }
    // However often it was set, one restore brings the default back.
    application_cursor::setDefault();
    // Qt keeps override cursors on a stack and returns the top one here; null proves the stack is
    // empty, where a hand pushed twice and popped once would still show.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestMainWindowChrome::draggingByTitleStrip_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pointerMove");

    QTest::newRow("left, a short way") << Qt::LeftButton << QPoint(30, 12);
    // From its place at (482, 190) the window has to go to (82, 690), following the pointer by the
    // full distance.
    QTest::newRow("left, far outside the window") << Qt::LeftButton << QPoint(-400, 500);
    QTest::newRow("right") << Qt::RightButton << QPoint(-25, 40);
    QTest::newRow("middle") << Qt::MiddleButton << QPoint(7, -3);
}

// The point pressed stays under the pointer.
void TestMainWindowChrome::draggingByTitleStrip()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pointerMove);
    auto window = shownMainWindow();
    const QPoint start = window->pos();
    // Kept in screen coordinates, which stay fixed while the window moves; every later position is
    // an offset from this one.
    const QPoint pressed = window->imgTop->mapToGlobal(QPoint(40, 10));

    sendToTitleStrip(*window, QEvent::MouseButtonPress, pressed, button, button);
    QVERIFY(window->dragging());
    sendToTitleStrip(*window, QEvent::MouseMove, pressed + pointerMove, Qt::NoButton, button);
    QCOMPARE(window->pos(), start + pointerMove);
    // The same pointer position again: the window has already followed, so nothing may change. A
    // handler that added the distance a second time would drift here.
    sendToTitleStrip(*window, QEvent::MouseMove, pressed + pointerMove, Qt::NoButton, button);
    QCOMPARE(window->pos(), start + pointerMove);
    sendToTitleStrip(*window, QEvent::MouseButtonRelease, pressed + pointerMove, button, {});

    QVERIFY(!window->dragging());
    // With the button up, going back to the starting point must not pull the window along.
    sendToTitleStrip(*window, QEvent::MouseMove, pressed, Qt::NoButton, {});
    QCOMPARE(window->pos(), start + pointerMove);
}

// The right button starts the drag; the left one is pressed and released meanwhile and must not
// end it, although its release comes first. Only the right button's release does.
void TestMainWindowChrome::dragEndsOnlyWithItsOwnButton()
{
    auto window = shownMainWindow();
    const QPoint pressed = window->imgTop->mapToGlobal(QPoint(40, 10));
    const QPoint outside = pressed + QPoint(0, 300);
    const Qt::MouseButtons both = Qt::RightButton | Qt::LeftButton;

    sendToTitleStrip(*window, QEvent::MouseButtonPress, pressed, Qt::RightButton, Qt::RightButton);
    sendToTitleStrip(*window, QEvent::MouseButtonPress, pressed, Qt::LeftButton, both);
    sendToTitleStrip(*window, QEvent::MouseButtonRelease, outside, Qt::LeftButton, Qt::RightButton);
    QVERIFY(window->dragging());
    sendToTitleStrip(*window, QEvent::MouseButtonRelease, outside, Qt::RightButton, {});
    QVERIFY(!window->dragging());
}

// Qt ends only a running event loop, so the test runs the application's.
void TestMainWindowChrome::closeEndsTheEventLoop()
{
    auto window = shownMainWindow();
    // Zero delay queues the click until exec below is running. The window as context object drops
    // the call if the window is gone by then.
    QTimer::singleShot(0, window.get(),
                       [&window] { QTest::mouseClick(window->imgClose, Qt::LeftButton, {}, QPoint(8, 8)); });
    // Fires only when the click did not end the loop.
    constexpr int notEndedCode = 1;
    QTimer guard;
    guard.setSingleShot(true);
    // Turns a hang into a failure: after five seconds the loop ends with code 1, and the
    // comparison with 0 below fails.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(notEndedCode); });
    guard.start(5000);

    QCOMPARE(QApplication::exec(), 0);
}

void TestMainWindowChrome::minimiseTakesEveryWindowAndRestoresThem()
{
    auto window = shownMainWindow();
    // Lives on the test's stack, so the main window only refers to it and must not delete it.
    TfrmAbout about;
    window->setAboutWindow(&about);
    QTest::mouseClick(window->imgAbout, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The about window has just been shown and may hold the activation; the main window needs it
    // back for the focus checks to mean anything.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The focus starts in the crown field, so moving it to the euro field tells a restored focus
    // from the initial one.
    QTest::mouseClick(window->edtEURO, Qt::LeftButton);

    QTest::mouseClick(window->imgMinimalize, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(window->isMinimized());
    QVERIFY(!about.isVisible());

    window->showNormal();
    QVERIFY(about.isVisible());
    // Activation arrives through the event loop, hence the retry, while the about window must be
    // visible again at once.
    QTRY_VERIFY(window->isActiveWindow());
    QVERIFY(window->edtEURO->hasFocus());
}

void TestMainWindowChrome::aboutShowsTheAboutWindow()
{
    auto window = shownMainWindow();
    TfrmAbout about;
    window->setAboutWindow(&about);
    // Handing over the about window must not show it; only the click does.
    QVERIFY(!about.isVisible());

    QTest::mouseClick(window->imgAbout, Qt::LeftButton, {}, QPoint(8, 8));

    QVERIFY(about.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(about.windowTitle(), QStringLiteral("O programe..."));
}

void TestMainWindowChrome::roundingMenuItems()
{
    auto window = shownMainWindow();
    // Item 0 is the heading and items 1 to 3 stand for 2 to 4 decimals, so index 1 is the
    // precision a new window starts with.
    const QList<QAction*> items = window->PopupMenu1->actions();
    const QStringList captions = {QStringLiteral("&Zaokrúhliť na:"), QStringLiteral("  &2 desatinné miesta"),
                                  QStringLiteral("  &3 desatinné miesta"), QStringLiteral("  &4 desatinné miesta")};
    const QList<QKeySequence> keys = {QKeySequence(), QKeySequence(QStringLiteral("Ctrl+2")),
                                      QKeySequence(QStringLiteral("Ctrl+3")), QKeySequence(QStringLiteral("Ctrl+4"))};
    // Comes before the loop because a mismatch returns from the test, which keeps the indexes into
    // captions and keys in range.
    QCOMPARE(items.size(), captions.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->text(), captions[i]);
        QCOMPARE(items[i]->isEnabled(), i > 0);  // the heading is greyed
        QCOMPARE(items[i]->isChecked(), i == 1);
        QCOMPARE(items[i]->shortcut(), keys[i]);
    }
}

// 120 pixels left of the options button, level with its bottom.
void TestMainWindowChrome::roundingMenuOpensBelowOptionsButton()
{
    auto window = shownMainWindow();
    window->move(100, 190);  // room for the menu on the screen
    QTest::mouseClick(window->imgOptions, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(QTest::qWaitForWindowExposed(window->PopupMenu1));
    // The options button is at (218, 3) and 17 high: 218 - 120 = 98 across and 3 + 17 = 20 down.
    QCOMPARE(window->PopupMenu1->pos(), window->pos() + QPoint(98, 20));
    QVERIFY(window->edtSK->hasFocus());  // the menu leaves the focus alone
    window->PopupMenu1->hide();
}

void TestMainWindowChrome::rightClickOpensRoundingMenuAtPointer()
{
    auto window = shownMainWindow();
    window->move(100, 190);  // room for the menu on the screen
    // Through the window, which turns a right click into a context menu request.
    const QPoint pointer = window->imgOptions->geometry().topLeft() + QPoint(5, 9);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, pointer);
    QVERIFY(QTest::qWaitForWindowExposed(window->PopupMenu1));
    // The pointer is at (218, 3) + (5, 9) = (223, 12) in the window, so with the window at (100,
    // 190) the menu opens at (323, 202).
    QCOMPARE(window->PopupMenu1->pos(), window->mapToGlobal(pointer));
    // An open popup takes the mouse, so it has to go before the second click can reach the banner.
    window->PopupMenu1->hide();

    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, QPoint(150, 40));
    QVERIFY(!window->PopupMenu1->isVisible());
}

void TestMainWindowChrome::chosenPrecisionStaysMarked()
{
    auto window = shownMainWindow();
    RoundingMenu* menu = window->PopupMenu1;
    chooseFromRoundingMenu(*window, Qt::Key_2);
    QVERIFY(menu->item(brevina::Precision::Two)->isChecked());
    chooseFromRoundingMenu(*window, Qt::Key_3);
    QVERIFY(menu->item(brevina::Precision::Three)->isChecked());
    // The marks exclude each other: choosing three decimals has to clear the mark on two.
    QVERIFY(!menu->item(brevina::Precision::Two)->isChecked());
    QCOMPARE(window->conversion().roundingPrecision(), brevina::Precision::Three);
}

void TestMainWindowChrome::roundingMenuByPointer_data()
{
    // A negative value stands for no click at all: Escape is pressed instead.
    QTest::addColumn<int>("clickedItem");  // 0 the heading, else the decimals
    QTest::addColumn<bool>("fromFour");  // the precision was 4 before
    QTest::addColumn<QString>("euros");  // for 100 Sk
    QTest::addColumn<bool>("staysOpen");

    QTest::newRow("3 decimals") << 3 << false << "3,319 €" << false;
    QTest::newRow("4 decimals") << 4 << false << "3,3194 €" << false;
    QTest::newRow("2 decimals after 4") << 2 << true << "3,32 €" << false;
    // Choosing the item already marked must leave it marked rather than switch the mark off.
    QTest::newRow("4 again after 4") << 4 << true << "3,3194 €" << false;
    QTest::newRow("the greyed heading does nothing") << 0 << true << "3,3194 €" << true;
    QTest::newRow("Escape closes it unchanged") << -1 << true << "3,3194 €" << false;
}

// Opened by the options button and chosen by a click on the item: the
// amount typed converts again at that precision, which stays marked.
void TestMainWindowChrome::roundingMenuByPointer()
{
    QFETCH(int, clickedItem);
    QFETCH(bool, fromFour);
    QFETCH(QString, euros);
    QFETCH(bool, staysOpen);
    auto window = shownMainWindow();
    window->move(100, 190);  // room for the menu on the screen
    RoundingMenu* menu = window->PopupMenu1;
    QTest::keyClicks(window->edtSK, QStringLiteral("100"));
    if (fromFour) {
        // Sets the starting precision by its shortcut, so that the menu is opened only once, by
        // the button under test.
        QTest::keySequence(window->edtSK, QKeySequence(QStringLiteral("Ctrl+4")));
        processQueuedEvents();
    }
    QTest::mouseClick(window->imgOptions, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(QTest::qWaitForWindowExposed(menu));

    // Must be tested first, since only 0 and the decimals name a menu item. The item's rectangle
    // is in the menu's own coordinates, which is what the click expects.
    if (clickedItem < 0)
        QTest::keyClick(menu, Qt::Key_Escape);
    else
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menuItem(*menu, clickedItem)).center());
    processQueuedEvents();

    QCOMPARE(menu->isVisible(), staysOpen);
    QCOMPARE(window->edtEURO->text(), euros);
    // Counts the digits between the comma and the space: "3,3194 €" gives "3194", so 4. The
    // expected precision thus follows from the expected text and needs no column of its own.
    const int decimals = euros.section(u',', 1).section(u' ', 0, 0).size();
    QCOMPARE(brevina::decimalsOf(window->conversion().roundingPrecision()), decimals);
    QVERIFY(menuItem(*menu, decimals)->isChecked());
    QVERIFY(window->edtSK->hasFocus());
    // Needed for the heading's row, where the menu is still open.
    menu->hide();
}

void TestMainWindowChrome::bannerOpensHomePage()
{
    auto window = shownMainWindow();
    QList<QUrl> opened;
    // Replaces the opener, so the test records the address instead of starting a browser. The list
    // is captured by reference and has to outlive the click.
    window->setUrlOpener([&opened](const QUrl& address) { opened.append(address); });

    QTest::mouseClick(window->imgBanner, Qt::LeftButton, {}, QPoint(150, 20));

    // The address the build was configured with, over either of the web's
    // schemes.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.front().scheme(), QStringLiteral("https"));
    // Without its scheme the address still begins with the two slashes. Joining the literals works
    // only while BREVINA_HOME_PAGE is itself a string literal, written without a scheme.
    QCOMPARE(opened.front().toString(QUrl::RemoveScheme), QStringLiteral("//" BREVINA_HOME_PAGE));
}

QTEST_MAIN(TestMainWindowChrome)
#include "test_main_window_chrome.moc"
