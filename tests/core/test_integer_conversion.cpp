// SPDX-License-Identifier: MIT
// The integer route of the price lists against the extended route of the
// window: whenever the integer route gives a text, it must be the window's
// text for the same amount, and it must decline the amounts whose exact value
// lies on a half, where only the extended computation can tell the side.
//
// The amounts that could tell the two apart lie next to a half of the last
// decimal, so besides random amounts the test walks towards every kind of
// half from both sides, in steps from a tenth of a unit down to 10^-14.
// Set BREVINA_INTEGER_ROUTE_CASES to run that many random amounts per
// direction and precision instead of the quick default.
#include <QTest>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "amount_text/conversion.h"
#include "amount_text/decimal_units.h"
#include "amount_text/format.h"
#include "amount_text/integer_conversion.h"
#include "random_digits_testing.h"

using namespace brevina;

Q_DECLARE_METATYPE(ConversionDirection)
Q_DECLARE_METATYPE(Precision)

namespace {

constexpr int quickRandomAmounts = 100000;
constexpr ConversionDirection directions[] = {ConversionDirection::CrownsToEuros, ConversionDirection::EurosToCrowns};

// The extended route alone, right for every amount: the amount read, its
// conversion rounded once, its text.
std::string extendedText(std::string_view pointForm, ConversionDirection direction, Precision precision)
{
    const ParseResult parsed = parseAmount(pointForm);
    if (parsed.status != ParseStatus::Ok)
        return {};  // as convertAmountText gives no text
    const std::optional<Extended> converted = direction == ConversionDirection::CrownsToEuros
        ? toEuro(parsed.value, fixedRate())
        : toCrowns(parsed.value, fixedRate());
    if (!converted)
        return {};  // as convertAmountText gives no text
    return amountText(*converted, precision, ",", resultSuffix(direction));
}

std::optional<std::string> integerText(std::string_view pointForm, ConversionDirection direction, Precision precision)
{
    const std::optional<PlainDecimal> amount = readPlainDecimal(pointForm);
    if (!amount)
        return std::nullopt;
    return convertedTextOnIntegers(*amount, direction, precision, ",", resultSuffix(direction));
}

// Fails the test, naming the amount, when the integer route gives a text
// other than the window's, or when the one conversion of the window and
// the converter, which takes either route, does.
bool agrees(const std::string& pointForm, ConversionDirection direction, Precision precision)
{
    const std::string expected = extendedText(pointForm, direction, precision);
    const std::optional<std::string> integer = integerText(pointForm, direction, precision);
    const std::string converted = convertAmountText(pointForm, direction, precision, ",", resultSuffix(direction)).text;
    if ((!integer || *integer == expected) && converted == expected)
        return true;
    qWarning("%s to %s at %d decimals: integer route %s, convertAmountText %s, extended route %s", pointForm.c_str(),
             direction == ConversionDirection::CrownsToEuros ? "euros" : "crowns", decimalsOf(precision),
             integer ? integer->c_str() : "(declined)", converted.c_str(), expected.c_str());
    return false;
}

// A sign now and then, 1 to 19 digits with up to 16 after the point: the
// prices of a list, and the amounts beyond the integer route's bounds.
std::string randomAmount(std::mt19937_64& random)
{
    const std::string sign = random() % 4 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 19);
    const int decimals = static_cast<int>(random() % static_cast<unsigned>(std::min(digits, 16) + 1));
    const std::string all = randomDigits(random, digits);
    if (decimals == 0)
        return sign + all;
    return sign + all.substr(0, static_cast<std::size_t>(digits - decimals)) + '.' +
        all.substr(static_cast<std::size_t>(digits - decimals));
}

std::uint64_t randomAmountCount()
{
    const QByteArray requested = qgetenv("BREVINA_INTEGER_ROUTE_CASES");
    bool ok = false;
    const qulonglong count = requested.toULongLong(&ok);
    return ok && count > 0 ? count : quickRandomAmounts;
}

// The integer `scaled` / 10^decimals written as a point form.
std::string pointFormOf(std::uint64_t scaled, int decimals)
{
    std::string digits = std::to_string(scaled);
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    return digits;
}

__extension__ typedef unsigned __int128 Wide;

Wide powerOfTen(int exponent)
{
    Wide power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The amount whose converted value is exactly u + 1/2 units of the n-th
// decimal, as a fraction: (2u + 1) / 2 / 10^n euros are
// (2u + 1) * 15063 / 10^(n + 3) crowns, and (2u + 1) / 2 / 10^n crowns are
// (2u + 1) * 1000 / (60252 * 10^n) euros.
struct Fraction {
    Wide numerator = 0;
    Wide denominator = 1;
};

Fraction amountConvertedToAHalf(std::uint64_t u, ConversionDirection direction, int decimals)
{
    const Wide odd = 2 * Wide{u} + 1;
    if (direction == ConversionDirection::CrownsToEuros)
        return {odd * 15063, powerOfTen(decimals + 3)};
    return {odd * 1000, 60252 * powerOfTen(decimals)};
}

// The amount nearest `f` with `c` decimals, as the integer of its digits;
// nothing beyond 18 digits.
std::optional<std::uint64_t> nearestWithDecimals(const Fraction& f, int c)
{
    const Wide nearest = (f.numerator * powerOfTen(c) + f.denominator / 2) / f.denominator;
    if (nearest >= powerOfTen(18))
        return std::nullopt;
    return static_cast<std::uint64_t>(nearest);
}

// x with a * x = 1 modulo m, for a and m without a common factor.
std::uint64_t inverseModulo(std::uint64_t a, std::uint64_t m)
{
    __extension__ typedef __int128 SignedWide;
    SignedWide r0 = m, r1 = a, x0 = 0, x1 = 1;
    while (r1 != 0) {
        const SignedWide quotient = r0 / r1;
        r0 = std::exchange(r1, r0 - quotient * r1);
        x0 = std::exchange(x1, x0 - quotient * x1);
    }
    return static_cast<std::uint64_t>(x0 < 0 ? x0 + m : x0);
}

// Euro amounts with c decimals whose value in crowns lies `e` steps of
// 2 * 10^n / 10^(c + 3) units from a half of the n-th decimal: A * 30126 *
// 10^n = 10^(c + 3) / 2 + 2 * 10^n * e modulo 10^(c + 3), that is
// A * 15063 = 25 * 10^(c + 1 - n) + e modulo M = 5 * 10^(c + 2 - n).
// The smallest such A and the next ones, M apart.
std::vector<std::uint64_t> eurosAHairFromAHalf(int decimals, int c, int e)
{
    const std::uint64_t m = 5 * decimal_units::powersOfTen[static_cast<std::size_t>(c + 2 - decimals)];
    const std::uint64_t target = 25 * decimal_units::powersOfTen[static_cast<std::size_t>(c + 1 - decimals)];
    const std::uint64_t residue = static_cast<std::uint64_t>(static_cast<std::int64_t>(target) + e) % m;
    const std::uint64_t first = static_cast<std::uint64_t>(Wide{residue} * inverseModulo(15063, m) % m);
    std::vector<std::uint64_t> amounts;
    for (std::uint64_t a = first; a < decimal_units::powersOfTen[18] && amounts.size() < 50; a += m)
        amounts.push_back(a);
    return amounts;
}

}  // namespace

class TestIntegerConversion : public QObject {
    Q_OBJECT

private slots:
    void examples_data()
    {
        QTest::addColumn<QString>("pointForm");
        QTest::addColumn<ConversionDirection>("direction");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<QString>("text");  // empty: the integer route declines

        const auto toEuros = ConversionDirection::CrownsToEuros;
        const auto toCrowns = ConversionDirection::EurosToCrowns;
        QTest::newRow("a price") << "1000.50" << toEuros << Precision::Two << "33,21 €";
        QTest::newRow("the rate itself") << "30.126" << toEuros << Precision::Four << "1,0000 €";
        QTest::newRow("negative") << "-12.5" << toCrowns << Precision::Three << "-376,575 Sk";
        QTest::newRow("plus sign, trailing point") << "+7." << toCrowns << Precision::Two << "210,88 Sk";
        QTest::newRow("14 decimals") << "1.00000000000001" << toEuros << Precision::Two << "0,03 €";
        QTest::newRow("just below 2^40 units") << "364970997.73" << toCrowns << Precision::Two << "10995116277,61 Sk";
        // 30.27663 Sk are exactly 1.005 €, and 2.5 € exactly 75.315 Sk: only
        // the extended route can round them.
        QTest::newRow("exact half of a cent") << "30.27663" << toEuros << Precision::Two << "";
        QTest::newRow("exact half of 0.0001 €") << "30.1275063" << toEuros << Precision::Four << "";
        QTest::newRow("exact half of a hundredth of a crown") << "2.5" << toCrowns << Precision::Two << "";
        QTest::newRow("below one unit") << "0.1" << toEuros << Precision::Two << "";
        QTest::newRow("zero") << "0" << toCrowns << Precision::Two << "";
        QTest::newRow("15 decimals") << "1.000000000000001" << toEuros << Precision::Two << "";
        QTest::newRow("2^40 units and more") << "364970997.75" << toCrowns << Precision::Two << "";
        QTest::newRow("an exponent") << "1e3" << toEuros << Precision::Two << "";
        QTest::newRow("a blank") << " 1" << toEuros << Precision::Two << "";
        QTest::newRow("20 digits") << "1234567890.1234567890" << toEuros << Precision::Two << "";
    }

    // What the integer route takes and what it leaves, with the text it
    // gives; where it declines, the extended route still converts.
    void examples()
    {
        QFETCH(QString, pointForm);
        QFETCH(ConversionDirection, direction);
        QFETCH(Precision, precision);
        QFETCH(QString, text);

        const std::string amount = pointForm.toStdString();
        const std::optional<std::string> integer = integerText(amount, direction, precision);
        if (text.isEmpty()) {
            QVERIFY2(!integer, integer ? integer->c_str() : "");
        } else {
            QVERIFY(integer);
            QCOMPARE(QString::fromStdString(*integer), text);
            QCOMPARE(QString::fromStdString(extendedText(amount, direction, precision)), text);
        }
    }

    void declinesLongSeparatorAndSuffix()
    {
        const std::string longSuffix(60, 'x');
        const PlainDecimal one{false, 1, 0};
        QVERIFY(!convertedTextOnIntegers(one, ConversionDirection::CrownsToEuros, Precision::Two, ",", longSuffix));
        QVERIFY(convertedTextOnIntegers(one, ConversionDirection::CrownsToEuros, Precision::Two, ",", " €"));
    }

    void randomAmountsAgree()
    {
        std::mt19937_64 random(20261215);
        const std::uint64_t count = randomAmountCount();
        for (const ConversionDirection direction : directions) {
            for (const PrecisionRow& row : precisionRows) {
                const Precision precision = row.precision;
                for (std::uint64_t i = 0; i < count; ++i)
                    QVERIFY(agrees(randomAmount(random), direction, precision));
            }
        }
    }

    // The amounts nearest a half of the last decimal, with 0 to 14 decimals
    // and a few steps of the last one to each side: from far enough for the
    // integer route to take them to too close for it, where it must decline.
    void amountsNearAHalfAgree()
    {
        std::mt19937_64 random(15063);
        for (const ConversionDirection direction : directions) {
            for (const PrecisionRow& row : precisionRows) {
                const Precision precision = row.precision;
                for (int i = 0; i < 2000; ++i) {
                    // From one unit to 2^40 units, every magnitude alike.
                    const std::uint64_t u = 1 + random() % (std::uint64_t{1} << (1 + random() % 40));
                    const Fraction half = amountConvertedToAHalf(u, direction, decimalsOf(precision));
                    for (int c = 0; c <= 14; ++c) {
                        const std::optional<std::uint64_t> found = nearestWithDecimals(half, c);
                        if (!found)
                            break;
                        const std::uint64_t nearest = *found;
                        for (std::uint64_t a = nearest > 3 ? nearest - 3 : 0; a <= nearest + 3; ++a)
                            QVERIFY(agrees(pointFormOf(a, c), direction, precision));
                    }
                }
            }
        }
    }

    // Euro amounts whose crowns lie as close to a half as the integer route's
    // 64-bit products reach (2 * 10^-13 of a unit with 12 decimals), within a
    // few units of the extended route's 18th digit: the integer route must
    // leave them to it or agree.
    void amountsAHairFromAHalfAgree()
    {
        for (const PrecisionRow& row : precisionRows) {
            const Precision precision = row.precision;
            const int decimals = decimalsOf(precision);
            for (int c = decimals; c <= 14; ++c) {
                for (const int e : {-3, -2, -1, 1, 2, 3}) {
                    for (const std::uint64_t a : eurosAHairFromAHalf(decimals, c, e))
                        QVERIFY(agrees(pointFormOf(a, c), ConversionDirection::EurosToCrowns, precision));
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestIntegerConversion)
#include "test_integer_conversion.moc"
