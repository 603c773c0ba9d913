// SPDX-License-Identifier: MIT
// Amounts as the user types them, converted and shown at 2, 3 and 4
// decimals: the typed text (point form) is parsed, converted at the fixed
// rate and displayed with "." as the locale's separator.
#include <QTest>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "amount_text/conversion.h"
#include "amount_text/format.h"
#include "amount_text/parse.h"
#include "extended_bits_testing.h"

using namespace brevina;

// Checks the conversion between crowns and euros from typed text to shown text, against tables of
// expected strings. The tables are tested at compile time for their number of decimals, then
// addRows spreads them into Qt Test rows, one per precision. A conversion test parses the typed
// text, converts it at the fixed rate and formats the result, then asks convertAmountText for the
// same text, so the single steps and the combined call must agree. The other tests pin the bits of
// the rate and the edges of the number range.
Q_DECLARE_METATYPE(brevina::Precision)

namespace {

// Rows are written without inner braces, so the strings after typed fill shown first and the last
// one lands in why. If the precision list grows and a row does not, its reason slides into shown
// and why is left null.
struct Row {
    const char* typed;
    std::array<const char*, precisionCount> shown;  // at each precision, in the order of precisionRows
    const char* why;  // what the row guards, part of its name
};

// Whether every row shows each precision with its number of decimals: a
// precision added to the list needs its column of digits here.
template <std::size_t N>
constexpr bool showsEveryPrecision(const Row (&rows)[N])
{
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < precisionCount; ++i) {
            const std::string_view text = row.shown[i] != nullptr ? row.shown[i] : "";
            const std::size_t comma = text.find(',');
            const std::size_t blank = text.find(' ');
            // The digits between comma and blank are counted: "3,319 €" has its comma at 1 and its
            // blank at 5, so 5 - 1 - 1 = 3. A blank before the comma makes the unsigned difference
            // wrap to a huge number, which matches no precision. Wrong digits of the right count
            // pass here and show up only when the tests run.
            if (row.why == nullptr || comma == std::string_view::npos || blank == std::string_view::npos ||
                blank - comma - 1 != static_cast<std::size_t>(decimalsOf(precisionRows[i].precision)))
                return false;
        }
    }
    return true;
}

// Crowns typed in the crown field, shown in the euro field.
constexpr Row crownRows[] = {
    {"1", "0,03 €", "0,033 €", "0,0332 €", "one crown"},
    {"30.126", "1,00 €", "1,000 €", "1,0000 €", "the rate itself"},
    {"100", "3,32 €", "3,319 €", "3,3194 €", "hundred"},
    {"1000", "33,19 €", "33,194 €", "33,1939 €", "thousand"},
    {"0.5", "0,02 €", "0,017 €", "0,0166 €", "half"},
    {"-5", "-0,17 €", "-0,166 €", "-0,1660 €", "negative"},
    {"0", "0,00 €", "0,000 €", "0,0000 €", "zero"},
    {"1234567.89", "40980,15 €", "40980,146 €", "40980,1464 €", "millions"},
    {"15.063", "0,50 €", "0,500 €", "0,5000 €", "half a euro"},
    {"0.15063", "0,01 €", "0,005 €", "0,0050 €", "tie at 2 rounds away from zero"},
    {"0.45189", "0,02 €", "0,015 €", "0,0150 €", "exactly 0.015 rounds up"},
    {"0.75315", "0,03 €", "0,025 €", "0,0250 €", "tie 0.025 rounds up"},
    {"-0.15063", "-0,01 €", "-0,005 €", "-0,0050 €", "negative tie keeps its minus"},
    {"-0.001", "0,00 €", "0,000 €", "0,0000 €", "negative zero result has no minus"},
    {"0.015063", "0,00 €", "0,001 €", "0,0005 €", "tie at 3"},
    {"0.0015063", "0,00 €", "0,000 €", "0,0001 €", "tie at 4"},
    {"3012600000000000000", "100000000000000000,00 €", "100000000000000000,000 €", "100000000000000000,0000 €",
     "10^17 euros"},
    {"30126000000000000000", "1000000000000000000,00 €", "1000000000000000000,000 €", "1000000000000000000,0000 €",
     "10^18 euros in fixed notation"},
    {"99999999999999999999", "3319391887406227180,00 €", "3319391887406227180,000 €", "3319391887406227180,0000 €",
     "20 digits, 18 significant shown"},
};

// A text in the wrong column stops the build here, before any test runs.
static_assert(showsEveryPrecision(crownRows));

// Euros typed in the euro field, shown in the crown field.
constexpr Row euroRows[] = {
    {"1", "30,13 Sk", "30,126 Sk", "30,1260 Sk", "one euro"},
    {"0.01", "0,30 Sk", "0,301 Sk", "0,3013 Sk", "a cent"},
    {"0.5", "15,06 Sk", "15,063 Sk", "15,0630 Sk", "half"},
    {"3.3193", "100,00 Sk", "99,997 Sk", "99,9972 Sk", "about a hundred crowns"},
    {"1000000", "30126000,00 Sk", "30126000,000 Sk", "30126000,0000 Sk", "a million"},
    {"-1", "-30,13 Sk", "-30,126 Sk", "-30,1260 Sk", "negative"},
    {"0.005", "0,15 Sk", "0,151 Sk", "0,1506 Sk", "half a cent"},
    {"0.25", "7,53 Sk", "7,532 Sk", "7,5315 Sk", "product a hair below the tie at 3"},
    {"0.75", "22,59 Sk", "22,595 Sk", "22,5945 Sk", "tie at 3 below by a hair"},
    {"0.125", "3,77 Sk", "3,766 Sk", "3,7658 Sk", "tie at 4 below by a hair"},
    {"-0.75", "-22,59 Sk", "-22,595 Sk", "-22,5945 Sk", "negative tie below by a hair"},
    {"100000000000000000", "3012600000000000000,00 Sk", "3012600000000000000,000 Sk", "3012600000000000000,0000 Sk",
     "above 10^18 crowns in fixed notation"},
};
static_assert(showsEveryPrecision(euroRows));

// The crown row "100" becomes, at 3 decimals, a test row named "100 Sk at 3 (hundred)" that
// expects "3,319 €".
template <std::size_t N>
void addRows(const Row (&rows)[N], const char* unit)
{
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < precisionCount; ++i) {
            const Precision precision = precisionRows[i].precision;
            // The values must be streamed in the order and with the exact types declared in
            // addColumns, or Qt Test rejects the row.
            QTest::addRow("%s %s at %d (%s)", row.typed, unit, decimalsOf(precision), row.why)
                << QString::fromUtf8(row.typed) << precision << QString::fromUtf8(row.shown[i]);
        }
    }
}

// A text that does not parse is a mistake in the table, so qFatal ends the whole program. QVERIFY
// cannot be used here: on failure it returns without a value, which a function returning Extended
// does not allow.
Extended parsed(const QString& typed)
{
    const ParseResult result = parseAmount(typed.toStdString());
    if (result.status != ParseStatus::Ok)
        qFatal("typed amount %s does not parse", qPrintable(typed));
    return result.value;
}

void addColumns()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<QString>("shown");
}

}  // namespace

// Qt Test calls the slot ending in _data first and then runs its namesake once for each row it
// added.
class TestConversionTable : public QObject {
    Q_OBJECT

private slots:
    void rateIsTheNearestTo30_126();
    void crownsToEuros_data();
    void crownsToEuros();
    void eurosToCrowns_data();
    void eurosToCrowns();
    void toCrownsOverflow_data();
    void toCrownsOverflow();
    void toEuroCannotOverflow();
};

// The parser must reach the same bits as the rate constant; with equal bits the crown row "30.126"
// divides to exactly 1.
void TestConversionTable::rateIsTheNearestTo30_126()
{
    QCOMPARE(fixedRate().bits(), fixedRateBits);
    QCOMPARE(parsed(QStringLiteral("30.126")).bits(), fixedRateBits);
}

void TestConversionTable::crownsToEuros_data()
{
    addColumns();
    addRows(crownRows, "Sk");
}

void TestConversionTable::crownsToEuros()
{
    QFETCH(QString, typed);
    QFETCH(Precision, precision);
    QFETCH(QString, shown);
    const Extended euros = toEuro(parsed(typed), fixedRate());
    // The expected texts have a comma although the separator given is ".": amountText receives it
    // through shownSeparator, while convertAmountText takes the plain "." and must reach the same
    // text.
    QCOMPARE(QString::fromStdString(amountText(euros, precision, shownSeparator("."), euroSuffix)), shown);
    const std::string converted =
        convertAmountText(typed.toStdString(), ConversionDirection::CrownsToEuros, precision, ".", euroSuffix).text;
    QCOMPARE(QString::fromStdString(converted), shown);
}

// The last row stands outside euroRows because it has a text for one precision only, and a Row
// needs all of them. Its exact product is 237091037984.46084966, which lies below the half that
// the 18-digit value reaches.
void TestConversionTable::eurosToCrowns_data()
{
    addColumns();
    addRows(euroRows, "EUR");
    // 18 significant digits round the product up to ...984.46085, which the
    // cut at 4 decimals rounds again: exact rounding would give ,4608.
    QTest::newRow("7869980680.62341 EUR at 4 (rounded twice)")
        << QStringLiteral("7869980680.62341") << Precision::Four << QStringLiteral("237091037984,4609 Sk");
}

void TestConversionTable::eurosToCrowns()
{
    QFETCH(QString, typed);
    QFETCH(Precision, precision);
    QFETCH(QString, shown);
    const std::optional<Extended> crowns = toCrowns(parsed(typed), fixedRate());
    // toCrowns gives no value on overflow, so this check has to come before crowns is
    // dereferenced.
    QVERIFY(crowns.has_value());
    // The stored rate lies a trace below 30.126, so 0.25 EUR gives a trace less than 7.5315 Sk.
    // Rounding to 18 digits restores 7.5315, and the cut to 3 decimals then rounds that half up to
    // 7,532.
    QCOMPARE(QString::fromStdString(amountText(*crowns, precision, shownSeparator("."), crownSuffix)), shown);
    const std::string converted =
        convertAmountText(typed.toStdString(), ConversionDirection::EurosToCrowns, precision, ".", crownSuffix).text;
    QCOMPARE(QString::fromStdString(converted), shown);
}

// The largest finite extended value is about 1.18973e4932, so euro amounts
// from about 3.9493e4930 on have no crown amount.
void TestConversionTable::toCrownsOverflow_data()
{
    QTest::addColumn<QString>("euros");
    QTest::addColumn<bool>("fits");
    // 3.9 * 30.126 = 117.4914, so the product is about 1.17491e4932, still below the limit.
    QTest::newRow("3.9e4930 fits") << QStringLiteral("3.9e4930") << true;
    QTest::newRow("-3.9e4930 fits") << QStringLiteral("-3.9e4930") << true;
    // 3.95 * 30.126 = 118.9977, so the product is about 1.18998e4932, just above the limit.
    QTest::newRow("3.95e4930 overflows") << QStringLiteral("3.95e4930") << false;
    QTest::newRow("-3.95e4930 overflows") << QStringLiteral("-3.95e4930") << false;
    // This amount is itself finite, so it parses; only the multiplication leaves the range.
    QTest::newRow("1e4932 overflows") << QStringLiteral("1e4932") << false;
}

void TestConversionTable::toCrownsOverflow()
{
    QFETCH(QString, euros);
    QFETCH(bool, fits);
    const std::optional<Extended> crowns = toCrowns(parsed(euros), fixedRate());
    QCOMPARE(crowns.has_value(), fits);
    // An infinity wrapped in the optional would pass the comparison above, so the value itself is
    // checked too, and only where there is one.
    if (fits)
        QVERIFY(crowns->isFinite());
}

// Dividing by a rate above 1 brings a value closer to zero, so the largest finite value of either
// sign is the worst case. That is why toEuro can return a plain Extended where toCrowns returns an
// optional.
void TestConversionTable::toEuroCannotOverflow()
{
    const Extended largest = Extended::fromBits({false, 0x7FFE, 0xFFFFFFFFFFFFFFFFULL});
    QVERIFY(toEuro(largest, fixedRate()).isFinite());
    QVERIFY(toEuro(largest.negated(), fixedRate()).isFinite());
}

QTEST_APPLESS_MAIN(TestConversionTable)
#include "test_conversion_table.moc"
