// SPDX-License-Identifier: MIT
// The windows under a real window manager, where Qt's offscreen platform
// cannot show what goes wrong: openbox on a virtual X display of two monitors
// (with_window_manager.sh runs this test). The window manager frames the
// about window, minimises it by itself, and takes Alt+F4; keys are pressed
// on the X server as a user's keyboard presses them.
#include <QAccessible>
#include <QScreen>

#include <algorithm>
#include <memory>

#include "about_window.h"
#include "main_window_testing.h"
#include "window_manager_testing.h"

namespace {

constexpr QRect leftScreen(0, 0, 1280, 1024);
constexpr QRect rightScreen(1280, 0, 1024, 600);

// The main window active with its about window, as the user has them.
struct ManagedWindows {
    std::unique_ptr<TfrmMain> main = shownMainWindow();
    TfrmAbout about;

    ManagedWindows() { main->setAboutWindow(&about); }

    bool showAbout()
    {
        QTest::mouseClick(main->imgAbout, Qt::LeftButton, {}, QPoint(8, 8));
        return QTest::qWaitForWindowActive(&about);
    }

    bool activateMain()
    {
        main->activateWindow();
        return QTest::qWaitForWindowActive(main.get());
    }
};

// What Qt hands to its bridge to assistive technology (the test listens in
// the bridge's place): new descriptions, and the text a field gained.
struct HeardEvent {
    QObject* object;
    QAccessible::Event type;
    QString text;
};

QList<HeardEvent> heardEvents;

void hearEvents(QAccessibleEvent* event)
{
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (accessible == nullptr)
        return;
    switch (event->type()) {
    case QAccessible::DescriptionChanged:
        heardEvents.append({event->object(), event->type(), accessible->text(QAccessible::Description)});
        break;
    case QAccessible::TextUpdated:
        heardEvents.append(
            {event->object(), event->type(), static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted()});
        break;
    case QAccessible::TextInserted:
        heardEvents.append(
            {event->object(), event->type(), static_cast<QAccessibleTextInsertEvent*>(event)->textInserted()});
        break;
    default: break;
    }
}

// Whether an event of `type` on `object` carried text containing `part`.
bool heard(QObject* object, QAccessible::Event type, const QString& part)
{
    return std::any_of(heardEvents.cbegin(), heardEvents.cend(), [&](const HeardEvent& event) {
        return event.object == object && event.type == type && event.text.contains(part);
    });
}

}  // namespace

class TestWindowManager : public QObject {
    Q_OBJECT

public:
public:
    // Qt's bridge to assistive technology is on as when a screen reader
    // runs, on the accessibility bus that with_window_manager.sh starts.
    static void initMain() { qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"); }

private slots:
    void initTestCase();
    void aboutComesToTheFrontWhereItIs_data();
    void aboutComesToTheFrontWhereItIs();
    void aboutFollowsTheMainWindowWithItsFrame_data();
    void aboutFollowsTheMainWindowWithItsFrame();
    void aboutIsAToolWindow();
    void aboutLeftOutOfTheTaskSwitcher();
    void programKeysWorkInTheAboutWindow_data();
    void programKeysWorkInTheAboutWindow();
    void shiftF10OpensTheFieldsMenu();
    void minimiseKeyTakesBothWindows_data();
    void minimiseKeyTakesBothWindows();
    void quitKeys_data();
    void quitKeys();
    void precisionToldToScreenReaders();
    void resultToldToScreenReaders();
};

void TestWindowManager::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[0]->geometry(), leftScreen);
    QCOMPARE(screens[1]->geometry(), rightScreen);
}

void TestWindowManager::aboutComesToTheFrontWhereItIs_data()
{
    QTest::addColumn<bool>("byKey");

    QTest::newRow("about button") << false;
    QTest::newRow("F1") << true;
}

void TestWindowManager::aboutComesToTheFrontWhereItIs()
{
    QFETCH(bool, byKey);
    ManagedWindows windows;
    QVERIFY(windows.showAbout());
    const QPoint shownAt = windows.about.frameGeometry().topLeft();

    // A tool window cannot be minimised: openbox refuses the request.
    QVERIFY(xdotool({QStringLiteral("windowminimize"), QString::number(windows.about.winId())}));
    QTest::qWait(300);
    QVERIFY(!windows.about.isMinimized());
    QVERIFY(windows.activateMain());
    if (byKey)
        QVERIFY(pressOnXServer("F1"));
    else
        QTest::mouseClick(windows.main->imgAbout, Qt::LeftButton, {}, QPoint(8, 8));

    QVERIFY(QTest::qWaitForWindowActive(&windows.about));
    QVERIFY(windows.about.windowHandle()->isExposed());
    QCOMPARE(windows.about.frameGeometry().topLeft(), shownAt);
    saveScreenshot();
}

void TestWindowManager::aboutFollowsTheMainWindowWithItsFrame_data()
{
    QTest::addColumn<bool>("shownBefore");  // shown once and hidden again, or never
    QTest::addColumn<QPoint>("aboutAt");  // the frame's corner before
    QTest::addColumn<QPoint>("expected");  // the frame's corner after; -1: flush with
                                           // the screen's right or bottom edge

    const QPoint sameOffset(1280 + 370, 47);
    QTest::newRow("first show: same offset") << false << QPoint(370, 47) << sameOffset;
    QTest::newRow("after a show: same offset") << true << QPoint(370, 47) << sameOffset;
    // Framed, the window is taller than the 600 - 247 rows left below its
    // designed place on the right screen.
    QTest::newRow("first show: pulled back up") << false << QPoint(370, 247) << QPoint(1650, -1);
    QTest::newRow("after a show: pulled back up") << true << QPoint(370, 247) << QPoint(1650, -1);
    QTest::newRow("first show: pulled back into the corner") << false << QPoint(800, 500) << QPoint(-1, -1);
    QTest::newRow("after a show: pulled back into the corner") << true << QPoint(800, 500) << QPoint(-1, -1);
}

// The frame, not only the client area, keeps the offset from the screen's
// corner and stays on the screen, whether or not the window manager has
// framed the window before.
void TestWindowManager::aboutFollowsTheMainWindowWithItsFrame()
{
    QFETCH(bool, shownBefore);
    QFETCH(QPoint, aboutAt);
    QFETCH(QPoint, expected);
    ManagedWindows windows;
    windows.about.move(aboutAt);
    if (shownBefore) {
        QVERIFY(windows.showAbout());
        QCOMPARE(windows.about.frameGeometry().topLeft(), aboutAt);
        windows.about.Image1Click();
        QTRY_VERIFY(!windows.about.windowHandle()->isExposed());
    }
    windows.main->move(1400, 100);
    QTRY_COMPARE(windows.main->screen()->geometry(), rightScreen);
    QVERIFY(windows.activateMain());

    QVERIFY(windows.showAbout());

    // The window manager frames the window and moves it in its own time.
    const auto placed = [&windows, expected] {
        const QRect frame = windows.about.windowHandle()->frameGeometry();
        const bool framed = frame.height() > windows.about.height();
        const bool left = expected.x() < 0 ? frame.right() == rightScreen.right() : frame.left() == expected.x();
        const bool top = expected.y() < 0 ? frame.bottom() == rightScreen.bottom() : frame.top() == expected.y();
        return framed && left && top && rightScreen.contains(frame);
    };
    QTRY_VERIFY2(placed(), qPrintable(QDebug::toString(windows.about.windowHandle()->frameGeometry())));
    saveScreenshot();
}

// A thin frame with a caption that has only a close box: openbox lets the
// user close and move the window, but neither minimise nor maximise it, and
// leaves it out of the taskbar and the pager.
void TestWindowManager::aboutIsAToolWindow()
{
    ManagedWindows windows;
    QVERIFY(windows.showAbout());

    QTRY_VERIFY(!xPropertyAtoms(windows.about, "_NET_WM_ALLOWED_ACTIONS").isEmpty());
    const QStringList actions = xPropertyAtoms(windows.about, "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(actions.join(u' ')));
    QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE")), qPrintable(actions.join(u' ')));
    QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(actions.join(u' ')));
    QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")), qPrintable(actions.join(u' ')));
    QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), qPrintable(actions.join(u' ')));
    const QStringList states = xPropertyAtoms(windows.about, "_NET_WM_STATE");
    QVERIFY2(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")), qPrintable(states.join(u' ')));
    QVERIFY2(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER")), qPrintable(states.join(u' ')));
    saveScreenshot();
}

// Alt+Tab with both windows open goes nowhere: the main window is the only
// window in openbox's task switcher.
void TestWindowManager::aboutLeftOutOfTheTaskSwitcher()
{
    ManagedWindows windows;
    QVERIFY(windows.showAbout());
    QVERIFY(windows.activateMain());

    QVERIFY(pressOnXServer("alt+Tab"));
    // A switch would take a moment; the about window must not come up.
    QTest::qWait(500);
    QVERIFY(windows.main->isActiveWindow());
    QVERIFY(!windows.about.isActiveWindow());
}

void TestWindowManager::programKeysWorkInTheAboutWindow_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<bool>("opensMenu");  // else it rounds to 3 decimals

    QTest::newRow("Ctrl+3") << QByteArray("ctrl+3") << false;
    QTest::newRow("F10") << QByteArray("F10") << true;
    QTest::newRow("Alt+R") << QByteArray("alt+r") << true;
}

// The keys are the program's: pressed while the about window is active they
// act as in the main window, and the precision converts the crown amount
// being typed there.
void TestWindowManager::programKeysWorkInTheAboutWindow()
{
    QFETCH(QByteArray, keys);
    QFETCH(bool, opensMenu);
    ManagedWindows windows;
    QTest::keyClicks(windows.main->edtSK, QStringLiteral("1"));
    QCOMPARE(windows.main->edtEURO->text(), QStringLiteral("0,03 €"));
    QVERIFY(windows.showAbout());

    QVERIFY(pressOnXServer(keys.constData()));

    if (opensMenu) {
        QTRY_VERIFY(windows.main->PopupMenu1->isVisible());
        windows.main->PopupMenu1->close();
        return;
    }
    QTRY_VERIFY(windows.main->conversion().roundingPrecision() == brevina::Precision::Three);
    QCOMPARE(windows.main->edtEURO->text(), QStringLiteral("0,033 €"));
}

// Pressed on the X server, Shift+F10 reaches the field rather than F10's
// rounding menu.
void TestWindowManager::shiftF10OpensTheFieldsMenu()
{
    ManagedWindows windows;

    QVERIFY(pressOnXServer("shift+F10"));

    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    QCOMPARE(QApplication::activePopupWidget()->parentWidget(), windows.main->edtSK);
    QVERIFY(!windows.main->PopupMenu1->isVisible());
    QApplication::activePopupWidget()->close();
}

void TestWindowManager::minimiseKeyTakesBothWindows_data()
{
    QTest::addColumn<bool>("fromAbout");  // pressed while the about window is active

    QTest::newRow("in the main window") << false;
    QTest::newRow("in the about window") << true;
}

// Ctrl+M as the keyboard presses it; the window manager restores the main
// window, the about window comes back with it, and the keyboard goes back
// to the window that had it.
void TestWindowManager::minimiseKeyTakesBothWindows()
{
    QFETCH(bool, fromAbout);
    ManagedWindows windows;
    QVERIFY(windows.showAbout());
    if (!fromAbout)
        QVERIFY(windows.activateMain());

    QVERIFY(pressOnXServer("ctrl+m"));
    QTRY_VERIFY(windows.main->isMinimized());
    QVERIFY(!windows.about.isVisible());
    // Unmapped by the window manager, so that it has minimised the window.
    QTRY_VERIFY(!windows.main->windowHandle()->isExposed());

    QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(windows.main->winId())}));
    QTRY_VERIFY(!windows.main->isMinimized());
    QTRY_VERIFY(windows.about.isVisible());
    QWidget* const hadTheKeyboard = fromAbout ? static_cast<QWidget*>(&windows.about) : windows.main.get();
    QVERIFY(QTest::qWaitForWindowActive(hadTheKeyboard));
}

void TestWindowManager::quitKeys_data()
{
    QTest::addColumn<QByteArray>("keys");

    QTest::newRow("Alt+F4, taken by the window manager") << QByteArray("alt+F4");
    QTest::newRow("Ctrl+Q") << QByteArray("ctrl+q");
}

// With the about window open as well, the borderless main window quits.
void TestWindowManager::quitKeys()
{
    QFETCH(QByteArray, keys);
    ManagedWindows windows;
    QVERIFY(windows.showAbout());
    QVERIFY(windows.activateMain());

    QCOMPARE(exitCodeOfLoopRunning([&keys] { QVERIFY(pressOnXServer(keys.constData())); }), 0);
}

// A screen reader hears the new precision as the focused field's new
// description (the test listens in Qt's bridge's place).
void TestWindowManager::precisionToldToScreenReaders()
{
    ManagedWindows windows;
    QTRY_VERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(hearEvents);
    heardEvents.clear();

    QVERIFY(pressOnXServer("ctrl+3"));
    QTRY_VERIFY(windows.main->conversion().roundingPrecision() == brevina::Precision::Three);
    QAccessible::installUpdateHandler(nullptr);

    QVERIFY(heard(windows.main->edtSK, QAccessible::DescriptionChanged, QStringLiteral("3 desatinné miesta")));
}

// Typing in the crown field, the user hears the euro amount: it is the new
// last sentence of the focused field's description, and the euro field
// tells its new text.
void TestWindowManager::resultToldToScreenReaders()
{
    ManagedWindows windows;
    QTRY_VERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(hearEvents);
    heardEvents.clear();

    QVERIFY(pressOnXServer("1"));
    QTRY_COMPARE(windows.main->edtEURO->text(), QStringLiteral("0,03 €"));
    QAccessible::installUpdateHandler(nullptr);

    QVERIFY(heard(windows.main->edtSK, QAccessible::DescriptionChanged, QStringLiteral("Výsledok: 0,03 €.")));
    QVERIFY(heard(windows.main->edtEURO, QAccessible::TextUpdated, QStringLiteral("0,03 €")) ||
            heard(windows.main->edtEURO, QAccessible::TextInserted, QStringLiteral("0,03 €")));
}

QTEST_MAIN(TestWindowManager)
#include "test_window_manager.moc"
