// SPDX-License-Identifier: MIT
// The windows on a Wayland desktop, run by run_under_weston.sh as a client
// of weston's headless compositor: the program's choice of platform, the
// main window mapped, the about window shown and hidden from its buttons,
// and the close button ending the event loop with status 0. The buttons are
// clicked with Qt Test's events, since the compositor has no input device
// here. Where the window lands is not checked: weston's window manager for
// X11 windows sometimes keeps the place a window asks for and sometimes puts
// it at (32, 32), and it ignores the moves of a mapped window.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "about_window.h"
#include "display_platform.h"
#include "main_window.h"

namespace {

// XWayland starts with the first window; on a busy machine that takes more
// than Qt Test's usual five seconds.
constexpr int mapTimeoutMs = 30000;
constexpr QPoint buttonMiddle(8, 8);
// Below the about window's top picture, where a click only hides it.
constexpr QPoint aboutInfoPanel(200, 200);

}  // namespace

class TestWaylandSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnThroughXWayland();
    void mainWindowMaps();
    void aboutWindowShowsAndHides();
    void closeButtonEndsTheProgram();

private:
    TfrmMain frmMain_;
    TfrmAbout frmAbout_;
};

void TestWaylandSession::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        QSKIP("needs a Wayland desktop: run it through run_under_weston.sh");
    frmMain_.setAboutWindow(&frmAbout_);
}

void TestWaylandSession::drawnThroughXWayland() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

void TestWaylandSession::mainWindowMaps()
{
    frmMain_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frmMain_, mapTimeoutMs));
    QCOMPARE(frmMain_.size(), QSize(292, 120));
}

void TestWaylandSession::aboutWindowShowsAndHides()
{
    QTest::mouseClick(frmMain_.imgAbout, Qt::LeftButton, {}, buttonMiddle);
    QVERIFY(QTest::qWaitForWindowExposed(&frmAbout_, mapTimeoutMs));
    QVERIFY(frmAbout_.isVisible());

    QTest::mouseClick(frmAbout_.windowHandle(), Qt::LeftButton, {}, aboutInfoPanel);
    QTRY_VERIFY_WITH_TIMEOUT(!frmAbout_.windowHandle()->isExposed(), mapTimeoutMs);
    QVERIFY(!frmAbout_.isVisible());
}

void TestWaylandSession::closeButtonEndsTheProgram()
{
    QTimer::singleShot(0, this, [this] { QTest::mouseClick(frmMain_.imgClose, Qt::LeftButton, {}, buttonMiddle); });
    QCOMPARE(QApplication::exec(), 0);
}

int main(int argc, char* argv[])
{
    preferXWaylandOnWayland();
    QApplication application(argc, argv);
    TestWaylandSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wayland_session.moc"
