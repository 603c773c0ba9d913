// SPDX-License-Identifier: MIT
// The extended number model: exact bit layout, classification, rounding to
// an integer, and arithmetic that rounds once to nearest, ties to even.
#include <QTest>

#include <cstdint>
#include <limits>

#include "extended_bits_testing.h"
#include "number/extended.h"

using brevina::Extended;
using brevina::ExtendedBits;

namespace {

// Tests the extended number type bit by bit: a row gives sign, exponent field and 64-bit
// significand, value() turns them into a number, and the result of an operation is mostly compared
// as bits again. Comparing bits tells -0 from +0 and shows an error in the last place, which
// comparing numbers or printed text could hide. The tests lean on one another: the round trip of
// the bits underlies the rest, and the conversion to an unsigned integer is checked on numbers
// made by fromInteger.
constexpr std::uint64_t integerBit = 0x8000000000000000ULL;
// Infinity and NaN share this exponent field; the significand tells them apart. Infinity has the
// integer bit alone, the quiet NaN below has the next bit set as well.
constexpr std::uint16_t infinityExponent = 0x7FFF;

// The value m * 2^e for a 64-bit significand with its integer bit set.
ExtendedBits normal(bool negative, int unbiasedExponent, std::uint64_t significand)
{
    // The significand counts as a number from 1 up to, but not including, 2, with the binary point
    // after its top bit: normal(false, 3, 0xA000000000000000) is 1.25 * 2^3 = 10. The cast checks
    // no range, so an exponent outside that of normal numbers would give other bits without
    // notice.
    return {negative, static_cast<std::uint16_t>(unbiasedExponent + brevina::extendedExponentBias), significand};
}

Extended value(ExtendedBits bits) { return Extended::fromBits(bits); }

}  // namespace

class TestNumberModel : public QObject {
    Q_OBJECT

private slots:
    void bitsRoundTrip_data();
    void bitsRoundTrip();
    void classification_data();
    void classification();
    void fromIntegerIsExact_data();
    void fromIntegerIsExact();
    void roundedToIntegerTiesToEven_data();
    void roundedToIntegerTiesToEven();
    void toUInt64_data();
    void toUInt64();
    void arithmeticRoundsOnceToNearestEven_data();
    void arithmeticRoundsOnceToNearestEven();
    void signOperationsTouchOnlyTheSignBit();
};

// The rows walk along the edges of the format. Denormals have exponent field 0 and a clear integer
// bit, so the largest one, integerBit - 1, is one step below the smallest normal number, which has
// exponent field 1 and only the integer bit set.
void TestNumberModel::bitsRoundTrip_data()
{
    QTest::addColumn<ExtendedBits>("bits");
    QTest::newRow("+0") << ExtendedBits{};
    QTest::newRow("-0") << ExtendedBits{true, 0, 0};
    QTest::newRow("1") << normal(false, 0, integerBit);
    QTest::newRow("rate 30.126") << ExtendedBits{false, 0x4003, 0xF1020C49BA5E353FULL};
    QTest::newRow("smallest denormal") << ExtendedBits{false, 0, 1};
    QTest::newRow("largest denormal") << ExtendedBits{true, 0, integerBit - 1};
    QTest::newRow("smallest normal") << ExtendedBits{false, 1, integerBit};
    QTest::newRow("largest finite") << ExtendedBits{false, 0x7FFE, ~0ULL};
    QTest::newRow("-infinity") << ExtendedBits{true, infinityExponent, integerBit};
}

void TestNumberModel::bitsRoundTrip()
{
    QFETCH(ExtendedBits, bits);
    QCOMPARE(value(bits).bits(), bits);
}

void TestNumberModel::classification_data()
{
    QTest::addColumn<ExtendedBits>("bits");
    QTest::addColumn<bool>("isZero");
    QTest::addColumn<bool>("isFinite");
    QTest::addColumn<bool>("isNegative");
    QTest::newRow("+0") << ExtendedBits{} << true << true << false;
    // isNegative has to report the sign bit, not whether the number is less than zero, because -0
    // equals 0 and still carries a minus.
    QTest::newRow("-0 is zero and negative") << ExtendedBits{true, 0, 0} << true << true << true;
    QTest::newRow("-1") << normal(true, 0, integerBit) << false << true << true;
    // Exponent field 0 alone does not make a zero; the significand has to be 0 as well.
    QTest::newRow("smallest denormal") << ExtendedBits{false, 0, 1} << false << true << false;
    QTest::newRow("smallest normal") << ExtendedBits{false, 1, integerBit} << false << true << false;
    QTest::newRow("largest finite") << ExtendedBits{false, 0x7FFE, ~0ULL} << false << true << false;
    QTest::newRow("+infinity") << ExtendedBits{false, infinityExponent, integerBit} << false << false << false;
    QTest::newRow("quiet NaN") << ExtendedBits{false, infinityExponent, 0xC000000000000000ULL} << false << false
                               << false;
}

void TestNumberModel::classification()
{
    QFETCH(ExtendedBits, bits);
    QFETCH(bool, isZero);
    QFETCH(bool, isFinite);
    QFETCH(bool, isNegative);
    const Extended x = value(bits);
    QCOMPARE(x.isZero(), isZero);
    QCOMPARE(x.isFinite(), isFinite);
    QCOMPARE(x.isNegative(), isNegative);
}

void TestNumberModel::fromIntegerIsExact_data()
{
    QTest::addColumn<quint64>("integer");
    QTest::addColumn<ExtendedBits>("bits");
    QTest::newRow("0") << quint64{0} << ExtendedBits{};
    QTest::newRow("10") << quint64{10} << normal(false, 3, 0xA000000000000000ULL);
    // 10^18 is 0x0DE0B6B3A7640000. Its top bit is bit 59, so the significand is that integer
    // shifted left by 63 - 59 = 4 bits.
    QTest::newRow("10^18") << quint64{1'000'000'000'000'000'000ULL} << normal(false, 59, 0xDE0B6B3A76400000ULL);
    // A detour through a 53-bit double would round this integer to 2^64.
    QTest::newRow("2^64 - 1 needs all 64 bits") << ~quint64{0} << normal(false, 63, ~0ULL);
}

void TestNumberModel::fromIntegerIsExact()
{
    QFETCH(quint64, integer);
    QFETCH(ExtendedBits, bits);
    QCOMPARE(Extended::fromInteger(integer).bits(), bits);
}

// A tie goes to the even neighbour and the sign survives even when the result is zero. Rows with
// both even and odd lower neighbours are needed, since 2.5 alone would also pass with ties rounded
// down, and 1.5 alone with ties rounded up.
void TestNumberModel::roundedToIntegerTiesToEven_data()
{
    QTest::addColumn<ExtendedBits>("input");
    QTest::addColumn<ExtendedBits>("expected");
    const ExtendedBits zero{};
    const ExtendedBits minusZero{true, 0, 0};
    const ExtendedBits one = normal(false, 0, integerBit);
    const ExtendedBits two = normal(false, 1, integerBit);
    const ExtendedBits four = normal(false, 2, integerBit);
    QTest::newRow("0.5 ties down to even 0") << normal(false, -1, integerBit) << zero;
    QTest::newRow("-0.5 ties to -0") << normal(true, -1, integerBit) << minusZero;
    QTest::newRow("1.5 ties up to even 2") << normal(false, 0, 0xC000000000000000ULL) << two;
    QTest::newRow("2.5 ties down to even 2") << normal(false, 1, 0xA000000000000000ULL) << two;
    QTest::newRow("3.5 ties up to even 4") << normal(false, 1, 0xE000000000000000ULL) << four;
    QTest::newRow("-2.5 ties to -2") << normal(true, 1, 0xA000000000000000ULL) << normal(true, 1, integerBit);
    QTest::newRow("0.75 rounds to 1") << normal(false, -1, 0xC000000000000000ULL) << one;
    // This is 0.5 - 2^-65. Adding 0.5 and cutting off the fraction would fail here: the sum 1 -
    // 2^-65 has no exact form and rounds to 1.
    QTest::newRow("largest below 0.5 rounds to 0") << normal(false, -2, ~0ULL) << zero;
    // With exponent 62 the lowest bit is worth 1/2 and the next one 1, so these are the largest
    // magnitudes that can still have a fraction.
    QTest::newRow("2^62 + 0.5 ties down to even 2^62")
        << normal(false, 62, integerBit | 1) << normal(false, 62, integerBit);
    // The low bits 11 stand for 1.5. The neighbours are 2^62 + 1, which is odd, and 2^62 + 2,
    // which is the integer bit with 4 added.
    QTest::newRow("2^62 + 1.5 ties up to even 2^62 + 2")
        << normal(false, 62, integerBit | 3) << normal(false, 62, integerBit | 4);
    // The neighbours are 2^63 - 1, which is odd, and 2^63. Rounding up carries out of the full
    // significand, so the exponent must grow from 62 to 63.
    QTest::newRow("2^63 - 0.5 ties to even 2^63") << normal(false, 62, ~0ULL) << normal(false, 63, integerBit);
    QTest::newRow("-(2^63 - 0.5) ties to -2^63") << normal(true, 62, ~0ULL) << normal(true, 63, integerBit);
    QTest::newRow("2^63 - 1 is an integer") << normal(false, 62, ~0ULL << 1) << normal(false, 62, ~0ULL << 1);
    // From 2^63 on the lowest bit is worth at least 1, so there is no fraction and the value must
    // come back unchanged.
    QTest::newRow("2^63 is an integer") << normal(false, 63, integerBit) << normal(false, 63, integerBit);
    QTest::newRow("2^64 - 1 is an integer") << normal(false, 63, ~0ULL) << normal(false, 63, ~0ULL);
    QTest::newRow("-0.25 rounds to -0") << normal(true, -2, integerBit) << minusZero;
    QTest::newRow("-0 stays -0") << minusZero << minusZero;
    QTest::newRow("+0 stays +0") << zero << zero;
    QTest::newRow("-1.5 ties to -2") << normal(true, 0, 0xC000000000000000ULL) << normal(true, 1, integerBit);
    QTest::newRow("largest finite is an integer")
        << ExtendedBits{false, 0x7FFE, ~0ULL} << ExtendedBits{false, 0x7FFE, ~0ULL};
}

void TestNumberModel::roundedToIntegerTiesToEven()
{
    QFETCH(ExtendedBits, input);
    QFETCH(ExtendedBits, expected);
    QCOMPARE(value(input).roundedToInteger().bits(), expected);
}

void TestNumberModel::toUInt64_data()
{
    QTest::addColumn<quint64>("integer");
    QTest::newRow("0") << quint64{0};
    QTest::newRow("10^18") << quint64{1'000'000'000'000'000'000ULL};
    // 2^63 - 1 is the last value that a signed 64-bit integer can hold; the two rows after it fail
    // if the conversion takes a signed route.
    QTest::newRow("2^63 - 1") << quint64{integerBit - 1};
    QTest::newRow("2^63") << quint64{integerBit};
    QTest::newRow("2^64 - 1") << std::numeric_limits<quint64>::max();
}

void TestNumberModel::toUInt64()
{
    QFETCH(quint64, integer);
    // fromInteger is exact over this whole range, so a difference here points to toUInt64.
    QCOMPARE(Extended::fromInteger(integer).toUInt64(), integer);
}

void TestNumberModel::arithmeticRoundsOnceToNearestEven_data()
{
    QTest::addColumn<ExtendedBits>("a");
    QTest::addColumn<char>("operation");
    QTest::addColumn<ExtendedBits>("b");
    QTest::addColumn<ExtendedBits>("expected");
    const ExtendedBits one = normal(false, 0, integerBit);
    const ExtendedBits three = normal(false, 1, 0xC000000000000000ULL);
    const ExtendedBits ten = normal(false, 3, 0xA000000000000000ULL);
    const ExtendedBits half = normal(false, -1, integerBit);
    // The endless pattern 1010... is cut after 64 bits and the rest is more than half a step, so
    // the last digit goes from A to B.
    QTest::newRow("1 / 3 rounds up") << one << '/' << three << normal(false, -2, 0xAAAAAAAAAAAAAAABULL);
    QTest::newRow("1 / 10 is the nearest 0.1") << one << '/' << ten << normal(false, -4, 0xCCCCCCCCCCCCCCCDULL);
    // Near 2^64 the numbers are 1 apart below it, so adding 0.5 lands on a tie. Here the lower
    // neighbour is odd and the result moves up to 2^64; in the next row it is even and the sum
    // stays put.
    QTest::newRow("(2^64 - 1) + 0.5 ties to even 2^64")
        << normal(false, 63, ~0ULL) << '+' << half << normal(false, 64, integerBit);
    QTest::newRow("(2^64 - 2) + 0.5 ties to even 2^64 - 2")
        << normal(false, 63, ~1ULL) << '+' << half << normal(false, 63, ~1ULL);
    // Between 2^65 and 2^66 the step is 4. The exact product lies 1 above 3 * 2^64 - 4 and 3 below
    // 3 * 2^64, so this is no tie and the nearer one wins.
    QTest::newRow("(2^64 - 1) * 3 = 3 * 2^64 - 3 rounds to the nearer 3 * 2^64 - 4")
        << normal(false, 63, ~0ULL) << '*' << three << normal(false, 65, 0xBFFFFFFFFFFFFFFFULL);
    QTest::newRow("overflow gives infinity")
        << ExtendedBits{false, 0x7FFE, ~0ULL} << '*' << ten << ExtendedBits{false, infinityExponent, integerBit};
    // The quotient is too small for a normal number, so the exponent field drops to 0 and the
    // significand is 2^63 / 10 = 0x0CCCCCCCCCCCCCCC and a fraction of 0.8, rounded up to end in D.
    QTest::newRow("underflow gives a denormal")
        << ExtendedBits{false, 1, integerBit} << '/' << ten << ExtendedBits{false, 0, 0x0CCCCCCCCCCCCCCDULL};
}

void TestNumberModel::arithmeticRoundsOnceToNearestEven()
{
    QFETCH(ExtendedBits, a);
    QFETCH(char, operation);
    QFETCH(ExtendedBits, b);
    QFETCH(ExtendedBits, expected);
    const Extended x = value(a);
    const Extended y = value(b);
    // Any character other than + and * divides, so a row with a new operation needs its own branch
    // here.
    const Extended result = operation == '+' ? x + y : operation == '*' ? x * y : x / y;
    QCOMPARE(result.bits(), expected);
}

void TestNumberModel::signOperationsTouchOnlyTheSignBit()
{
    const ExtendedBits rate{false, 0x4003, 0xF1020C49BA5E353FULL};
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(value(rate).negated().bits(), (ExtendedBits{true, 0x4003, 0xF1020C49BA5E353FULL}));
    QCOMPARE(value(rate).negated().magnitude().bits(), rate);
    // Negation has to flip the sign bit: computing 0 - x would turn +0 into +0 and not into -0.
    QCOMPARE(Extended().negated().bits(), (ExtendedBits{true, 0, 0}));
    QCOMPARE(value({true, 0, 0}).magnitude().bits(), ExtendedBits{});
}

// Runs the tests without creating an application object. The moc file included after it holds the
// code that Q_OBJECT needs for a class defined in a source file.
QTEST_APPLESS_MAIN(TestNumberModel)
#include "test_number_model.moc"
