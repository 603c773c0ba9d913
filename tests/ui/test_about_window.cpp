// SPDX-License-Identifier: MIT
// The about window as the user meets it: shown by the main window's about
// button, a tool window at its place with its two pictures, the download link
// on the top rows, hiding on any click or close and coming back where it was.
#include <QUrl>

#include <memory>

#include "about_window.h"
#include "application_cursor.h"
#include "main_window_testing.h"

namespace {

constexpr QPoint designedPosition(370, 247);

// A main window with its about window, the download link watched.
struct BothWindows {
    std::unique_ptr<TfrmMain> main = shownMainWindow();
    TfrmAbout about;
    QList<QUrl> opened;

    BothWindows()
    {
        main->setAboutWindow(&about);
        about.setUrlOpener([this](const QUrl& address) { opened.append(address); });
    }

    // The way the user opens it: a click on the about button.
    bool clickAboutButton()
    {
        QTest::mouseClick(main->imgAbout, Qt::LeftButton, {}, QPoint(8, 8));
        return QTest::qWaitForWindowActive(&about);
    }
};

// Whether `address` is the web page `page` ("www.example.com/download")
// over https: a download page fetched in the clear can be tampered with.
bool isWebAddressOf(const QUrl& address, const QString& page)
{
    return address.scheme() == QStringLiteral("https") &&
        address.toString(QUrl::RemoveScheme) == QStringLiteral("//") + page;
}

// Clicks the about window where the user would, so that the click lands on
// whichever picture lies on top there.
void clickAboutWindow(TfrmAbout& about, QPoint clientPoint)
{
    QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, clientPoint);
}

}  // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT

public:
    // Before the application exists: a screen of 1280 x 1024 pixels, where
    // the window fits at its designed place (Qt's default offscreen screen
    // of 800 x 800 is too narrow for it, and would move it inside).
    static void initMain() { qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + BREVINA_TWO_SCREENS); }

private slots:
    void cleanup();
    void createdHiddenAtItsPlace();
    void toolWindowWithOnlyACloseBox();
    void aboutButtonShowsIt();
    void picturesSitWhereDesigned_data();
    void picturesSitWhereDesigned();
    void hints_data();
    void hints();
    void clickHidesAndTopRowsOpenDownloadPage_data();
    void clickHidesAndTopRowsOpenDownloadPage();
    void closeOnlyHides();
    void showAgainKeepsThePlace_data();
    void showAgainKeepsThePlace();
    void showWhileVisibleOnlyBringsToFront();
    void showWhileMinimisedRestoresIt();
    void minimiseTakesItAlong_data();
    void minimiseTakesItAlong();
    void handCursorStaysOverIt();
};

void TestAboutWindow::cleanup() { application_cursor::setDefault(); }

void TestAboutWindow::createdHiddenAtItsPlace()
{
    TfrmAbout about;
    QVERIFY(!about.isVisible());
    QCOMPARE(about.pos(), designedPosition);
    QCOMPARE(about.size(), QSize(469, 334));
}

void TestAboutWindow::toolWindowWithOnlyACloseBox()
{
    TfrmAbout about;
    const Qt::WindowFlags flags = about.windowFlags();
    QCOMPARE(about.windowType(), Qt::Tool);  // no taskbar entry
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(about.parentWidget() == nullptr);  // a sibling, not a child, of the main window
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.windowTitle(), QStringLiteral("O programe..."));
    QCOMPARE(about.focusPolicy(), Qt::NoFocus);
}

void TestAboutWindow::aboutButtonShowsIt()
{
    BothWindows windows;
    QVERIFY(windows.clickAboutButton());
    QVERIFY(windows.about.isVisible());
    QCOMPARE(windows.about.pos(), designedPosition);
    QCOMPARE(windows.about.geometry().size(), QSize(469, 334));
    QVERIFY(windows.main->isVisible());  // the main window stays usable
}

void TestAboutWindow::picturesSitWhereDesigned_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("pictureSize");

    QTest::newRow("Image1") << "Image1" << QRect(-1, 78, 473, 257) << QSize(479, 256);
    QTest::newRow("Image2") << "Image2" << QRect(-1, -1, 474, 90) << QSize(479, 88);
}

void TestAboutWindow::picturesSitWhereDesigned()
{
    QFETCH(QString, picture);
    QFETCH(QRect, geometry);
    QFETCH(QSize, pictureSize);
    TfrmAbout about;
    PictureControl* control = picture == QLatin1String("Image1") ? about.Image1 : about.Image2;
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->picture().deviceIndependentSize().toSize(), pictureSize);
}

void TestAboutWindow::hints_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("hint");

    // clang-format off
    QTest::newRow("Image1 closes") << "Image1" << "Zavrieť";
    QTest::newRow("Image2 shows the download page") << "Image2" << BREVINA_HOME_PAGE "/download";
    // clang-format on
}

void TestAboutWindow::hints()
{
    QFETCH(QString, picture);
    QFETCH(QString, hint);
    TfrmAbout about;
    PictureControl* control = picture == QLatin1String("Image1") ? about.Image1 : about.Image2;
    QCOMPARE(control->toolTip(), hint);
    QCOMPARE(control->toolTipDuration(), 2500);
}

void TestAboutWindow::clickHidesAndTopRowsOpenDownloadPage_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("opensDownloadPage");

    QTest::newRow("top row") << QPoint(10, 0) << true;
    QTest::newRow("advertisement text") << QPoint(330, 40) << true;
    QTest::newRow("navy line, right edge") << QPoint(468, 86) << true;
    QTest::newRow("first row over Image1") << QPoint(234, 78) << true;
    QTest::newRow("last row over Image1") << QPoint(0, 88) << true;
    QTest::newRow("first row of Image1 alone") << QPoint(0, 89) << false;
    QTest::newRow("information panel") << QPoint(234, 200) << false;
    QTest::newRow("bottom right corner") << QPoint(468, 333) << false;
}

void TestAboutWindow::clickHidesAndTopRowsOpenDownloadPage()
{
    QFETCH(QPoint, point);
    QFETCH(bool, opensDownloadPage);
    BothWindows windows;
    QVERIFY(windows.clickAboutButton());

    clickAboutWindow(windows.about, point);

    QVERIFY(!windows.about.isVisible());
    QCOMPARE(windows.opened.size(), opensDownloadPage ? 1 : 0);
    if (opensDownloadPage) {
        QVERIFY2(isWebAddressOf(windows.opened.front(), QStringLiteral(BREVINA_HOME_PAGE "/download")),
                 qPrintable(windows.opened.front().toString()));
    }
    QTRY_VERIFY(windows.main->isActiveWindow());
}

// The close box and Alt+F4 send the same close request.
void TestAboutWindow::closeOnlyHides()
{
    BothWindows windows;
    QVERIFY(windows.clickAboutButton());

    windows.about.close();

    QVERIFY(!windows.about.isVisible());
    QVERIFY(windows.opened.isEmpty());
    QVERIFY(windows.main->isVisible());
    QTRY_VERIFY(windows.main->isActiveWindow());
    QVERIFY(windows.clickAboutButton());  // still there to be shown again
}

void TestAboutWindow::showAgainKeepsThePlace_data()
{
    QTest::addColumn<QPoint>("movedBy");  // by its caption bar, before closing

    QTest::newRow("left where it appeared") << QPoint(0, 0);
    QTest::newRow("moved by the user") << QPoint(-250, -180);
}

void TestAboutWindow::showAgainKeepsThePlace()
{
    QFETCH(QPoint, movedBy);
    BothWindows windows;
    QVERIFY(windows.clickAboutButton());
    windows.about.move(windows.about.pos() + movedBy);
    const QPoint place = windows.about.pos();

    clickAboutWindow(windows.about, QPoint(234, 200));
    QVERIFY(!windows.about.isVisible());
    QVERIFY(windows.clickAboutButton());

    QCOMPARE(windows.about.pos(), place);
}

// Behind the main window, the about button brings it to the front where it is.
void TestAboutWindow::showWhileVisibleOnlyBringsToFront()
{
    BothWindows windows;
    QVERIFY(windows.clickAboutButton());
    windows.about.move(100, 300);
    windows.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows.main.get()));

    QVERIFY(windows.clickAboutButton());

    QCOMPARE(windows.about.pos(), QPoint(100, 300));
    QVERIFY(windows.about.isVisible());
}

// A window manager that minimised the about window by itself leaves it
// visible to Qt; the about button brings it back, in front.
void TestAboutWindow::showWhileMinimisedRestoresIt()
{
    BothWindows windows;
    QVERIFY(windows.clickAboutButton());
    windows.about.setWindowState(windows.about.windowState() | Qt::WindowMinimized);
    QVERIFY(windows.about.isMinimized());
    windows.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows.main.get()));

    QVERIFY(windows.clickAboutButton());

    QVERIFY(!windows.about.isMinimized());
    QVERIFY(windows.about.isVisible());
}

void TestAboutWindow::minimiseTakesItAlong_data()
{
    QTest::addColumn<bool>("byButton");  // else by the window system
    QTest::addColumn<bool>("aboutShown");

    QTest::newRow("button, about shown") << true << true;
    QTest::newRow("button, about hidden") << true << false;
    QTest::newRow("window system, about shown") << false << true;
    QTest::newRow("window system, about hidden") << false << false;
}

void TestAboutWindow::minimiseTakesItAlong()
{
    QFETCH(bool, byButton);
    QFETCH(bool, aboutShown);
    BothWindows windows;
    if (aboutShown)
        QVERIFY(windows.clickAboutButton());
    const QPoint place = windows.about.pos();

    if (byButton)
        QTest::mouseClick(windows.main->imgMinimalize, Qt::LeftButton, {}, QPoint(8, 8));
    else
        windows.main->showMinimized();
    QVERIFY(windows.main->isMinimized());
    QVERIFY(!windows.about.isVisible());

    windows.main->showNormal();
    QCOMPARE(windows.about.isVisible(), aboutShown);
    QCOMPARE(windows.about.pos(), place);
}

// The hand the main window's buttons set stays over the about window until
// the pointer next passes over the main window's title strip or input panel.
void TestAboutWindow::handCursorStaysOverIt()
{
    BothWindows windows;
    QTest::mouseMove(windows.main.get(), windows.main->imgAbout->geometry().center());
    QVERIFY(application_cursor::isHand());
    QVERIFY(windows.clickAboutButton());

    QTest::mouseMove(windows.about.windowHandle(), QPoint(234, 40));
    QTest::mouseMove(windows.about.windowHandle(), QPoint(234, 200));

    QVERIFY(application_cursor::isHand());
}

QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
