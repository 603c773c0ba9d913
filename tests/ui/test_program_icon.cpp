// SPDX-License-Identifier: MIT
// The icon the windows publish: every size the icon is drawn at, each its
// own picture at its own size, so that a window manager asking for a large
// icon is not handed a small one scaled up; the small sizes at once, the
// large ones when the event loop runs.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QtTest>

#include <algorithm>

#include "picture_difference_testing.h"
#include "program_icon.h"

namespace {

QList<QSize> sortedSizes(const QIcon& icon)
{
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    return sizes;
}

const QList<QSize> smallSizes = {{16, 16}, {24, 24}, {32, 32}, {48, 48}};
const QList<QSize> allSizes = smallSizes + QList<QSize>{{64, 64}, {128, 128}, {256, 256}};

}  // namespace

class TestProgramIcon : public QObject {
    Q_OBJECT

private slots:
    void offersEverySize();
    void eachSizeIsItsOwnPicture_data();
    void eachSizeIsItsOwnPicture();
    void publishedSmallSizesFirstThenAll();
};

void TestProgramIcon::offersEverySize() { QCOMPARE(sortedSizes(programIcon()), allSizes); }

void TestProgramIcon::eachSizeIsItsOwnPicture_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("file");
    for (const int size : {16, 24, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size << QStringLiteral(":/skin/brevina-%1.png").arg(size);
    QTest::newRow("32 px") << 32 << QStringLiteral(":/skin/brevina.png");
}

void TestProgramIcon::eachSizeIsItsOwnPicture()
{
    QFETCH(int, size);
    QFETCH(QString, file);
    const QPixmap pixmap = programIcon().pixmap(QSize(size, size), 1.0);
    QCOMPARE(pixmap.devicePixelRatio(), 1.0);
    // The pixmap keeps its colours premultiplied; the way back rounds by the
    // processor's code path, so the picture is compared within a tolerance.
    const QString difference = pictureDifference(QImage(file), pixmap.toImage());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestProgramIcon::publishedSmallSizesFirstThenAll()
{
    publishProgramIcon();
    QCOMPARE(sortedSizes(QGuiApplication::windowIcon()), smallSizes);
    QTRY_COMPARE(sortedSizes(QGuiApplication::windowIcon()), allSizes);
}

QTEST_MAIN(TestProgramIcon)
#include "test_program_icon.moc"
