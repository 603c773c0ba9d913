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

// Each row gives convertAmountText() an amount in point form, and the test compares the status and
// the text it returns, always at two decimals. Qt Test can hold the two enums in table columns
// only once they are declared as metatypes, so these lines must come before the tables.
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
        // 30.126 crowns make one euro, so this row divides to exactly 1.
        QTest::newRow("crowns") << "30.126" << toEuros << ConversionStatus::Converted << "1,00 €" << 0;
        // 0.25 × 30.126 = 7.5315, shown as 7,53.
        QTest::newRow("euros") << "0.25" << toCrowns << ConversionStatus::Converted << "7,53 Sk" << 0;
        QTest::newRow("lone point is zero") << "." << toEuros << ConversionStatus::Converted << "0,00 €" << 0;
        // Positions count from 1, so the comma in "1,5" is at 2. The input has to be in point form
        // already; a comma is not accepted as a decimal separator here.
        QTest::newRow("comma does not fit") << "1,5" << toEuros << ConversionStatus::NotAnAmount << "" << 2;
        // Even an empty text has an error position: 1, where the first character would stand.
        QTest::newRow("empty") << "" << toCrowns << ConversionStatus::NotAnAmount << "" << 1;
        QTest::newRow("digits beyond the range")
            << QString(5000, '9') << toEuros << ConversionStatus::AmountBeyondRange << "" << 0;
        // 10^4931 still fits the extended range, which ends near 1.19 × 10^4932. Multiplied by
        // 30.126 it would be about 3.01 × 10^4932, so the result fails and not the amount.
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

        // The separator passed is ".", yet the expected texts show a comma: the conversion swaps
        // it for display.
        const ConvertedAmount converted = brevina::convertAmountText(
            pointForm.toStdString(), direction, brevina::Precision::Two, ".", brevina::resultSuffix(direction));

        QCOMPARE(converted.status, status);
        // Compared for every status, so a failed conversion must leave the text empty. The
        // position is checked only for NotAnAmount.
        QCOMPARE(QString::fromStdString(converted.text), text);
        if (status == ConversionStatus::NotAnAmount)
            QCOMPARE(converted.errorPosition, static_cast<std::size_t>(position));
    }

    // The locale's separator as the text shows it, its first "." turned into
    // ",", on both routes: an amount the integer route takes, and one it
    // leaves to the extended route (more than 14 decimals).
    void separators_data()
    {
        QTest::addColumn<QString>("pointForm");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");

        // Both amounts come to 1.00 euro at two decimals, so the rows of the two routes can share
        // their expected text. The second amount has 15 decimals, one more than the integer route
        // takes.
        const struct {
            const char* route;
            const char* pointForm;
        } routes[] = {{"integer", "30.126"}, {"extended", "30.126000000000001"}};
        // An empty separator is used as it is: 1.00 then shows as "100 €", with nothing between
        // the integer part and the decimals.
        const struct {
            const char* name;
            const char* separator;
            const char* shown;
        } separators[] = {{"point", ".", ","},        {"comma", ",", ","}, {"middle dot", "·", "·"},
                          {"two points", "..", ",."}, {"empty", "", ""},   {"point after", "'.", "',"}};
        for (const auto& route : routes) {
            for (const auto& separator : separators) {
                QTest::addRow("%s route, %s", route.route, separator.name)
                    << route.pointForm << QString::fromUtf8(separator.separator)
                    << QString::fromUtf8("1") + QString::fromUtf8(separator.shown) + QString::fromUtf8("00 €");
            }
        }
        // Longer with the suffix than the integer route's text holds: written
        // the general way.
        const QString longSeparator(50, QLatin1Char('x'));
        // 30126000000 / 30.126 = 1000000000. The text takes 10 bytes of digits, 50 of separator, 2
        // of decimals and 4 of suffix, 66 in all.
        QTest::newRow("long separator") << "30126000000" << longSeparator
                                        << QString::fromUtf8("1000000000") + longSeparator + QString::fromUtf8("00 €");
    }

    void separators()
    {
        QFETCH(QString, pointForm);
        QFETCH(QString, separator);
        QFETCH(QString, text);

        const ConvertedAmount converted =
            brevina::convertAmountText(pointForm.toStdString(), ConversionDirection::CrownsToEuros,
                                       brevina::Precision::Two, separator.toStdString(), brevina::euroSuffix);

        QCOMPARE(converted.status, ConversionStatus::Converted);
        QCOMPARE(QString::fromStdString(converted.text), text);
    }
};

QTEST_APPLESS_MAIN(TestAmountConversion)
#include "test_amount_conversion.moc"
