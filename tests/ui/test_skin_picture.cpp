// SPDX-License-Identifier: MIT
// On a screen at 200 % the skin is drawn from its double-size pictures, so it
// stays sharp while keeping the layout designed in pixels at 100 %.
#include <QTest>

#include "skin_picture.h"

class TestSkinPicture : public QObject {
    Q_OBJECT

public:
    // Before the application exists: every screen at 200 %.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void doubleSizeOnDoubleScaleScreens_data();
    void doubleSizeOnDoubleScaleScreens();
    void missingPictureIsNull();
};

void TestSkinPicture::doubleSizeOnDoubleScaleScreens_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("designedSize");

    QTest::newRow("title strip") << "title.bmp" << QSize(294, 24);
    QTest::newRow("close button") << "close.bmp" << QSize(16, 16);
    QTest::newRow("hand cursor") << "hand.png" << QSize(32, 32);
}

void TestSkinPicture::doubleSizeOnDoubleScaleScreens()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, designedSize);
    QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);

    const QPixmap picture = skinPicture(fileName);

    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), designedSize * 2);
    QCOMPARE(picture.deviceIndependentSize().toSize(), designedSize);
}

void TestSkinPicture::missingPictureIsNull() { QVERIFY(skinPicture(QStringLiteral("no-such-picture.bmp")).isNull()); }

QTEST_MAIN(TestSkinPicture)
#include "test_skin_picture.moc"
