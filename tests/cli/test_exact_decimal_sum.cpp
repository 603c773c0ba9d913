// SPDX-License-Identifier: MIT
// The exact sum of --total: carries and borrows across every digit, signs,
// amounts of different decimals, and lengths no machine number holds; and
// the short amounts, added as a machine number first, against the digits
// alone.
#include <QtTest>

#include <cstdint>
#include <string>
#include <vector>

#include "amounts/exact_decimal_sum.h"

class TestExactDecimalSum : public QObject {
    Q_OBJECT

private slots:
    void sums_data()
    {
        QTest::addColumn<QStringList>("amounts");  // a leading "~" subtracts
        QTest::addColumn<QString>("sum");

        QTest::newRow("nothing") << QStringList{} << "0";
        QTest::newRow("carry into a new digit") << QStringList{"999.99", "0,01"} << "1000,00";
        QTest::newRow("decimals of the longest amount") << QStringList{"1", "0.5", "0.125"} << "1,625";
        QTest::newRow("decimals kept when they add up to zero") << QStringList{"0.10", "0.90"} << "1,00";
        QTest::newRow("signs: borrow across every digit") << QStringList{"1000", "-0.001"} << "999,999";
        QTest::newRow("below zero") << QStringList{"1.5", "-2.25"} << "-0,75";
        QTest::newRow("negative amounts widened by a longer one") << QStringList{"-1.5", "0.25", "-1"} << "-2,25";
        QTest::newRow("zero has no sign") << QStringList{"-1.50", "1.5"} << "0,00";
        QTest::newRow("plus sign, no integer digits, no decimals") << QStringList{"+5", ".5", "5."} << "10,5";
        QTest::newRow("subtracting") << QStringList{"2,00", "~3,01"} << "-1,01";
        QTest::newRow("subtracting a negative amount") << QStringList{"1", "~-1"} << "2";
        QTest::newRow("leading zeros of the sum dropped") << QStringList{"000123.4", "-00100"} << "23,4";
        const QString longDigits(5000, '9');
        QTest::newRow("beyond any machine number")
            << QStringList{longDigits + ".9", "0.1"} << "1" + QString(5000, '0') + ",0";
        QTest::newRow("many decimals") << QStringList{"0.12345678901234567890", "0.00000000000000000010"}
                                       << "0,12345678901234567900";
    }

    void sums()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QString, sum);
        brevina::cli::ExactDecimalSum total;
        for (const QString& amount : amounts) {
            const std::string text = amount.toStdString();
            if (text.starts_with('~'))
                total.subtract(std::string_view(text).substr(1));
            else
                total.add(text);
        }
        QCOMPARE(QString::fromStdString(total.text()), sum);
        QCOMPARE(QString::fromStdString(total.pointForm()), QString(sum).replace(',', '.'));
    }

    // The same amounts, each given once as it is and once with 19 leading
    // zeros, which no machine number path takes: the two sums agree after
    // every amount. The amounts come from a fixed-seed generator: up to 19
    // integer digits and up to 6 decimals, either sign, added or
    // subtracted, with runs of 18 nines that carry the pending sum past its
    // limit again and again.
    void machineNumbersAgreeWithDigits()
    {
        std::uint32_t state = 20090101;
        const auto next = [&state](std::uint32_t below) {
            state = state * 1664525u + 1013904223u;
            return (state >> 8) % below;
        };
        brevina::cli::ExactDecimalSum fast;
        brevina::cli::ExactDecimalSum digits;
        for (int i = 0; i < 20000; ++i) {
            std::string integer;
            std::string fraction;
            if (i % 1000 < 60) {
                integer.assign(18, '9');
            } else {
                for (std::uint32_t n = next(20); n > 0; --n)
                    integer += static_cast<char>('0' + next(10));
                for (std::uint32_t n = i < 10000 ? next(3) : next(7); n > 0; --n)
                    fraction += static_cast<char>('0' + next(10));
            }
            const std::string sign = next(3) == 0 ? "-" : "";
            const std::string mark = next(2) == 0 ? "." : ",";
            const std::string amount = sign + integer + (fraction.empty() ? "" : mark + fraction);
            const std::string padded =
                sign + std::string(19, '0') + integer + (fraction.empty() ? "" : mark + fraction);
            if (next(4) == 0) {
                fast.subtract(amount);
                digits.subtract(padded);
            } else {
                fast.add(amount);
                digits.add(padded);
            }
            if (i % 97 == 0 || i > 19990)
                QCOMPARE(QString::fromStdString(fast.text()), QString::fromStdString(digits.text()));
        }
    }
};

QTEST_APPLESS_MAIN(TestExactDecimalSum)
#include "test_exact_decimal_sum.moc"
