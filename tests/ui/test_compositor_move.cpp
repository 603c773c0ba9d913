// SPDX-License-Identifier: MIT
// Which desktops move the main window themselves when its title strip is
// dragged: every Wayland session, whichever of Qt's platforms draws the
// window and whichever of the two variables tells the session; no X11 one.
#include <QTest>

#include "compositor_move.h"

class TestCompositorMove : public QObject {
    Q_OBJECT

private slots:
    void waylandSessionsMoveTheWindow_data();
    void waylandSessionsMoveTheWindow();
};

void TestCompositorMove::waylandSessionsMoveTheWindow_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<bool>("compositorMoves");

    // clang-format off
    QTest::newRow("X11 session") << "xcb" << "" << "x11" << false;
    QTest::newRow("X server without a session type") << "xcb" << "" << "" << false;
    QTest::newRow("console session's X server") << "xcb" << "" << "tty" << false;
    QTest::newRow("XWayland in a Wayland session") << "xcb" << "wayland-0" << "wayland" << true;
    QTest::newRow("XWayland, the socket alone") << "xcb" << "wayland-0" << "" << true;
    QTest::newRow("XWayland, the session type alone") << "xcb" << "" << "wayland" << true;
    QTest::newRow("native Wayland") << "wayland" << "wayland-0" << "wayland" << true;
    QTest::newRow("native Wayland through EGL, no variables") << "wayland-egl" << "" << "" << true;
    QTest::newRow("offscreen") << "offscreen" << "" << "" << false;
    // clang-format on
}

void TestCompositorMove::waylandSessionsMoveTheWindow()
{
    QFETCH(QString, platform);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QFETCH(bool, compositorMoves);

    QCOMPARE(compositorMovesWindows(platform, waylandDisplay, sessionType), compositorMoves);
}

QTEST_GUILESS_MAIN(TestCompositorMove)
#include "test_compositor_move.moc"
