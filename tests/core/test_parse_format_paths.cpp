// SPDX-License-Identifier: MIT
// Parsing and formatting each take a fast path for the usual amount and a
// general one for everything else. Both must give the same bits and the same
// text for every input the fast path takes; random inputs from fixed seeds
// are sent down both.
//
// The general paths are reached through the public functions alone: a
// leading blank or an "e0" keeps a text out of the one-pass reader without
// changing its value, and a separator and suffix longer than the integer
// formatter takes send a value to the digit-string formatter.
#include <QTest>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "amount_text/decimal_units.h"
#include "amount_text/format.h"
#include "amount_text/parse.h"
#include "extended_bits_testing.h"
#include "random_digits_testing.h"

using namespace brevina;

namespace {

constexpr int randomTexts = 200000;
constexpr int randomValues = 200000;

// Longer than the separator and suffix that the integer formatter accepts,
// so every value takes the digit-string path; otherwise the test would
// compare the integer path with itself.
constexpr std::size_t longSuffixLength = 61;
static_assert(std::string_view(",").size() + longSuffixLength > decimal_units::maxSeparatorAndSuffix,
              "the long suffix must be longer than the integer formatter takes");
const std::string longSuffix = " " + std::string(longSuffixLength - 1, 'x');

// An amount as a field holds it in point form: an optional sign, 1 to 25
// digits split around an optional point. Up to 19 digits are the one-pass
// reader's; the longer ones check that it leaves them to the general steps.
std::string randomPlainAmount(std::mt19937_64& random)
{
    std::string text;
    if (const auto sign = random() % 4; sign == 0)
        text += '-';
    else if (sign == 1)
        text += '+';
    const int digits = 1 + static_cast<int>(random() % 25);
    if (random() % 3 == 0)
        return text + randomDigits(random, digits);
    const int before = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
    return text + randomDigits(random, before) + '.' + randomDigits(random, digits - before);
}

// Finite extended values with exponents around the amounts a field shows,
// from far below a cent to beyond the integer formatter's reach (10^16).
Extended randomValue(std::mt19937_64& random)
{
    constexpr int lowestExponent = -80;
    constexpr int highestExponent = 70;
    ExtendedBits bits;
    bits.negative = random() % 2 == 0;
    bits.biasedExponent = static_cast<std::uint16_t>(
        extendedExponentBias + lowestExponent +
        static_cast<int>(random() % static_cast<unsigned>(highestExponent - lowestExponent + 1)));
    bits.significand = random() | (std::uint64_t{1} << 63);
    return Extended::fromBits(bits);
}

}  // namespace

class TestParseFormatPaths : public QObject {
    Q_OBJECT

private slots:
    void parsePathsAgree_data();
    void parsePathsAgree();
    void formatPathsAgree_data();
    void formatPathsAgree();
};

void TestParseFormatPaths::parsePathsAgree_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seed 1") << quint64{1};
    QTest::newRow("seed 20260101") << quint64{20260101};
}

void TestParseFormatPaths::parsePathsAgree()
{
    QFETCH(quint64, seed);
    std::mt19937_64 random(seed);
    for (int i = 0; i < randomTexts; ++i) {
        const std::string text = randomPlainAmount(random);
        const ParseResult fast = parseAmount(text);
        for (const std::string& general : {" " + text, text + "e0"}) {
            const ParseResult slow = parseAmount(general);
            if (slow.status != fast.status || slow.value.bits() != fast.value.bits())
                QFAIL(("\"" + text + "\" and \"" + general + "\" read differently").c_str());
        }
    }
}

void TestParseFormatPaths::formatPathsAgree_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<Precision>("precision");
    for (const brevina::PrecisionRow& row : brevina::precisionRows) {
        const int decimals = decimalsOf(row.precision);
        QTest::addRow("%d decimals", decimals) << quint64(decimals) << row.precision;
    }
}

void TestParseFormatPaths::formatPathsAgree()
{
    QFETCH(quint64, seed);
    QFETCH(Precision, precision);
    std::mt19937_64 random(seed);
    for (int i = 0; i < randomValues; ++i) {
        const Extended value = randomValue(random);
        const std::string usual = amountText(value, precision, ",", "");
        const std::string general = amountText(value, precision, ",", longSuffix);
        if (general != usual + longSuffix) {
            const std::unique_ptr<char[]> bits(toString(value.bits()));
            QFAIL(qPrintable(QStringLiteral("%1 is written as %2 and as %3")
                                 .arg(bits.get(), QString::fromStdString(usual), QString::fromStdString(general))));
        }
    }
}

QTEST_APPLESS_MAIN(TestParseFormatPaths)
#include "test_parse_format_paths.moc"
