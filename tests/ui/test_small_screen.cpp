// SPDX-License-Identifier: MIT
// Both windows on a small screen at 200 %, under openbox: a 1024 x 768
// monitor is 512 x 384 pixels to the program, too small for the main
// window's designed place (482, 190) and for the framed about window at
// (370, 247). Each opens just inside the screen instead, whole.
// with_window_manager.sh --screen 1024x768 runs this test.
#include <QScreen>

#include <memory>

#include "about_window.h"
#include "main_window_testing.h"
#include "window_manager_testing.h"

namespace {

constexpr QRect smallScreen(0, 0, 512, 384);

// The frame as the window manager has drawn it, once it has; an empty
// rectangle when it has not drawn one in time.
QRect framedGeometry(QWidget& window)
{
    QRect frame;
    const bool framed = QTest::qWaitFor([&window, &frame] {
        frame = window.windowHandle()->frameGeometry();
        return frame.height() > window.height();
    });
    return framed ? frame : QRect();
}

}  // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT

public:
    // Before the application exists: the screen at 200 %.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowWhole();
    void aboutWindowWhole();

private:
    std::unique_ptr<TfrmMain> main_;
    std::unique_ptr<TfrmAbout> about_;
};

void TestSmallScreen::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), smallScreen);
    main_ = shownMainWindow();
    about_ = std::make_unique<TfrmAbout>();
    main_->setAboutWindow(about_.get());
}

void TestSmallScreen::cleanupTestCase()
{
    about_.reset();
    main_.reset();
}

// The borderless main window keeps its designed row, where it fits, and
// comes left just as far as it must.
void TestSmallScreen::mainWindowWhole()
{
    const QRect area = main_->screen()->availableGeometry();
    QCOMPARE(main_->frameGeometry(), QRect(area.right() + 1 - 292, 190, 292, 120));
    saveScreenshot();
}

// Framed by openbox, the about window is pulled up and left only as far as
// needed: flush with the bottom and right edges.
void TestSmallScreen::aboutWindowWhole()
{
    const QRect area = main_->screen()->availableGeometry();
    QVERIFY(pressOnXServer("F1"));
    QTRY_VERIFY(about_->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(about_.get()));
    QVERIFY2(framedGeometry(*about_).height() > about_->height(), "openbox framed the about window");

    const auto placed = [this, area] {
        const QRect frame = about_->windowHandle()->frameGeometry();
        return area.contains(frame) && frame.bottom() == area.bottom() && frame.right() == area.right();
    };
    QTRY_VERIFY2(placed(), qPrintable(QDebug::toString(about_->windowHandle()->frameGeometry())));
    saveScreenshot();
}

QTEST_MAIN(TestSmallScreen)
#include "test_small_screen.moc"
