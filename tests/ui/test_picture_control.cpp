// SPDX-License-Identifier: MIT
// A picture control clicks like a picture button, reports the mouse in its own
// coordinates, and leaves out the colour of its bottom-left pixel when it is
// transparent.
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "picture_control.h"

namespace {

// A 4 x 4 picture: black corners, red elsewhere, like a button with cut corners.
QPixmap buttonPicture()
{
    // This format has no alpha channel, so anything that shows through must come from the control
    // and not from the picture.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The bottom left pixel at (0, 3) is among the black ones, so black is the colour a
    // transparent control leaves out.
    for (const QPoint corner : {QPoint(0, 0), QPoint(3, 0), QPoint(0, 3), QPoint(3, 3)})
        image.setPixelColor(corner, Qt::black);
    return QPixmap::fromImage(image);
}

// A green window with one picture control at (2, 2) of the given size.
struct GreenWindow {
    // Declared before the picture because members are initialised in this order and the picture is
    // given the window as its parent.
    QWidget window;
    // Owned by the window, which deletes it as its child, so it needs no delete here.
    PictureControl* picture;

    GreenWindow(PictureControl::Transparency transparency, QSize controlSize)
        : picture(new PictureControl(buttonPicture(), transparency, &window))
    {
        // Leaves a green margin around the control: at 6 x 6 it covers pixels 2 to 7 and its
        // picture only 2 to 5.
        window.setFixedSize(12, 12);
        QPalette green = window.palette();
        green.setColor(QPalette::Window, Qt::green);
        window.setPalette(green);
        // Makes the window paint its own background, so a pixel the control leaves out is seen as
        // green.
        window.setAutoFillBackground(true);
        picture->setGeometry(QRect(QPoint(2, 2), controlSize));
    }
};

}  // namespace

// The click and mouse tests show the window and wait until it is exposed, since they need events
// delivered. The drawing test only grabs a picture and never shows it.
class TestPictureControl : public QObject {
    Q_OBJECT

private slots:
    void clicks_data();
    void clicks();
    void mouseEventsInOwnCoordinates();
    void drawnAtOwnSizeAndClipped_data();
    void drawnAtOwnSizeAndClipped();
};

void TestPictureControl::clicks_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("left click") << "left" << 1;
    QTest::newRow("left double-click clicks once") << "double" << 1;
    QTest::newRow("right click") << "right" << 0;
    QTest::newRow("middle click") << "middle" << 0;
    QTest::newRow("left released outside") << "away" << 0;
}

void TestPictureControl::clicks()
{
    QFETCH(QString, gesture);
    QFETCH(int, expectedClicks);
    GreenWindow green(PictureControl::Transparency::Opaque, QSize(6, 6));
    green.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&green.window));
    QSignalSpy clicked(green.picture, &PictureControl::clicked);
    // Through the window, as the window system delivers them.
    QWindow* window = green.window.windowHandle();
    // In window coordinates; in the control this is (3, 3).
    const QPoint inside(5, 5);

    if (gesture == QLatin1String("left")) {
        QTest::mouseClick(window, Qt::LeftButton, {}, inside);
    } else if (gesture == QLatin1String("double")) {
        // A double-click has two presses and two releases, so a control that clicked on every
        // release would report 2.
        QTest::mouseDClick(window, Qt::LeftButton, {}, inside);
    } else if (gesture == QLatin1String("right")) {
        QTest::mouseClick(window, Qt::RightButton, {}, inside);
    } else if (gesture == QLatin1String("middle")) {
        QTest::mouseClick(window, Qt::MiddleButton, {}, inside);
    } else {
        QTest::mousePress(window, Qt::LeftButton, {}, inside);
        // Outside the 12 pixel wide window. Qt still sends the release to the control that was
        // pressed, so the control itself must notice that the pointer has left it.
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(40, 5));
    }

    QCOMPARE(clicked.count(), expectedClicks);
}

void TestPictureControl::mouseEventsInOwnCoordinates()
{
    GreenWindow green(PictureControl::Transparency::Opaque, QSize(6, 6));
    green.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&green.window));
    QSignalSpy pressed(green.picture, &PictureControl::mousePressed);
    QSignalSpy moved(green.picture, &PictureControl::mouseMoved);

    // Moves without a button reach a widget only if it tracks the mouse. The control lies at (2,
    // 2), so (5, 6) in the window is (3, 4) in its own coordinates.
    QTest::mouseMove(&green.window, QPoint(5, 6));  // no button held
    QTest::mousePress(green.picture, Qt::RightButton, {}, QPoint(1, 2));

    QVERIFY(!moved.isEmpty());
    // More than one move may be reported, so the latest counts.
    QCOMPARE(moved.last().at(0).toPoint(), QPoint(3, 4));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().at(0).toPoint(), QPoint(1, 2));
    QCOMPARE(pressed.first().at(1).value<Qt::MouseButton>(), Qt::RightButton);
    // Lets go of the button so that it does not stay held for the tests that follow.
    QTest::mouseRelease(green.picture, Qt::RightButton, {}, QPoint(1, 2));
}

void TestPictureControl::drawnAtOwnSizeAndClipped_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QSize>("controlSize");
    QTest::addColumn<QPoint>("pixel");  // in the window
    QTest::addColumn<QColor>("colour");

    const QColor red(Qt::red), black(Qt::black), green(Qt::green);
    QTest::newRow("opaque corner") << false << QSize(6, 6) << QPoint(2, 2) << black;
    QTest::newRow("opaque inside") << false << QSize(6, 6) << QPoint(3, 3) << red;
    QTest::newRow("transparent corner") << true << QSize(6, 6) << QPoint(2, 2) << green;
    // The picture's bottom right corner. It vanishes because it has the same colour as the bottom
    // left pixel: colour decides, not position.
    QTest::newRow("transparent far corner") << true << QSize(6, 6) << QPoint(5, 5) << green;
    QTest::newRow("transparent inside") << true << QSize(6, 6) << QPoint(4, 3) << red;
    // Inside the control but past the 4 x 4 picture, which is neither stretched nor repeated, so
    // the window shows.
    QTest::newRow("beyond the picture") << false << QSize(6, 6) << QPoint(7, 7) << green;
    // A 2 x 2 control covers pixels 2 and 3 only. Drawn without clipping, the picture would make
    // this pixel red.
    QTest::newRow("clipped to the control") << false << QSize(2, 2) << QPoint(4, 3) << green;
}

void TestPictureControl::drawnAtOwnSizeAndClipped()
{
    QFETCH(bool, transparent);
    QFETCH(QSize, controlSize);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    GreenWindow window(transparent ? PictureControl::Transparency::BottomLeftColour
                                   : PictureControl::Transparency::Opaque,
                       controlSize);

    // Renders the window together with its child into a picture, without needing it on the screen.
    const QImage shot = window.window.grab().toImage();

    QCOMPARE(shot.pixelColor(pixel), colour);
}

QTEST_MAIN(TestPictureControl)
#include "test_picture_control.moc"
