// SPDX-License-Identifier: MIT
// On a screen at 200 % both windows are drawn from the double-size skin, one
// picture pixel to one device pixel: every line of the skin stays exactly one
// logical pixel (two device pixels) wide, with no colour blended across it,
// and the layout stays the one designed in logical pixels.
#include <QImage>

#include <memory>

#include "about_window.h"
#include "focus_ring_testing.h"
#include "main_window_testing.h"

namespace {

constexpr int scale = 2;
const QColor navy(0x00, 0x33, 0x66);
const QColor white(0xff, 0xff, 0xff);
const QColor titleLightLine(0xc6, 0xe8, 0xff);

QImage deviceShot(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The device pixels of the logical rectangle `logical`.
QImage deviceRegion(const QImage& image, QRect logical)
{
    return image.copy(QRect(logical.topLeft() * scale, logical.size() * scale));
}

}  // namespace

class TestHighDensitySkin : public QObject {
    Q_OBJECT

public:
    // Before the application exists: every screen at 200 %.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void initTestCase();
    void focusRingAroundTheFocusedField();
    void cleanupTestCase();
    void skinShownPixelForPixel_data();
    void skinShownPixelForPixel();
    void frameColumnsStaySharp_data();
    void frameColumnsStaySharp();
    void frameRowsStaySharp_data();
    void frameRowsStaySharp();

private:
    PictureControl* pictureNamed(const QString& name) const;
    const QImage& shotOf(const QString& window) const;

    std::unique_ptr<TfrmMain> main_;
    std::unique_ptr<TfrmAbout> about_;
    QImage mainShot_;
    QImage aboutShot_;
};

void TestHighDensitySkin::initTestCase()
{
    QCOMPARE(qGuiApp->devicePixelRatio(), qreal(scale));
    main_ = shownMainWindow();
    about_ = std::make_unique<TfrmAbout>();
    main_->setAboutWindow(about_.get());
    QTest::mouseClick(main_->imgAbout, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(QTest::qWaitForWindowExposed(about_.get()));

    mainShot_ = deviceShot(*main_);
    aboutShot_ = deviceShot(*about_);
    // The layout is the designed one, in logical pixels.
    QCOMPARE(main_->size(), QSize(292, 120));
    QCOMPARE(about_->size(), QSize(469, 334));
    QCOMPARE(mainShot_.size(), QSize(292, 120) * scale);
    QCOMPARE(aboutShot_.size(), QSize(469, 334) * scale);
    // Qt's offscreen screen, 800 x 800 pixels, is 400 x 400 at 200 %: too
    // small for the designed places, so both windows come just inside it;
    // the about window, wider than the screen, shows its left edge.
    const QRect area = main_->screen()->availableGeometry();
    QCOMPARE(area, QRect(0, 0, 400, 400));
    QCOMPARE(main_->frameGeometry(), QRect(400 - 292, 190, 292, 120));
    QCOMPARE(about_->frameGeometry().left(), 0);
    QCOMPARE(about_->frameGeometry().bottom(), area.bottom());
}

void TestHighDensitySkin::cleanupTestCase()
{
    about_.reset();
    main_.reset();
}

PictureControl* TestHighDensitySkin::pictureNamed(const QString& name) const
{
    if (name == QLatin1String("imgTop"))
        return main_->imgTop;
    if (name == QLatin1String("imgBanner"))
        return main_->imgBanner;
    if (name == QLatin1String("imgBottom"))
        return main_->imgBottom;
    return name == QLatin1String("Image1") ? about_->Image1 : about_->Image2;
}

const QImage& TestHighDensitySkin::shotOf(const QString& window) const
{
    return window == QLatin1String("frmMain") ? mainShot_ : aboutShot_;
}

void TestHighDensitySkin::skinShownPixelForPixel_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("shown");  // logical client pixels where nothing lies above it

    QTest::newRow("title strip, left of the precision mark") << "imgTop" << QRect(0, 0, 156, 23);
    QTest::newRow("banner") << "imgBanner" << QRect(0, 23, 292, 46);
    QTest::newRow("input panel, above the white boxes") << "imgBottom" << QRect(0, 69, 292, 15);
    QTest::newRow("input panel, below the fields") << "imgBottom" << QRect(0, 110, 292, 10);
    // Image2's picture ends at row 86; on rows 87 and 88 Image2 draws nothing
    // and Image1 shows through.
    QTest::newRow("advertisement strip") << "Image2" << QRect(0, 0, 469, 87);
    QTest::newRow("information panel") << "Image1" << QRect(0, 87, 469, 247);
}

// Not scaled, not filtered: the window shows the double-size picture's own
// device pixels.
void TestHighDensitySkin::skinShownPixelForPixel()
{
    QFETCH(QString, picture);
    QFETCH(QRect, shown);
    PictureControl* control = pictureNamed(picture);
    const QImage& shot = shotOf(picture.startsWith(QLatin1String("img")) ? "frmMain" : "frmAbout");
    const QImage doubled = control->picture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(control->picture().devicePixelRatio(), qreal(scale));

    const QImage inPicture = deviceRegion(doubled, shown.translated(-control->pos()));
    QVERIFY(deviceRegion(shot, shown) == inPicture);
}

void TestHighDensitySkin::frameColumnsStaySharp_data()
{
    QTest::addColumn<int>("column");  // logical, of the navy frame
    QTest::addColumn<int>("inward");  // towards the window's inside
    QTest::addColumn<int>("row");  // logical

    QTest::newRow("left, title strip") << 0 << 1 << 10;
    QTest::newRow("left, banner") << 0 << 1 << 45;
    QTest::newRow("left, input panel") << 0 << 1 << 100;
    QTest::newRow("right, title strip") << 291 << -1 << 10;
    QTest::newRow("right, banner") << 291 << -1 << 45;
    QTest::newRow("right, input panel") << 291 << -1 << 100;
}

// Two device columns of pure navy, and beside them exactly the colour the
// picture has there, the same in both device columns of that logical pixel.
void TestHighDensitySkin::frameColumnsStaySharp()
{
    QFETCH(int, column);
    QFETCH(int, inward);
    QFETCH(int, row);
    const int firstDeviceColumn = column * scale;
    const int neighbour = inward > 0 ? firstDeviceColumn + scale : firstDeviceColumn - 1;

    for (int deviceRow = row * scale; deviceRow < (row + 1) * scale; ++deviceRow) {
        QCOMPARE(mainShot_.pixelColor(firstDeviceColumn, deviceRow), navy);
        QCOMPARE(mainShot_.pixelColor(firstDeviceColumn + 1, deviceRow), navy);
        const QColor beside = mainShot_.pixelColor(neighbour, deviceRow);
        QVERIFY(beside != navy);
        QCOMPARE(mainShot_.pixelColor(neighbour + inward, deviceRow), beside);
    }
}

void TestHighDensitySkin::frameRowsStaySharp_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("row");  // logical, of the navy line
    QTest::addColumn<int>("column");  // logical
    QTest::addColumn<QColor>("above");  // the colour of the logical row above; invalid: the picture's
    QTest::addColumn<QColor>("below");

    QTest::newRow("title strip, bottom line") << "frmMain" << 21 << 150 << QColor() << titleLightLine;
    QTest::newRow("input panel, bottom line, the window's last row") << "frmMain" << 119 << 150 << QColor() << QColor();
    QTest::newRow("about window, line at the left") << "frmAbout" << 86 << 5 << white << white;
    QTest::newRow("about window, line in the middle") << "frmAbout" << 86 << 234 << white << white;
    QTest::newRow("about window, line at the right") << "frmAbout" << 86 << 468 << white << white;
}

// Two device rows of pure navy, and above and below them exactly the colours
// of the neighbouring logical rows, with no shade in between.
void TestHighDensitySkin::frameRowsStaySharp()
{
    QFETCH(QString, window);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QColor, above);
    QFETCH(QColor, below);
    const QImage& shot = shotOf(window);
    const int firstDeviceRow = row * scale;
    const int deviceColumn = column * scale;

    QCOMPARE(shot.pixelColor(deviceColumn, firstDeviceRow), navy);
    QCOMPARE(shot.pixelColor(deviceColumn, firstDeviceRow + 1), navy);
    const QColor shownAbove = shot.pixelColor(deviceColumn, firstDeviceRow - 1);
    QVERIFY(shownAbove != navy);
    if (above.isValid())
        QCOMPARE(shownAbove, above);
    if (firstDeviceRow + scale < shot.height()) {
        const QColor shownBelow = shot.pixelColor(deviceColumn, firstDeviceRow + scale);
        QVERIFY(shownBelow != navy);
        if (below.isValid())
            QCOMPARE(shownBelow, below);
        QCOMPARE(shot.pixelColor(deviceColumn, firstDeviceRow + scale + 1), shownBelow);
    }
}

// The focused field's white box is lined by the ring, sharp and exact; the
// other box is not, and the ring moves with the focus.
void TestHighDensitySkin::focusRingAroundTheFocusedField()
{
    TfrmMain* window = main_.get();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    checkRingFollowsFocus(
        *window, [window] { return deviceShot(*window); }, scale);
}

QTEST_MAIN(TestHighDensitySkin)
#include "test_high_density_skin.moc"
