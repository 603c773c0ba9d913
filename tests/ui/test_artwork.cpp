// SPDX-License-Identifier: MIT
// The skin's pictures as the windows rely on them: each loads from the
// resources with its size and file format, its @2x twin is exactly twice
// as large and draws the same lines on the same logical pixels, and the
// drawing of tools/skin redraws every committed file: the same layout byte
// for byte, the same colours up to a small tolerance.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <span>

#include "picture_difference_testing.h"
#include "skin_canvas.h"
#include "skin_files.h"

namespace {

enum class FileKind { IndexedBmp, TrueColourBmp, Png };

// Offsets in a BITMAPFILEHEADER followed by a BITMAPINFOHEADER.
constexpr int bmpHeightOffset = 22;
constexpr int bmpBitCountOffset = 28;
constexpr int bmpCompressionOffset = 30;
// The colour type byte of a PNG's IHDR chunk; 6 is RGBA.
constexpr int pngColourTypeOffset = 25;
constexpr char pngRgba = 6;

const QColor navy(0x00, 0x33, 0x66);
const QColor white(0xff, 0xff, 0xff);
const QColor black(0x00, 0x00, 0x00);

QString resourcePath(const QString& name, int scale)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString twin = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral(":/skin/") + name.left(dot) + twin + name.mid(dot);
}

// The program icon's sizes for the icon theme besides brevina.png's 32,
// each a design of its own with no twin.
constexpr int themeIconSizes[] = {16, 24, 48, 64, 128, 256};
// The same icon at the sizes of the page's web app manifest.
constexpr int webAppIconSizes[] = {192, 512};

QString themeIconPath(int size) { return QStringLiteral(":/skin/brevina-%1.png").arg(size); }

QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage picture(const QString& name, int scale) { return QImage(resourcePath(name, scale)); }

int littleEndian16(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

qint32 littleEndian32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

// Where a fact about one logical pixel is checked in its scale × scale
// block: a line is sharp, so the whole block carries its colour; a
// gradient reaches its end colour only on its outermost device row.
enum class Where { WholePixel, TopDeviceRow, BottomDeviceRow };

// What a redrawn file must share with the committed one: exactly its
// headers, which decide the file's layout (for a BMP its file size,
// dimensions, bit depth, compression and palette length; for a PNG its IHDR:
// dimensions, bit depth, colour type); its colours only up to the tolerance
// of pictureDifference, since they are blended by the processor's code paths.
constexpr int bmpHeadersSize = 54;  // BITMAPFILEHEADER + BITMAPINFOHEADER
constexpr int pngHeaderEnd = 8 + 25;  // the signature and the IHDR chunk

QString redrawingDifference(const QByteArray& committed, const QByteArray& redrawn)
{
    const int headerSize = committed.startsWith("BM") ? bmpHeadersSize : pngHeaderEnd;
    if (committed.left(headerSize) != redrawn.left(headerSize))
        return QStringLiteral("the file headers differ");
    return pictureDifference(QImage::fromData(committed), QImage::fromData(redrawn));
}

}  // namespace

Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(Where)

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void fileFormat_data();
    void fileFormat();
    void twinIsTwiceAsLarge_data();
    void twinIsTwiceAsLarge();
    void pixelFacts_data();
    void pixelFacts();
    void buttonsLeaveOutOnlyTheirCorners_data();
    void buttonsLeaveOutOnlyTheirCorners();
    void iconAlphaIsOnOrOff_data();
    void iconAlphaIsOnOrOff();
    void themeIconIsAnUprightCalculator_data();
    void themeIconIsAnUprightCalculator();
    void cursorIsBlackWhiteOrClear_data();
    void cursorIsBlackWhiteOrClear();
    void productNameFillsItsPlace_data();
    void productNameFillsItsPlace();
    void generatorRedrawsTheCommittedFiles();

private:
    static void addScaleRows();
};

void TestArtwork::addScaleRows()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
}

void TestArtwork::fileFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<FileKind>("kind");
    const struct {
        const char* name;
        QSize size;
        FileKind kind;
    } pictures[] = {
        {"title.bmp", {294, 24}, FileKind::IndexedBmp},
        {"banner.bmp", {294, 46}, FileKind::IndexedBmp},
        {"panel.bmp", {294, 52}, FileKind::IndexedBmp},
        {"close.bmp", {16, 16}, FileKind::TrueColourBmp},
        {"minimize.bmp", {16, 16}, FileKind::TrueColourBmp},
        {"about.bmp", {16, 16}, FileKind::TrueColourBmp},
        {"options.bmp", {16, 16}, FileKind::TrueColourBmp},
        {"about-strip.bmp", {479, 88}, FileKind::TrueColourBmp},
        {"about-info.bmp", {479, 256}, FileKind::TrueColourBmp},
        {"brevina.png", {32, 32}, FileKind::Png},
        {"hand.png", {32, 32}, FileKind::Png},
    };
    for (const auto& entry : pictures) {
        for (const int scale : {1, 2}) {
            const QString name = QString::fromLatin1(entry.name);
            QTest::addRow("%s", qPrintable(resourcePath(name, scale)))
                << resourcePath(name, scale) << entry.size * scale << entry.kind;
        }
    }
    for (const auto& sizes : {std::span<const int>(themeIconSizes), std::span<const int>(webAppIconSizes)}) {
        for (const int size : sizes) {
            QTest::addRow("%s", qPrintable(themeIconPath(size)))
                << themeIconPath(size) << QSize(size, size) << FileKind::Png;
        }
    }
}

void TestArtwork::fileFormat()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(FileKind, kind);
    const QByteArray bytes = resourceBytes(name);
    const QImage image = QImage::fromData(bytes);
    QVERIFY2(!image.isNull(), "the resource does not load as a picture");
    QCOMPARE(image.size(), size);
    if (kind == FileKind::Png) {
        QVERIFY(bytes.startsWith("\x89PNG"));
        QCOMPARE(bytes.at(pngColourTypeOffset), pngRgba);
        return;
    }
    QVERIFY(bytes.startsWith("BM"));
    QCOMPARE(littleEndian16(bytes, bmpBitCountOffset), kind == FileKind::IndexedBmp ? 8 : 24);
    QCOMPARE(littleEndian32(bytes, bmpCompressionOffset), 0);  // BI_RGB
    QVERIFY2(littleEndian32(bytes, bmpHeightOffset) > 0, "rows must be stored bottom-up");
    if (kind == FileKind::IndexedBmp)
        QCOMPARE(image.format(), QImage::Format_Indexed8);
}

void TestArtwork::twinIsTwiceAsLarge_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"title.bmp", "banner.bmp", "panel.bmp", "close.bmp", "minimize.bmp", "about.bmp",
                             "options.bmp", "about-strip.bmp", "about-info.bmp", "brevina.png", "hand.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestArtwork::twinIsTwiceAsLarge()
{
    QFETCH(QString, name);
    QCOMPARE(picture(name, 2).size(), picture(name, 1).size() * 2);
}

void TestArtwork::pixelFacts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("pixel");  // logical picture coordinates
    QTest::addColumn<Where>("where");
    QTest::addColumn<QColor>("colour");
    // The strips are drawn from client x -1, so client x 0 is picture
    // column 1 and client x 291 is column 292; the title starts at client
    // row -1, the banner at row 23 and the panel at row 69.
    const struct {
        const char* row;
        const char* name;
        QPoint pixel;
        Where where;
        QColor colour;
    } facts[] = {
        {"title: navy frame at client x 0", "title.bmp", {1, 11}, Where::WholePixel, navy},
        {"title: navy frame at client x 291", "title.bmp", {292, 11}, Where::WholePixel, navy},
        {"title: navy line at client row 0", "title.bmp", {150, 1}, Where::WholePixel, navy},
        {"title: gradient starts at 0099FF on row 1",
         "title.bmp",
         {200, 2},
         Where::TopDeviceRow,
         QColor(0x00, 0x99, 0xff)},
        {"title: gradient ends at F2FAFF on row 20",
         "title.bmp",
         {200, 21},
         Where::BottomDeviceRow,
         QColor(0xf2, 0xfa, 0xff)},
        {"title: navy line at client row 21", "title.bmp", {200, 22}, Where::WholePixel, navy},
        {"title: light line at client row 22", "title.bmp", {200, 23}, Where::WholePixel, QColor(0xc6, 0xe8, 0xff)},
        {"title: white margin above the window", "title.bmp", {150, 0}, Where::WholePixel, white},
        {"title: white margin left of the window", "title.bmp", {0, 11}, Where::WholePixel, white},
        {"title: white margin right of the window", "title.bmp", {293, 11}, Where::WholePixel, white},
        {"banner: navy frame at client x 0", "banner.bmp", {1, 20}, Where::WholePixel, navy},
        {"banner: navy frame at client x 291", "banner.bmp", {292, 20}, Where::WholePixel, navy},
        {"banner: white margin left of the window", "banner.bmp", {0, 20}, Where::WholePixel, white},
        {"banner: light blue frame at the top", "banner.bmp", {151, 1}, Where::WholePixel, QColor(0xa9, 0xdb, 0xff)},
        {"banner: light blue frame at the left", "banner.bmp", {2, 17}, Where::WholePixel, QColor(0xa9, 0xdb, 0xff)},
        {"banner: yellow zone at the left", "banner.bmp", {5, 3}, Where::WholePixel, QColor(0xff, 0xce, 0x08)},
        {"banner: deep blue zone at the right", "banner.bmp", {287, 42}, Where::WholePixel, QColor(0x00, 0x3a, 0x74)},
        {"panel: navy frame at client x 0", "panel.bmp", {1, 25}, Where::WholePixel, navy},
        {"panel: navy frame at client x 291", "panel.bmp", {292, 25}, Where::WholePixel, navy},
        {"panel: gradient starts at 59BDFF on row 69",
         "panel.bmp",
         {146, 0},
         Where::TopDeviceRow,
         QColor(0x59, 0xbd, 0xff)},
        {"panel: gradient ends at 0099FF on row 118",
         "panel.bmp",
         {146, 49},
         Where::BottomDeviceRow,
         QColor(0x00, 0x99, 0xff)},
        {"panel: navy line at client row 119", "panel.bmp", {146, 50}, Where::WholePixel, navy},
        {"panel: white margin below the window", "panel.bmp", {146, 51}, Where::WholePixel, white},
        {"panel: crown field is white", "panel.bmp", {11, 15}, Where::WholePixel, white},
        {"panel: euro field is white", "panel.bmp", {280, 40}, Where::WholePixel, white},
        {"panel: equals sign is navy", "panel.bmp", {145, 25}, Where::WholePixel, navy},
        {"about strip: navy line at client row 86", "about-strip.bmp", {240, 87}, Where::WholePixel, navy},
        {"about strip: white background", "about-strip.bmp", {240, 80}, Where::WholePixel, white},
        {"about info: white background", "about-info.bmp", {470, 250}, Where::WholePixel, white},
    };
    for (const auto& fact : facts) {
        for (const int scale : {1, 2}) {
            QTest::addRow("%s, scale %d", fact.row, scale)
                << resourcePath(QString::fromLatin1(fact.name), scale) << fact.pixel << fact.where << fact.colour;
        }
    }
}

void TestArtwork::pixelFacts()
{
    QFETCH(QString, name);
    QFETCH(QPoint, pixel);
    QFETCH(Where, where);
    QFETCH(QColor, colour);
    const QImage image(name);
    const int scale = name.contains(QLatin1String("@2x")) ? 2 : 1;
    const int firstRow = where == Where::BottomDeviceRow ? scale - 1 : 0;
    const int lastRow = where == Where::TopDeviceRow ? 0 : scale - 1;
    for (int dy = firstRow; dy <= lastRow; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
            const QPoint device = pixel * scale + QPoint(dx, dy);
            QCOMPARE(image.pixelColor(device).name(), colour.name());
        }
    }
}

void TestArtwork::buttonsLeaveOutOnlyTheirCorners_data()
{
    QTest::addColumn<QString>("name");
    for (const char* button : {"close.bmp", "minimize.bmp", "about.bmp", "options.bmp"})
        for (const int scale : {1, 2})
            QTest::addRow("%s, scale %d", button, scale) << resourcePath(QString::fromLatin1(button), scale);
}

// The window leaves out the colour of a button's bottom-left pixel: black,
// which only the four corner pixels may carry, so the button is a square
// with cut corners.
void TestArtwork::buttonsLeaveOutOnlyTheirCorners()
{
    QFETCH(QString, name);
    const QImage image(name);
    const int scale = image.width() / 16;
    const int last = image.width() - 1;
    QCOMPARE(image.pixelColor(0, last), black);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool corner = (x < scale || x > last - scale) && (y < scale || y > last - scale);
            QVERIFY2((image.pixelColor(x, y) == black) == corner,
                     qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestArtwork::iconAlphaIsOnOrOff_data() { addScaleRows(); }

void TestArtwork::iconAlphaIsOnOrOff()
{
    QFETCH(int, scale);
    const QImage icon = picture(QStringLiteral("brevina.png"), scale).convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const int alpha = qAlpha(icon.pixel(x, y));
            QVERIFY2(alpha == 0 || alpha == 255, qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            opaque += alpha == 255;
        }
    }
    // An upright calculator: most of the square, not all of it.
    QVERIFY(opaque > icon.width() * icon.height() / 2);
    QVERIFY(opaque < icon.width() * icon.height());
}

void TestArtwork::themeIconIsAnUprightCalculator_data()
{
    QTest::addColumn<int>("size");
    for (const auto& sizes : {std::span<const int>(themeIconSizes), std::span<const int>(webAppIconSizes)}) {
        for (const int size : sizes)
            QTest::addRow("%d px", size) << size;
    }
}

// At every size the icon is the calculator standing upright in the square:
// clear in the corners, opaque in the middle, nearly the full height and
// clearly narrower than high.
void TestArtwork::themeIconIsAnUprightCalculator()
{
    QFETCH(int, size);
    const QImage icon = QImage(themeIconPath(size)).convertToFormat(QImage::Format_ARGB32);
    const int last = size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    QRect opaque;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (qAlpha(icon.pixel(x, y)) == 255)
                opaque |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(opaque.height() >= size * 85 / 100, qPrintable(QString::number(opaque.height())));
    QVERIFY2(opaque.width() <= opaque.height() * 3 / 4, qPrintable(QString::number(opaque.width())));
}

void TestArtwork::cursorIsBlackWhiteOrClear_data() { addScaleRows(); }

void TestArtwork::cursorIsBlackWhiteOrClear()
{
    QFETCH(int, scale);
    const QImage hand = picture(QStringLiteral("hand.png"), scale).convertToFormat(QImage::Format_ARGB32);
    const QList<QRgb> allowed = {qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 255)};
    for (int y = 0; y < hand.height(); ++y) {
        for (int x = 0; x < hand.width(); ++x) {
            const QRgb pixel = hand.pixel(x, y);
            QVERIFY2(qAlpha(pixel) == 0 || allowed.contains(pixel),
                     qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
    }
    // The hotspot (7, 1) is the top of the raised finger: black, with
    // nothing above it.
    const QPoint hotspot = QPoint(7, 1) * scale;
    QCOMPARE(hand.pixel(hotspot), qRgba(0, 0, 0, 255));
    QCOMPARE(qAlpha(hand.pixel(hotspot - QPoint(0, 1))), 0);
}

void TestArtwork::productNameFillsItsPlace_data() { addScaleRows(); }

// The navy name in the title strip: capitals on client rows 5 to 15 (11
// pixels high), ink from client x 5 to x 134, over plain gradient rows.
void TestArtwork::productNameFillsItsPlace()
{
    QFETCH(int, scale);
    const QImage title = picture(QStringLiteral("title.bmp"), scale);
    constexpr int plainColumn = 200;  // between the name and the buttons
    // A pixel belongs to the name where it is clearly darker than the
    // gradient on its row (a half-covered edge pixel counts).
    constexpr int inkContrast = 60;
    QRect ink;
    for (int y = 2 * scale; y < 22 * scale; ++y) {
        const int plain = qGreen(title.pixel(plainColumn * scale, y));
        for (int x = 2 * scale; x < plainColumn * scale; ++x) {
            if (plain - qGreen(title.pixel(x, y)) > inkContrast)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // From device pixels to client coordinates (picture column 1 is client x 0).
    QCOMPARE(ink.left() / scale - 1, 5);
    QCOMPARE(ink.right() / scale - 1, 134);
    QCOMPARE(ink.top() / scale - 1, 5);
    QCOMPARE(ink.bottom() / scale - 1, 15);
}

// The drawing runs in this process, so that it runs on the processor (or
// the emulated one) that the test runs on.
void TestArtwork::generatorRedrawsTheCommittedFiles()
{
    QVERIFY2(skin::loadSkinFonts(), "DejaVu Sans is missing (Debian package fonts-dejavu-core)");
    const QList<skin::SkinFile> drawn = skin::drawSkinFiles();
    QStringList drawnNames;
    for (const skin::SkinFile& file : drawn)
        drawnNames.append(file.name);
    drawnNames.sort();
    QCOMPARE(drawnNames, QDir(QStringLiteral(":/skin")).entryList(QDir::Files, QDir::Name));
    for (const skin::SkinFile& file : drawn) {
        const QString difference =
            redrawingDifference(resourceBytes(QStringLiteral(":/skin/") + file.name), file.bytes);
        QVERIFY2(difference.isEmpty(), qPrintable(file.name + QStringLiteral(": ") + difference));
    }
}

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
