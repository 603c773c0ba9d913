// SPDX-License-Identifier: MIT
// The text rules around an amount: replace-first, the fixed-decimals
// formatter and the displayed form with its suffix.
#include <QTest>

#include <string>

#include "amount_text/conversion.h"
#include "amount_text/format.h"
#include "amount_text/parse.h"
#include "amount_text/replace_first.h"
#include "extended_bits_testing.h"

using namespace brevina;

// Needed before a table column can hold a Precision. ExtendedBits gets the same declaration in
// extended_bits_testing.h.
Q_DECLARE_METATYPE(brevina::Precision)

namespace {

// Goes through the program's own parser, so a row holds the extended value that the decimal text
// really becomes, with its binary rounding. A text that does not parse is a mistake in the table
// and ends the run through qFatal(); QVERIFY cannot be used in a function that returns a value.
ExtendedBits parsedBits(const std::string& text)
{
    const ParseResult result = parseAmount(text);
    if (result.status != ParseStatus::Ok)
        qFatal("test value %s does not parse", text.c_str());
    return result.value.bits();
}

QString zeros(qsizetype count) { return QString(count, QLatin1Char('0')); }

}  // namespace

// The rows run from plain text replacement over the bare number format to the displayed form with
// separator and suffix. Values are built from exact bits or parsed from decimal text, and the
// results are compared as whole strings, so a wrong sign, digit or padding zero shows up.
class TestAmountText : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: X_data() fills the table, then X() runs once for each row.
    // Renaming one without the other leaves the test without its rows.
    void replaceFirst_data();
    void replaceFirst();
    void findFirstIgnoringCase_data();
    void findFirstIgnoringCase();
    void formatAmount_data();
    void formatAmount();
    void formatSeparators_data();
    void formatSeparators();
    void nonFiniteValuesFormatAsZero();
    void shownWithLocaleSeparator_data();
    void shownWithLocaleSeparator();
};

void TestAmountText::replaceFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("only the first e, either case") << "1E5e" << "e" << "" << "15e";
    QTest::newRow("first comma to point") << "1,5,2" << "," << "." << "1.5,2";
    QTest::newRow("point to comma") << "0.03" << "." << "," << "0,03";
    QTest::newRow("suffix in other case") << "12 SK" << " Sk" << "" << "12";
    QTest::newRow("suffix sK") << "12 sK" << " Sk" << "" << "12";
    // One call removes one suffix; the second " Sk" stays in the text.
    QTest::newRow("only the first suffix") << "12 Sk Sk" << " Sk" << "" << "12 Sk";
    QTest::newRow("euro suffix") << "3 €" << " €" << "" << "3";
    // Case is ignored for the comparison alone. "B" matches the "b" at index 1, and the other
    // letters come out as they went in.
    QTest::newRow("case outside the match kept") << "AbCb" << "B" << "-" << "A-Cb";
    QTest::newRow("no blank, no suffix match") << "12Sk" << " Sk" << "" << "12Sk";
    // Folding covers ASCII letters only, so the capital at the start is passed over and the exact
    // small letter behind it is replaced.
    QTest::newRow("non-ASCII letters match exactly only") << "Čč" << "č" << "c" << "Čc";
    QTest::newRow("no occurrence") << "123" << "," << "." << "123";
    QTest::newRow("empty text") << "" << "," << "." << "";
    // An empty pattern counts as not found. If it matched at position 0, the "x" would be put in
    // front of the text.
    QTest::newRow("empty pattern") << "123" << "" << "x" << "123";
    QTest::newRow("pattern longer than text") << "5" << " Sk" << "" << "5";
    QTest::newRow("match at the end") << "5 €" << "€" << "EUR" << "5 EUR";
    // clang-format on
}

void TestAmountText::replaceFirst()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    const std::string result =
        brevina::replaceFirst(text.toStdString(), pattern.toStdString(), replacement.toStdString());
    QCOMPARE(QString::fromStdString(result), expected);
}

void TestAmountText::findFirstIgnoringCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    // The column is signed so that -1 can stand for npos in a table.
    QTest::addColumn<qsizetype>("position");  // -1 for none
    // clang-format off
    QTest::newRow("at the start") << "e5" << "E" << qsizetype{0};
    // The euro sign takes three bytes in UTF-8, so the "e" is at 3, although it would be at index
    // 1 in a QString.
    QTest::newRow("after a multibyte character, in bytes") << "€e" << "e" << qsizetype{3};
    QTest::newRow("none") << "123" << "e" << qsizetype{-1};
    QTest::newRow("empty pattern") << "123" << "" << qsizetype{-1};
    // clang-format on
}

void TestAmountText::findFirstIgnoringCase()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(qsizetype, position);
    const std::size_t found = brevina::findFirstIgnoringCase(text.toStdString(), pattern.toStdString());
    QCOMPARE(found == std::string_view::npos ? qsizetype{-1} : static_cast<qsizetype>(found), position);
}

void TestAmountText::formatAmount_data()
{
    QTest::addColumn<ExtendedBits>("value");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<QString>("expected");
    const auto two = Precision::Two;
    const auto three = Precision::Three;
    const auto four = Precision::Four;
    // Zero and its neighbours: never a minus on a zero result.
    QTest::newRow("+0") << ExtendedBits{} << two << "0.00";
    // The sign bit alone is set. The minus has to depend on the rounded digits, not on this bit.
    QTest::newRow("-0 without minus") << ExtendedBits{true, 0, 0} << four << "0.0000";
    QTest::newRow("-0.001 rounds to zero without minus") << parsedBits("-0.001") << two << "0.00";
    QTest::newRow("-0.004 rounds to zero without minus") << parsedBits("-0.004") << two << "0.00";
    // A biased exponent of 0 with a non-zero significand is a denormal. The next row has the
    // largest one, with the top bit clear, and the row after it the smallest normal value, with
    // exponent 1 and the top bit set.
    QTest::newRow("denormal is zero") << ExtendedBits{false, 0, 1} << two << "0.00";
    QTest::newRow("negative denormal is zero") << ExtendedBits{true, 0, 0x7FFFFFFFFFFFFFFFULL} << four << "0.0000";
    QTest::newRow("smallest normal is zero") << ExtendedBits{false, 1, 0x8000000000000000ULL} << four << "0.0000";
    QTest::newRow("0.0005 lies below the cut at 2") << parsedBits("0.0005") << two << "0.00";
    QTest::newRow("0.0049999 rounds down") << parsedBits("0.0049999") << two << "0.00";
    // Ties at the decimals round away from zero.
    QTest::newRow("0.005 rounds up from nothing kept") << parsedBits("0.005") << two << "0.01";
    QTest::newRow("-0.005 keeps its minus") << parsedBits("-0.005") << two << "-0.01";
    // 0.125 is 1/8 and exact in binary, so this is a true tie. Rounding half to even would give
    // 0.12; the expected 0.13 fixes the rule as away from zero.
    QTest::newRow("0.125 exact binary tie rounds up") << parsedBits("0.125") << two << "0.13";
    QTest::newRow("-0.125 rounds away from zero") << parsedBits("-0.125") << two << "-0.13";
    // 1/16 is exact too. Half to even would give 0.062.
    QTest::newRow("0.0625 at 3") << parsedBits("0.0625") << three << "0.063";
    QTest::newRow("0.00005 at 4") << parsedBits("0.00005") << four << "0.0001";
    // Cut to 18 significant digits, the stored value reads 1.00500000000000000. The small binary
    // shortfall is gone, the tie is back, and it rounds up.
    QTest::newRow("1.005 lies below the tie in binary") << parsedBits("1.005") << two << "1.01";
    // The 18-digit step rounds first, so a value just below a tie can become it.
    QTest::newRow("0.12499999999999999996 rounds to 0.125 first, then up")
        << parsedBits("0.12499999999999999996") << two << "0.13";
    // Nothing is lost in the 18-digit step, so the third decimal is still 4 and the value rounds
    // down.
    QTest::newRow("0.124999999999999999 has 18 digits and stays below")
        << parsedBits("0.124999999999999999") << two << "0.12";
    // Carries.
    QTest::newRow("0.995 carries into the integer part") << parsedBits("0.995") << two << "1.00";
    // 9.995 is 999.5 hundredths, which rounds to 1000, so the integer part gains a digit.
    QTest::newRow("9.995 carries to 10") << parsedBits("9.995") << two << "10.00";
    QTest::newRow("99.9999 carries past the first digit") << parsedBits("99.9999") << two << "100.00";
    QTest::newRow("-999.9995 at 3") << parsedBits("-999.9995") << three << "-1000.000";
    // Ordinary amounts and trailing zeros.
    QTest::newRow("0.5 at 4") << parsedBits("0.5") << four << "0.5000";
    QTest::newRow("-1234567.891 at 3") << parsedBits("-1234567.891") << three << "-1234567.891";
    // 15 integer digits and 3 decimals use up all 18 digits; the fourth decimal is a padding zero.
    QTest::newRow("18 digits, nothing cut at 4") << parsedBits("123456789012345.678") << four << "123456789012345.6780";
    // Large values: fixed notation at every magnitude, 18 significant digits.
    // 18 digits up to the last decimal or fewer are cut and written as one
    // integer; more are written from the digit string. Both sides of that line:
    QTest::newRow("17 digits kept at 2, carrying into a 16-digit integer part")
        << parsedBits("999999999999999.995") << two << "1000000000000000.00";
    QTest::newRow("18 digits kept at 3, nothing cut")
        << parsedBits("999999999999999.995") << three << "999999999999999.995";
    // 13 integer digits and 5 decimals make 18. Keeping 4 decimals drops the final 5, a tie that
    // carries through all the nines.
    QTest::newRow("17 digits kept at 4, carrying")
        << parsedBits("9999999999999.99995") << four << "10000000000000.0000";
    // 14 integer digits and 4 decimals fill the 18 digits. Extended values of this size are 2^-17
    // apart, and the nearest one ends in about .9999466, below the tie at .99995, so the last
    // digit goes down and nothing carries.
    QTest::newRow("18 digits kept at 4, the 19th cut")
        << parsedBits("-99999999999999.99995") << four << "-99999999999999.9999";
    QTest::newRow("10^18 - 1 is exact") << parsedBits("999999999999999999") << two << "999999999999999999.00";
    QTest::newRow("10^18 in fixed notation") << parsedBits("1000000000000000000") << two << "1000000000000000000.00";
    // 10^18 + 1 has 19 digits, and the 18-digit step drops the final 1. The value is stored
    // exactly; only its text is rounded.
    QTest::newRow("10^18 + 1 keeps 18 digits")
        << parsedBits("1000000000000000001") << three << "1000000000000000000.000";
    QTest::newRow("3.0126e18") << parsedBits("3012600000000000000") << two << "3012600000000000000.00";
    QTest::newRow("1e4000 in full") << parsedBits("1e4000") << two << "1" + zeros(4000) + ".00";
    // 3.5 × 10^300 is 35 followed by 299 zeros.
    QTest::newRow("-3.5e300 in full") << parsedBits("-3.5e300") << four << "-35" + zeros(299) + ".0000";
    // 1.18973149535723176502e4932: the estimate is one too small, S = ...1765
    // is divided by 10 to the tie ...176.5, which rounds to even.
    QTest::newRow("largest value, 4933 digits")
        << ExtendedBits{false, 0x7FFE, ~0ULL} << two << "118973149535723176" + zeros(4915) + ".00";
}

void TestAmountText::formatAmount()
{
    QFETCH(ExtendedBits, value);
    QFETCH(Precision, precision);
    QFETCH(QString, expected);
    // The suffix is left empty and "." is passed as it is, so the result is the bare number.
    const std::string text = brevina::amountText(Extended::fromBits(value), precision, ".", {});
    QCOMPARE(QString::fromStdString(text), expected);
}

void TestAmountText::formatSeparators_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("comma") << "-1.5" << "," << "-1,50";
    // The separator goes in as a whole string, so one of several bytes in UTF-8 is not split or
    // shortened.
    QTest::newRow("middle dot, two bytes") << "1.5" << "·" << "1·50";
    QTest::newRow("arabic decimal separator") << "0" << "٫" << "0٫00";
    // clang-format on
}

void TestAmountText::formatSeparators()
{
    QFETCH(QString, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    const Extended amount = Extended::fromBits(parsedBits(value.toStdString()));
    // The separator does not pass through shownSeparator() here, so amountText() is tested with
    // exactly the string given.
    const std::string text = brevina::amountText(amount, Precision::Two, separator.toStdString(), {});
    QCOMPARE(QString::fromStdString(text), expected);
}

// Infinities and NaNs never reach the formatter; a build without assertions
// must still write something harmless instead of crashing or looping.
void TestAmountText::nonFiniteValuesFormatAsZero()
{
#ifdef NDEBUG
    // Exponent 7FFF marks the non-finite values: plus and minus infinity with only the top
    // significand bit set, then a NaN with the bit below it set as well. The minus of the second
    // must not appear in the text either.
    for (const ExtendedBits bits :
         {ExtendedBits{false, 0x7FFF, 0x8000000000000000ULL}, ExtendedBits{true, 0x7FFF, 0x8000000000000000ULL},
          ExtendedBits{false, 0x7FFF, 0xC000000000000000ULL}}) {
        QCOMPARE(QString::fromStdString(brevina::amountText(Extended::fromBits(bits), Precision::Two, ".", {})),
                 QStringLiteral("0.00"));
    }
#else
    // A failed assertion would end the whole process and the remaining tests with it, so the case
    // is skipped and not run.
    QSKIP("assertions are enabled: a non-finite value stops the program by design");
#endif
}

// Whatever the locale's separator, a "." in the text is shown as ",".
void TestAmountText::shownWithLocaleSeparator_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");
    // The suffix is a view with its own length, which is passed along because a view need not end
    // in a zero byte.
    const auto euro = QString::fromUtf8(euroSuffix.data(), static_cast<qsizetype>(euroSuffix.size()));
    const auto crown = QString::fromUtf8(crownSuffix.data(), static_cast<qsizetype>(crownSuffix.size()));
    // clang-format off
    QTest::newRow("point separator becomes comma") << "0.0332" << "." << euro << "0,03 €";
    QTest::newRow("comma separator stays") << "-1.5" << "," << euro << "-1,50 €";
    QTest::newRow("other separator is kept") << "1.5" << "·" << crown << "1·50 Sk";
    // Only the first point changes, so ".." becomes ",." and the second point stays.
    QTest::newRow("first point of a longer separator becomes comma") << "1.5" << ".." << crown << "1,.50 Sk";
    QTest::newRow("large amount in fixed notation") << "3012600000000000000" << "." << crown
                                                    << "3012600000000000000,00 Sk";
    // The tie at 12.345 goes away from zero to -12,35. One byte of separator and 50 of suffix make
    // the 51.
    QTest::newRow("separator and suffix of 51 bytes") << "-12.345" << "." << QString(50, QLatin1Char('x'))
                                                      << "-12,35" + QString(50, QLatin1Char('x'));
    // clang-format on
}

void TestAmountText::shownWithLocaleSeparator()
{
    QFETCH(QString, value);
    QFETCH(QString, separator);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    const Extended amount = Extended::fromBits(parsedBits(value.toStdString()));
    // shownSeparator() turns the point into a comma before the text is built, so the swap touches
    // the separator alone and not the digits or the suffix.
    const std::string text = brevina::amountText(
        amount, Precision::Two, brevina::shownSeparator(separator.toStdString()), suffix.toStdString());
    QCOMPARE(QString::fromStdString(text), expected);
}

QTEST_APPLESS_MAIN(TestAmountText)
#include "test_amount_text.moc"
