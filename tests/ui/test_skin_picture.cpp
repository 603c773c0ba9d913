// SPDX-License-Identifier: MIT
// From 150 % on, the skin is drawn from its double-size pictures, so it stays
// sharp while keeping the layout designed in pixels at 100 %; below, from the
// designed ones. CTest runs this test at 200 %, at 150 % and at 125 %
// (QT_SCALE_FACTOR).
#include <QGuiApplication>
#include <QTest>

#include "skin_picture.h"

class TestSkinPicture : public QObject {
    Q_OBJECT

public:
    // Before the application exists: every screen at 200 %, unless the run
    // names another scale.
    static void initMain()
    {
        if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            qputenv("QT_SCALE_FACTOR", "2");
    }

private slots:
    void doubleSizeFromOneAndAHalf_data();
    void doubleSizeFromOneAndAHalf();
    void missingPictureIsNull();
};

void TestSkinPicture::doubleSizeFromOneAndAHalf_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("designedSize");

    QTest::newRow("title strip") << "title.bmp" << QSize(294, 24);
    QTest::newRow("close button") << "close.bmp" << QSize(16, 16);
    QTest::newRow("hand cursor") << "hand.png" << QSize(32, 32);
}

void TestSkinPicture::doubleSizeFromOneAndAHalf()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, designedSize);
    const qreal scale = qGuiApp->devicePixelRatio();
    QVERIFY2(scale == 2.0 || scale == 1.5 || scale == 1.25, qPrintable(QString::number(scale)));
    const int pictureScale = scale >= 1.5 ? 2 : 1;

    const QPixmap picture = skinPicture(fileName);

    QCOMPARE(picture.devicePixelRatio(), qreal(pictureScale));
    QCOMPARE(picture.size(), designedSize * pictureScale);
    QCOMPARE(picture.deviceIndependentSize().toSize(), designedSize);
}

void TestSkinPicture::missingPictureIsNull() { QVERIFY(skinPicture(QStringLiteral("no-such-picture.bmp")).isNull()); }

QTEST_MAIN(TestSkinPicture)
#include "test_skin_picture.moc"
