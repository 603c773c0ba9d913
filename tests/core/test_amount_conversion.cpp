// SPDX-License-Identifier: MIT
// The conversion of one amount text that the window's change handlers and
// brevina-convert share: its text, or where the text stops fitting, or
// which number went beyond the range.
#include <QtTest>

#include <string>

#include "amount_text/conversion.h"

using brevina::ConversionDirection;
using brevina::ConversionStatus;
using brevina::ConvertedAmount;

Q_DECLARE_METATYPE(ConversionDirection)
Q_DECLARE_METATYPE(ConversionStatus)

class TestAmountConversion : public QObject {
    Q_OBJECT

private slots:
    void convert_data()
    {
        QTest::addColumn<QString>("pointForm");
        QTest::addColumn<ConversionDirection>("direction");
        QTest::addColumn<ConversionStatus>("status");
        QTest::addColumn<QString>("text");  // for Converted, at 2 decimals
        QTest::addColumn<int>("position");  // for NotAnAmount

        const auto toEuros = ConversionDirection::CrownsToEuros;
        const auto toCrowns = ConversionDirection::EurosToCrowns;
        QTest::newRow("crowns") << "30.126" << toEuros << ConversionStatus::Converted << "1,00 €" << 0;
        QTest::newRow("euros") << "0.25" << toCrowns << ConversionStatus::Converted << "7,53 Sk" << 0;
        QTest::newRow("lone point is zero") << "." << toEuros << ConversionStatus::Converted << "0,00 €" << 0;
        QTest::newRow("comma does not fit") << "1,5" << toEuros << ConversionStatus::NotAnAmount << "" << 2;
        QTest::newRow("empty") << "" << toCrowns << ConversionStatus::NotAnAmount << "" << 1;
        QTest::newRow("digits beyond the range")
            << QString(5000, '9') << toEuros << ConversionStatus::AmountBeyondRange << "" << 0;
        QTest::newRow("crowns of euros beyond the range")
            << "1" + QString(4931, '0') << toCrowns << ConversionStatus::ResultBeyondRange << "" << 0;
    }

    void convert()
    {
        QFETCH(QString, pointForm);
        QFETCH(ConversionDirection, direction);
        QFETCH(ConversionStatus, status);
        QFETCH(QString, text);
        QFETCH(int, position);

        const ConvertedAmount converted = brevina::convertAmountText(
            pointForm.toStdString(), direction, brevina::Precision::Two, ".", brevina::resultSuffix(direction));

        QCOMPARE(converted.status, status);
        QCOMPARE(QString::fromStdString(converted.text), text);
        if (status == ConversionStatus::NotAnAmount)
            QCOMPARE(converted.errorPosition, static_cast<std::size_t>(position));
    }
};

QTEST_APPLESS_MAIN(TestAmountConversion)
#include "test_amount_conversion.moc"
