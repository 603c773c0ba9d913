// SPDX-License-Identifier: MIT
// The power-of-ten tables and the routine that scales by them.
#include <QTest>

#include "extended_bits_testing.h"
#include "number/extended.h"
#include "number/pow10.h"

using brevina::Extended;
using brevina::ExtendedBits;
using brevina::scaleByPowerOfTen;

namespace {

const ExtendedBits plusInfinity{false, 0x7FFF, 0x8000000000000000ULL};
const ExtendedBits smallestNormal{false, 0x0001, 0x8000000000000000ULL};
const ExtendedBits largestFinite{false, 0x7FFE, 0xFFFFFFFFFFFFFFFFULL};

ExtendedBits scaledOne(int scale) { return scaleByPowerOfTen(Extended::fromInteger(1), scale).bits(); }

}  // namespace

class TestPow10Table : public QObject {
    Q_OBJECT

private slots:
    void tableEntries_data();
    void tableEntries();
    void saturatingScales_data();
    void saturatingScales();
    void scaleZeroLeavesValue();
    void negativeScaleDivides();
    void factorsApplySmallMediumLarge_data();
    void factorsApplySmallMediumLarge();
};

// Spot checks against values worked out independently with exact rationals:
// 1 * 10^k is the table entry itself for k < 32 and for multiples of 32 or 512.
void TestPow10Table::tableEntries_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<ExtendedBits>("bits");
    QTest::newRow("10^1") << 1 << ExtendedBits{false, 0x4002, 0xA000000000000000ULL};
    QTest::newRow("10^19, the largest below 2^64") << 19 << ExtendedBits{false, 0x403E, 0x8AC7230489E80000ULL};
    QTest::newRow("10^27, the largest exact") << 27 << ExtendedBits{false, 0x4058, 0xCECB8F27F4200F3AULL};
    QTest::newRow("10^28, the first rounded") << 28 << ExtendedBits{false, 0x405C, 0x813F3978F8940984ULL};
    QTest::newRow("10^31, last small") << 31 << ExtendedBits{false, 0x4065, 0xFC6F7C4045812296ULL};
    QTest::newRow("10^32, first medium") << 32 << ExtendedBits{false, 0x4069, 0x9DC5ADA82B70B59EULL};
    QTest::newRow("10^480, last medium") << 480 << ExtendedBits{false, 0x4639, 0xB83ED8DC0795A262ULL};
    QTest::newRow("10^512, first large") << 512 << ExtendedBits{false, 0x46A3, 0xE319A0AEA60E91C7ULL};
    QTest::newRow("10^4608, last large") << 4608 << ExtendedBits{false, 0x7BCA, 0xAE3511626ED559F0ULL};
}

void TestPow10Table::tableEntries()
{
    QFETCH(int, power);
    QFETCH(ExtendedBits, bits);
    QCOMPARE(scaledOne(power), bits);
}

// Beyond +-5120 no finite nonzero result exists, whatever the value scaled.
void TestPow10Table::saturatingScales_data()
{
    QTest::addColumn<ExtendedBits>("value");
    QTest::addColumn<int>("scale");
    QTest::addColumn<ExtendedBits>("expected");
    QTest::newRow("5120 of the smallest normal is +infinity") << smallestNormal << 5120 << plusInfinity;
    QTest::newRow("a huge scale is +infinity") << smallestNormal << 2147483647 << plusInfinity;
    QTest::newRow("-5120 of the largest finite is +0") << largestFinite << -5120 << ExtendedBits{};
    QTest::newRow("-5120 of -1 is +0, not -0")
        << ExtendedBits{true, 0x3FFF, 0x8000000000000000ULL} << -5120 << ExtendedBits{};
    QTest::newRow("the most negative scale is +0") << largestFinite << int{-2147483647 - 1} << ExtendedBits{};
    QTest::newRow("5119 overflows by arithmetic")
        << ExtendedBits{false, 0x3FFF, 0x8000000000000000ULL} << 5119 << plusInfinity;
}

void TestPow10Table::saturatingScales()
{
    QFETCH(ExtendedBits, value);
    QFETCH(int, scale);
    QFETCH(ExtendedBits, expected);
    QCOMPARE(scaleByPowerOfTen(Extended::fromBits(value), scale).bits(), expected);
}

void TestPow10Table::scaleZeroLeavesValue()
{
    const ExtendedBits rate{false, 0x4003, 0xF1020C49BA5E353FULL};
    QCOMPARE(scaleByPowerOfTen(Extended::fromBits(rate), 0).bits(), rate);
    const ExtendedBits minusZero{true, 0, 0};
    QCOMPARE(scaleByPowerOfTen(Extended::fromBits(minusZero), 0).bits(), minusZero);
}

// One division by an exact power of ten rounds once: the nearest 10^-k.
void TestPow10Table::negativeScaleDivides()
{
    QCOMPARE(scaledOne(-1), (ExtendedBits{false, 0x3FFB, 0xCCCCCCCCCCCCCCCDULL}));
    QCOMPARE(scaledOne(-27), (ExtendedBits{false, 0x3FA5, 0x9E74D1B791E07E48ULL}));
}

// A scale is split into 10^(m mod 32), then 10^(32k), then 10^(512j), each
// step rounding. The expected results are worked out by the table's
// generator in exact rational arithmetic, independently of the routine and
// of the committed table, so a wrong or misplaced factor cannot cancel out.
void TestPow10Table::factorsApplySmallMediumLarge_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<ExtendedBits>("start");
    QTest::addColumn<ExtendedBits>("expected");
    struct ScalingCase {
        int scale;
        ExtendedBits start;
        ExtendedBits expected;
    };
    const ScalingCase cases[] = {
#include "pow10_scaling_cases.inc"
    };
    for (const ScalingCase& row : cases)
        QTest::addRow("scale %d", row.scale) << row.scale << row.start << row.expected;
}

void TestPow10Table::factorsApplySmallMediumLarge()
{
    QFETCH(int, scale);
    QFETCH(ExtendedBits, start);
    QFETCH(ExtendedBits, expected);
    QCOMPARE(scaleByPowerOfTen(Extended::fromBits(start), scale).bits(), expected);
}

QTEST_APPLESS_MAIN(TestPow10Table)
#include "test_pow10_table.moc"
