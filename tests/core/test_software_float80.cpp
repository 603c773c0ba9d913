// SPDX-License-Identifier: MIT
// The software extended format against the processor's, bit for bit: every
// operation on operands aimed at the edges of the format and on random ones
// from a fixed seed, plus a table of exact results that holds on any
// processor. Set BREVINA_DIFFERENTIAL_OPS to run that many random operations
// per operation instead of the quick default (the "long" test sets ten million).
#include <QTest>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "extended_bits_testing.h"
#include "number/software_float80.h"

namespace brevina {
namespace {

enum class Operation { Add, Multiply, Divide, RoundToInteger, FromInteger };
enum class OperandFamily {
    Edges,  // exponents and significands at the edges, aimed at the hard results
    Random,  // any valid encoding, from the fixed seed
    UnusualEncodings,  // integer bits the program never produces
};

// An operation's result as the test compares it: the bits and whether it
// overflowed.
struct Outcome {
    ExtendedBits bits;
    bool overflow = false;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

constexpr std::uint16_t maxExponent = 0x7FFF;
constexpr std::uint16_t bias = extendedExponentBias;
constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t quickRandomOperations = 200'000;
constexpr std::uint64_t quickEdgeOperations = 200'000;
constexpr std::uint64_t quickUnusualOperations = 20'000;
constexpr std::mt19937_64::result_type fixedSeed = 0x5EED'B2E7'1A00'0001;

QString hex(const ExtendedBits& bits)
{
    const std::unique_ptr<char[]> text(toString(bits));
    return QString::fromLatin1(text.get());
}

QString hex(const Outcome& outcome)
{
    return hex(outcome.bits) + (outcome.overflow ? QStringLiteral(" (overflow)") : QString());
}

// Operands aimed at the edges: exponents at both ends of the range, around
// the bias and at the denormal boundary; significands with single bits and
// runs of ones, which put results exactly on a tie or one bit beside it.
class EdgeOperands {
public:
    explicit EdgeOperands(std::mt19937_64& random) : random_(random)
    {
        for (unsigned bit = 0; bit < 64; ++bit) {
            significands_.push_back(std::uint64_t{1} << bit);  // a single bit
            significands_.push_back(~std::uint64_t{0} << bit);  // a run from the top
            significands_.push_back((std::uint64_t{1} << bit) - 1);  // a run from the bottom
            significands_.push_back((~std::uint64_t{0} >> bit) & ~std::uint64_t{0xFF});
        }
        for (std::uint64_t offset = 1; offset < 4; ++offset) {
            significands_.push_back(0xC000000000000000 + offset);  // one and a half, a hair above
            significands_.push_back(0xC000000000000000 - offset);  // and a hair below
        }
    }

    std::uint16_t exponent() { return pick(exponents_); }
    std::uint64_t significand() { return pick(significands_); }
    std::int32_t distance() { return pick(distances_); }
    std::int32_t resultExponent() { return pick(resultExponents_) + static_cast<std::int32_t>(random_() % 5) - 2; }

private:
    template <typename T>
    T pick(const std::vector<T>& values)
    {
        return values[static_cast<std::size_t>(random_() % values.size())];
    }

    std::mt19937_64& random_;
    std::vector<std::uint64_t> significands_;
    std::vector<std::uint16_t> exponents_{0,      1,        2,         3,          62,        63,        64,
                                          65,     66,       127,       128,        bias - 64, bias - 63, bias - 1,
                                          bias,   bias + 1, bias + 62, bias + 63,  bias + 64, 0x1FFF,    0x5FFF,
                                          0x7FFC, 0x7FFD,   0x7FFE,    maxExponent};
    // Exponent differences for addition: alignment exact, by one word, beyond.
    std::vector<std::int32_t> distances_{0, 1, 2, 3, 31, 32, 62, 63, 64, 65, 66, 67, 126, 127, 128, 129, 130, 200};
    // Biased exponents of products and quotients: underflow to denormals and
    // to zero, the normal range's ends, overflow.
    std::vector<std::int32_t> resultExponents_{-130, -66, -64,  -63,    -62,    -1,     0,
                                               1,    2,   bias, 0x7FFD, 0x7FFE, 0x7FFF, 0x8000};
};

// The integer bit a valid encoding has: clear for zeros and denormals, set
// for everything else (infinities and NaNs included).
ExtendedBits validEncoding(bool negative, std::int64_t exponent, std::uint64_t significand)
{
    const auto biased = static_cast<std::uint16_t>(std::clamp<std::int64_t>(exponent, 0, maxExponent));
    significand = biased == 0 ? significand & ~integerBit : significand | integerBit;
    return {negative, biased, significand};
}

// Operands of one family for one operation, always the same sequence.
class OperandSource {
public:
    OperandSource() : random_(fixedSeed), edges_(random_) { }

    // For fromInteger the integer is the first operand's significand.
    std::pair<ExtendedBits, ExtendedBits> pair(Operation operation, OperandFamily family)
    {
        if (operation == Operation::FromInteger)
            return {ExtendedBits{false, 0, integer(family)}, {}};
        if (family == OperandFamily::UnusualEncodings)
            return {unusualOperand(), unusualOperand()};
        const bool edges = family == OperandFamily::Edges;
        const ExtendedBits a = firstOperand(operation, edges);
        if (!edges && coin())
            return {a, randomOperand()};
        if (operation == Operation::Add && random_() % 8 == 0)
            return ordered(a, cancelling(a));
        const std::int64_t exponent = partnerExponent(operation, a.biasedExponent);
        return ordered(a, validEncoding(coin(), exponent, edges ? edges_.significand() : random_()));
    }

private:
    std::uint64_t integer(OperandFamily family)
    {
        if (family != OperandFamily::Edges)
            return random_();
        return coin() ? edges_.significand() : edges_.significand() >> (random_() % 64);
    }

    bool coin() { return (random_() & 1) != 0; }
    std::int64_t randomExponent() { return static_cast<std::int64_t>(random_() % (maxExponent + 1)); }
    ExtendedBits randomOperand() { return validEncoding(coin(), randomExponent(), random_()); }
    ExtendedBits edgeOperand() { return validEncoding(coin(), edges_.exponent(), edges_.significand()); }

    // Rounding to an integer does its work between 1/4 and 2^64, so half of
    // its operands lie there.
    ExtendedBits firstOperand(Operation operation, bool edges)
    {
        std::int64_t exponent = edges ? edges_.exponent() : randomExponent();
        if (operation == Operation::RoundToInteger && coin()) {
            exponent = bias - 2 + static_cast<std::int64_t>(random_() % 67);
        }
        return validEncoding(coin(), exponent, edges ? edges_.significand() : random_());
    }

    // Any integer bit with any exponent: pseudo-denormals, unnormals,
    // pseudo-zeros, pseudo-infinities and pseudo-NaNs among valid values.
    ExtendedBits unusualOperand()
    {
        ExtendedBits bits = coin() ? edgeOperand() : randomOperand();
        if (coin())
            bits.significand ^= integerBit;
        return bits;
    }

    // -a, or -a one unit of its last place away: the sum cancels to +0 or
    // to a single bit.
    ExtendedBits cancelling(ExtendedBits a)
    {
        return validEncoding(!a.negative, a.biasedExponent, a.significand + random_() % 3 - 1);
    }

    // The exponent of a second operand that brings the result near the edge
    // the operation is most likely to get wrong: alignment for sums, the
    // exponent range's ends for products and quotients.
    std::int64_t partnerExponent(Operation operation, std::int64_t exponent)
    {
        if (operation == Operation::Add)
            return exponent - edges_.distance();
        if (operation == Operation::Multiply)
            return edges_.resultExponent() - exponent + bias;
        if (operation == Operation::Divide)
            return exponent - edges_.resultExponent() + bias;
        return exponent;
    }

    std::pair<ExtendedBits, ExtendedBits> ordered(ExtendedBits a, ExtendedBits b)
    {
        return coin() ? std::pair{a, b} : std::pair{b, a};
    }

    std::mt19937_64 random_;
    EdgeOperands edges_;
};

bool isFiniteBits(ExtendedBits x) { return x.biasedExponent != maxExponent; }

// The software format reports no overflow, as the program needs none; the
// processor raises its flag exactly when finite operands give an infinity,
// except for a finite number divided by zero, and so the software result is
// read the same way.
bool overflowed(Operation operation, ExtendedBits a, ExtendedBits b, ExtendedBits result)
{
    const bool divisionByZero = operation == Operation::Divide && b.biasedExponent == 0 && b.significand == 0;
    return !isFiniteBits(result) && result.significand == integerBit && isFiniteBits(a) && isFiniteBits(b) &&
        !divisionByZero;
}

Outcome onSoftware(Operation operation, ExtendedBits a, ExtendedBits b)
{
    switch (operation) {
    case Operation::Add: {
        const ExtendedBits r = extendedAdd(a, b);
        return {r, overflowed(operation, a, b, r)};
    }
    case Operation::Multiply: {
        const ExtendedBits r = extendedMul(a, b);
        return {r, overflowed(operation, a, b, r)};
    }
    case Operation::Divide: {
        const ExtendedBits r = extendedDiv(a, b);
        return {r, overflowed(operation, a, b, r)};
    }
    case Operation::RoundToInteger: return {extendedRoundToInteger(a)};
    case Operation::FromInteger: return {extendedFromUInt64(a.significand)};
    }
    return {};
}

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
constexpr bool hardwareHasExtended = true;

// x86 keeps the format in the first 10 bytes of a long double: the
// significand, then sign and biased exponent.
long double toHardware(ExtendedBits bits)
{
    unsigned char bytes[sizeof(long double)] = {};
    const auto signAndExponent = static_cast<std::uint16_t>((bits.negative ? 0x8000u : 0u) | bits.biasedExponent);
    std::memcpy(bytes, &bits.significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

ExtendedBits fromHardware(long double value)
{
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    ExtendedBits bits;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    bits.negative = (signAndExponent & 0x8000) != 0;
    bits.biasedExponent = static_cast<std::uint16_t>(signAndExponent & 0x7FFF);
    return bits;
}

// The volatile operands and result keep the arithmetic between clearing and
// reading the processor's overflow flag.
Outcome onHardware(Operation operation, ExtendedBits a, ExtendedBits b)
{
    const volatile long double x = toHardware(a);
    const volatile long double y = toHardware(b);
    const volatile std::uint64_t integer = a.significand;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double result = 0;
    switch (operation) {
    case Operation::Add: result = x + y; break;
    case Operation::Multiply: result = x * y; break;
    case Operation::Divide: result = x / y; break;
    case Operation::RoundToInteger: result = std::nearbyint(x); break;
    case Operation::FromInteger: result = static_cast<long double>(integer); break;
    }
    const bool overflow = std::fetestexcept(FE_OVERFLOW) != 0;
    return {fromHardware(result), overflow};
}
#else
constexpr bool hardwareHasExtended = false;

Outcome onHardware(Operation, ExtendedBits, ExtendedBits) { return {}; }
#endif

constexpr const char* noHardwareFormat =
    "this processor's long double is not the 80-bit format: nothing to compare with";

std::uint64_t randomOperationCount()
{
    const QByteArray requested = qgetenv("BREVINA_DIFFERENTIAL_OPS");
    bool ok = false;
    const qulonglong count = requested.toULongLong(&ok);
    return ok && count > 0 ? count : quickRandomOperations;
}

const char* operationName(Operation operation)
{
    switch (operation) {
    case Operation::Add: return "add";
    case Operation::Multiply: return "mul";
    case Operation::Divide: return "div";
    case Operation::RoundToInteger: return "roundToInteger";
    case Operation::FromInteger: return "fromInteger";
    }
    return "?";
}

QString describeMismatch(Operation operation, ExtendedBits a, ExtendedBits b, const Outcome& soft, const Outcome& hard)
{
    const bool binary =
        operation == Operation::Add || operation == Operation::Multiply || operation == Operation::Divide;
    const QString operands = operation == Operation::FromInteger
        ? QStringLiteral("0x%1").arg(a.significand, 16, 16, QLatin1Char('0'))
        : hex(a) + (binary ? QStringLiteral(", ") + hex(b) : QString());
    return QStringLiteral("%1(%2): software %3, hardware %4")
        .arg(QLatin1String(operationName(operation)), operands, hex(soft), hex(hard));
}

}  // namespace
}  // namespace brevina

Q_DECLARE_METATYPE(brevina::Operation)
Q_DECLARE_METATYPE(brevina::OperandFamily)

namespace brevina {

class TestSoftwareFloat80 : public QObject {
    Q_OBJECT

private slots:
    void matchesHardware_data();
    void matchesHardware();
    void exactResults_data();
    void exactResults();
};

void TestSoftwareFloat80::matchesHardware_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<OperandFamily>("family");
    QTest::addColumn<quint64>("count");
    const Operation operations[] = {Operation::Add, Operation::Multiply, Operation::Divide, Operation::RoundToInteger,
                                    Operation::FromInteger};
    for (const Operation operation : operations) {
        const char* name = operationName(operation);
        QTest::addRow("%s, edges", name) << operation << OperandFamily::Edges << quint64{quickEdgeOperations};
        QTest::addRow("%s, random", name) << operation << OperandFamily::Random << quint64{randomOperationCount()};
        if (operation != Operation::FromInteger) {
            QTest::addRow("%s, unusual encodings", name)
                << operation << OperandFamily::UnusualEncodings << quint64{quickUnusualOperations};
        }
    }
}

void TestSoftwareFloat80::matchesHardware()
{
    if (!hardwareHasExtended)
        QSKIP(noHardwareFormat);
    QFETCH(Operation, operation);
    QFETCH(OperandFamily, family);
    QFETCH(quint64, count);
    OperandSource source;
    for (quint64 i = 0; i < count; ++i) {
        const auto [a, b] = source.pair(operation, family);
        const Outcome soft = onSoftware(operation, a, b);
        const Outcome hard = onHardware(operation, a, b);
        if (!(soft == hard))
            QFAIL(qPrintable(describeMismatch(operation, a, b, soft, hard)));
    }
    qInfo("%llu operations agree", static_cast<unsigned long long>(count));
}

namespace {

constexpr ExtendedBits bits(bool negative, std::uint16_t exponent, std::uint64_t significand)
{
    return {negative, exponent, significand};
}

constexpr ExtendedBits plusZero = bits(false, 0, 0);
constexpr ExtendedBits minusZero = bits(true, 0, 0);
constexpr ExtendedBits one = bits(false, 0x3FFF, integerBit);
constexpr ExtendedBits minusOne = bits(true, 0x3FFF, integerBit);
constexpr ExtendedBits two = bits(false, 0x4000, integerBit);
constexpr ExtendedBits three = bits(false, 0x4000, 0xC000000000000000);
constexpr ExtendedBits plusInfinity = bits(false, maxExponent, integerBit);
constexpr ExtendedBits minusInfinity = bits(true, maxExponent, integerBit);
constexpr ExtendedBits defaultNaN = bits(true, maxExponent, 0xC000000000000000);
constexpr ExtendedBits largestFinite = bits(false, 0x7FFE, ~std::uint64_t{0});
constexpr ExtendedBits smallestNormal = bits(false, 1, integerBit);
constexpr ExtendedBits smallestDenormal = bits(false, 0, 1);
constexpr ExtendedBits largestDenormal = bits(false, 0, ~integerBit);

}  // namespace

// Results every backend must give, written as exact bit fields, so they
// hold on any processor, with or without the hardware format.
void TestSoftwareFloat80::exactResults_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<ExtendedBits>("a");
    QTest::addColumn<ExtendedBits>("b");
    QTest::addColumn<ExtendedBits>("expected");
    QTest::addColumn<bool>("overflow");
    const auto add = Operation::Add;
    const auto mul = Operation::Multiply;
    const auto div = Operation::Divide;
    const auto round = Operation::RoundToInteger;
    // Signed zeros: an exact cancellation is +0 when rounding to nearest.
    QTest::newRow("1 + -1 is +0") << add << one << minusOne << plusZero << false;
    QTest::newRow("-0 + -0 is -0") << add << minusZero << minusZero << minusZero << false;
    QTest::newRow("-0 + +0 is +0") << add << minusZero << plusZero << plusZero << false;
    QTest::newRow("-0 * 3 is -0") << mul << minusZero << three << minusZero << false;
    // Ties go to the even significand.
    QTest::newRow("1 + 2^-64 ties down to 1") << add << one << bits(false, 0x3FFF - 64, integerBit) << one << false;
    QTest::newRow("1 + 3 * 2^-64 ties up to 1 + 2^-62")
        << add << one << bits(false, 0x3FFF - 63, 0xC000000000000000) << bits(false, 0x3FFF, integerBit | 2) << false;
    // Overflow is an infinity; a division by zero is not an overflow.
    QTest::newRow("the largest finite value doubled overflows") << mul << largestFinite << two << plusInfinity << true;
    QTest::newRow("1 / -0 is -inf") << div << one << minusZero << minusInfinity << false;
    // Gradual underflow, rounded once at the denormal's precision.
    QTest::newRow("the smallest normal halved is a denormal")
        << div << smallestNormal << two << bits(false, 0, 0x4000000000000000) << false;
    QTest::newRow("the smallest denormal halved ties to +0") << div << smallestDenormal << two << plusZero << false;
    QTest::newRow("three smallest denormals halved tie to four")
        << div << bits(false, 0, 3) << two << bits(false, 0, 2) << false;
    QTest::newRow("the largest denormal times 1 + 2^-63 rounds up to the smallest normal")
        << mul << largestDenormal << bits(false, 0x3FFF, integerBit | 1) << smallestNormal << false;
    // Invalid operations and NaNs.
    QTest::newRow("inf - inf is the default NaN") << add << plusInfinity << minusInfinity << defaultNaN << false;
    QTest::newRow("0 / 0 is the default NaN") << div << plusZero << minusZero << defaultNaN << false;
    QTest::newRow("a signalling NaN comes back quiet") << add << bits(false, maxExponent, integerBit | 5) << one
                                                       << bits(false, maxExponent, 0xC000000000000005) << false;
    QTest::newRow("a quiet NaN wins over a signalling one with a larger significand")
        << mul << bits(false, maxExponent, 0xB000000000000000) << bits(true, maxExponent, 0xC000000000000001)
        << bits(true, maxExponent, 0xC000000000000001) << false;
    QTest::newRow("of two quiet NaNs the larger significand wins")
        << div << bits(true, maxExponent, 0xC000000000000001) << bits(false, maxExponent, 0xD000000000000000)
        << bits(false, maxExponent, 0xD000000000000000) << false;
    QTest::newRow("an unnormal is an invalid operand")
        << add << bits(false, 0x3FFF, 0x4000000000000000) << one << defaultNaN << false;
    QTest::newRow("a pseudo-denormal reads as the smallest exponent")
        << mul << bits(false, 0, integerBit | 1) << one << bits(false, 1, integerBit | 1) << false;
    // Rounding to an integer, ties to even, the sign kept on a zero.
    // (The second operand of a rounding is not used.)
    QTest::newRow("2.5 ties to 2") << round << bits(false, 0x4000, 0xA000000000000000) << plusZero << two << false;
    QTest::newRow("3.5 ties to 4") << round << bits(false, 0x4000, 0xE000000000000000) << plusZero
                                   << bits(false, 0x4001, integerBit) << false;
    QTest::newRow("-0.5 ties to -0") << round << bits(true, 0x3FFE, integerBit) << plusZero << minusZero << false;
    QTest::newRow("-0.75 gives -1") << round << bits(true, 0x3FFE, 0xC000000000000000) << plusZero << minusOne << false;
    // Integers: the significand holds all 64 bits.
    QTest::newRow("2^64 - 1 is exact") << Operation::FromInteger << bits(false, 0, ~std::uint64_t{0}) << plusZero
                                       << bits(false, 0x403E, ~std::uint64_t{0}) << false;
    QTest::newRow("0 is +0") << Operation::FromInteger << plusZero << plusZero << plusZero << false;
}

void TestSoftwareFloat80::exactResults()
{
    QFETCH(Operation, operation);
    QFETCH(ExtendedBits, a);
    QFETCH(ExtendedBits, b);
    QFETCH(ExtendedBits, expected);
    QFETCH(bool, overflow);
    const Outcome outcome = onSoftware(operation, a, b);
    QCOMPARE(outcome.bits, expected);
    QCOMPARE(outcome.overflow, overflow);
}

}  // namespace brevina

QTEST_APPLESS_MAIN(brevina::TestSoftwareFloat80)
#include "test_software_float80.moc"
