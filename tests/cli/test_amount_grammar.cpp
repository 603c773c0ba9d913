// SPDX-License-Identifier: MIT
// The amounts brevina-convert accepts, what it makes of them, and for those
// it rejects, the column at which the text stops being an amount.
#include <QtTest>

#include <string>

#include "amounts/amount_converter.h"
#include "session/message_text.h"

using brevina::ConversionDirection;
using brevina::Precision;
using brevina::cli::AmountConverter;
using brevina::cli::AmountResult;
using brevina::cli::DecimalMark;

// Runs single amounts through an AmountConverter and checks the outcome, the converted text or the
// place where reading stopped. Each _data slot fills a table, and its partner builds a new
// converter for every row, so no state passes from one row to the next. The converter rewrites the
// text it is given, which is why the tests keep the original, or build it again, to compare with
// what the converter quotes. Expected values follow from the rate of 30,126 crowns to the euro,
// rounded to two decimals.
Q_DECLARE_METATYPE(ConversionDirection)
Q_DECLARE_METATYPE(DecimalMark)

namespace {

// What a row expects besides a converted text.
const QString ambiguousAmount = "(ambiguous)";
// Like ambiguousAmount, a marker in the column of converted texts. The parentheses keep it apart
// from real results, which consist of a number and a unit.
const QString emptyAmount = "(empty)";

}  // namespace

class TestAmountGrammar : public QObject {
    Q_OBJECT

private slots:
    void amounts_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<ConversionDirection>("from");
        // This column selects the branch taken in amounts(), so a row states its outcome here and
        // not in a column of its own.
        QTest::addColumn<QString>("converted");  // empty: rejected; or ambiguousAmount, emptyAmount
        // Columns count from 1, and a text that ends too early gives the place after its last
        // character: a lone "-" gives 2. The number is compared for rejected rows only; the 0
        // elsewhere is a filler.
        QTest::addColumn<int>("column");  // where a rejected amount stops fitting; 0 when accepted
        QTest::addColumn<DecimalMark>("mark");

        const auto sk = ConversionDirection::CrownsToEuros;
        const auto eur = ConversionDirection::EurosToCrowns;
        // Both blanks take more than one byte in UTF-8, two for U+00A0 and three for U+202F, so
        // with them byte offsets and columns differ. As QStrings they also let the rows join them
        // to literals with +.
        const QString nbsp = QString(QChar(0x00A0));
        const QString narrow = QString(QChar(0x202F));

        // Accepted.
        QTest::newRow("digits") << "1000" << sk << "33,19 €" << 0 << DecimalMark::Either;
        QTest::newRow("decimal comma") << "30,126" << sk << "1,00 €" << 0 << DecimalMark::Either;
        QTest::newRow("decimal point is decimal too") << "1.5" << sk << "0,05 €" << 0 << DecimalMark::Either;
        // A group of thousands cannot follow a lone zero, so the point can only be decimal: 0,5 /
        // 30,126 is 0,0166, shown as 0,02. The next two rows are clear for similar reasons: four
        // digits in front are no first group, and blanks already do the grouping.
        QTest::newRow("point with three decimals after a zero")
            << "0.500" << sk << "0,02 €" << 0 << DecimalMark::Either;
        QTest::newRow("point with three decimals after four digits")
            << "1234.500" << sk << "40,98 €" << 0 << DecimalMark::Either;
        QTest::newRow("point with three decimals after groups")
            << "1 000.500" << sk << "33,21 €" << 0 << DecimalMark::Either;
        // Only the point is ambiguous before three digits. The comma is read as decimal, so this
        // is one crown, 0,03 €, and not a thousand, 33,19 €.
        QTest::newRow("comma with three decimals is clear") << "1,000" << sk << "0,03 €" << 0 << DecimalMark::Either;
        QTest::newRow("point with two decimals is clear") << "29.90" << sk << "0,99 €" << 0 << DecimalMark::Either;
        QTest::newRow("point and four decimals is clear") << "1.0000" << sk << "0,03 €" << 0 << DecimalMark::Either;

        // A "." and three digits after one to three digits: a thousand or one?
        QTest::newRow("1.000 ambiguous") << "1.000" << sk << ambiguousAmount << 0 << DecimalMark::Either;
        QTest::newRow("29.990 Sk ambiguous") << "29.990 Sk" << sk << ambiguousAmount << 0 << DecimalMark::Either;
        QTest::newRow("-12.500 ambiguous") << "-12.500" << sk << ambiguousAmount << 0 << DecimalMark::Either;
        // The largest number of this shape: three digits, the point and three digits. One more
        // digit in front makes it clear, as in 1234.500 above.
        QTest::newRow("999.999 EUR ambiguous") << "999.999 EUR" << eur << ambiguousAmount << 0 << DecimalMark::Either;

        // --decimal-mark ,: the comma is decimal, the point groups.
        QTest::newRow("comma mark: 1.000 is a thousand") << "1.000" << sk << "33,19 €" << 0 << DecimalMark::Comma;
        QTest::newRow("comma mark: points group") << "1.234.567,89" << sk << "40980,15 €" << 0 << DecimalMark::Comma;
        QTest::newRow("comma mark: blanks still group") << "1 000,50" << sk << "33,21 €" << 0 << DecimalMark::Comma;
        // The point opens a group, 5 is its first digit, and the text ends before the other two.
        // The stop is therefore behind the three characters, at column 4.
        QTest::newRow("comma mark: point is no decimal mark") << "1.5" << sk << "" << 4 << DecimalMark::Comma;
        // With no digit after it the point does not open a group, so the stop is the point itself
        // and not the end of the text. With the Either mark the same text is accepted as 5.
        QTest::newRow("comma mark: trailing point") << "5." << sk << "" << 2 << DecimalMark::Comma;
        QTest::newRow("comma mark: point group of four") << "1.0000" << sk << "" << 6 << DecimalMark::Comma;
        // Blanks have begun the grouping, so a point cannot continue it; the point is the sixth
        // character.
        QTest::newRow("comma mark: blank and point groups mixed") << "1 000.000" << sk << "" << 6 << DecimalMark::Comma;
        // --decimal-mark .: the point is decimal, the comma groups.
        QTest::newRow("point mark: 1.000 is one") << "1.000" << sk << "0,03 €" << 0 << DecimalMark::Point;
        QTest::newRow("point mark: commas group") << "1,234.50" << sk << "40,98 €" << 0 << DecimalMark::Point;
        // The comma opens a group here, and the text ends after two of its three digits: four
        // characters, so column 5.
        QTest::newRow("point mark: comma is no decimal mark") << "0,99" << eur << "" << 5 << DecimalMark::Point;

        // Both marks: the last is decimal, the other groups in threes before it.
        QTest::newRow("both marks: point groups, comma decimal")
            << "1.234,56" << sk << "40,98 €" << 0 << DecimalMark::Either;
        QTest::newRow("both marks: two point groups")
            << "1.234.567,89" << sk << "40980,15 €" << 0 << DecimalMark::Either;
        QTest::newRow("both marks: comma groups, point decimal")
            << "1,234.56" << sk << "40,98 €" << 0 << DecimalMark::Either;
        QTest::newRow("both marks: three decimals after the point are decimals")
            << "1,000.500" << sk << "33,21 €" << 0 << DecimalMark::Either;
        QTest::newRow("both marks with sign and unit")
            << "-1.234,56 Sk" << sk << "-40,98 €" << 0 << DecimalMark::Either;
        // The last mark, the point, is decimal, so the comma must be followed by three digits. The
        // point at column 5 stands where the third is due.
        QTest::newRow("both marks: a group of two") << "1,23.45" << sk << "" << 5 << DecimalMark::Either;
        // The last mark is the point, so the first point already begins the decimals. The comma at
        // column 6 cannot follow them.
        QTest::newRow("both marks: a group after the decimal mark")
            << "1.234,567.89" << sk << "" << 6 << DecimalMark::Either;
        QTest::newRow("both marks: the decimal mark twice") << "1.234,56,7" << sk << "" << 9 << DecimalMark::Either;
        QTest::newRow("both marks: grouped by blanks and a mark")
            << "1 234.567,89" << sk << "" << 6 << DecimalMark::Either;
        // A group mark can follow one to three digits; after four, the point at column 5 no longer
        // fits.
        QTest::newRow("both marks: four digits before the group mark")
            << "1234.567,89" << sk << "" << 5 << DecimalMark::Either;
        // Without a comma in the text, nothing shows that the points group. The first is taken as
        // the decimal mark and the second, at column 6, stops the reading. With the Comma mark the
        // same digits are a grouped number.
        QTest::newRow("one mark twice stays refused") << "1.234.567" << sk << "" << 6 << DecimalMark::Either;
        QTest::newRow("one crown with three decimals") << "1,000 Sk" << sk << "0,03 €" << 0 << DecimalMark::Either;

        // The unit before the amount, with one blank or none, in any case.
        QTest::newRow("SKK and a blank before") << "SKK 1 234,56" << sk << "40,98 €" << 0 << DecimalMark::Either;
        QTest::newRow("Sk right before") << "Sk25" << sk << "0,83 €" << 0 << DecimalMark::Either;
        QTest::newRow("sk before a sign") << "sk -5" << sk << "-0,17 €" << 0 << DecimalMark::Either;
        // The exact product is 12,5 * 30,126 = 376,575, a tie at the third decimal, which goes
        // away from zero to 376,58.
        QTest::newRow("euro sign and a blank before") << "€ 12,50" << eur << "376,58 Sk" << 0 << DecimalMark::Either;
        QTest::newRow("euro sign and a no-break space before")
            << "€" + nbsp + "12,50" << eur << "376,58 Sk" << 0 << DecimalMark::Either;
        QTest::newRow("EUR right before") << "EUR12,50" << eur << "376,58 Sk" << 0 << DecimalMark::Either;
        QTest::newRow("eur before both marks") << "eur 1,234.56" << eur << "37192,35 Sk" << 0 << DecimalMark::Either;
        QTest::newRow("unit before, blanks around") << " Sk 5 " << sk << "0,17 €" << 0 << DecimalMark::Either;
        QTest::newRow("unit before, ambiguous all the same")
            << "Sk 1.000" << sk << ambiguousAmount << 0 << DecimalMark::Either;
        QTest::newRow("unit before, comma mark: a thousand")
            << "Sk 1.000" << sk << "33,19 €" << 0 << DecimalMark::Comma;
        // A unit may stand on one side only. The number is complete at column 4, and the second
        // unit begins at column 6.
        QTest::newRow("unit on both sides") << "Sk 5 Sk" << sk << "" << 6 << DecimalMark::Either;
        QTest::newRow("two blanks after the unit before") << "Sk  5" << sk << "" << 4 << DecimalMark::Either;
        // Without the unit a leading mark is accepted, as the row with ",5" shows; directly behind
        // a unit it is not.
        QTest::newRow("a mark right after the unit before") << "Sk.5" << sk << "" << 3 << DecimalMark::Either;
        QTest::newRow("unit before cut short") << "SKx5" << sk << "" << 3 << DecimalMark::Either;
        QTest::newRow("unit before and nothing") << "EUR " << eur << "" << 5 << DecimalMark::Either;

        // A full stop right after the unit, as a sentence ends.
        QTest::newRow("full stop after Sk") << "1 234,56 Sk." << sk << "40,98 €" << 0 << DecimalMark::Either;
        QTest::newRow("full stop after the euro sign") << "5 €. " << eur << "150,63 Sk" << 0 << DecimalMark::Either;
        QTest::newRow("full stop after an ambiguous amount")
            << "1.000 Sk." << sk << ambiguousAmount << 0 << DecimalMark::Either;
        // The full stop belongs to a unit that follows the number. Without one, or with the unit
        // in front as two rows below, it is a character too many.
        QTest::newRow("full stop without a unit") << "5 ." << sk << "" << 3 << DecimalMark::Either;
        QTest::newRow("two full stops") << "5 Sk.." << sk << "" << 6 << DecimalMark::Either;
        QTest::newRow("full stop after the number and the unit before")
            << "Sk 5 ." << sk << "" << 6 << DecimalMark::Either;

        // Nothing to convert: an empty cell.
        QTest::newRow("empty") << "" << sk << emptyAmount << 0 << DecimalMark::Either;
        // Tabs and no-break spaces count as blanks too. A text of blanks has an outcome of its
        // own, apart from NotAnAmount, so no column is expected.
        QTest::newRow("blanks only") << " \t\u00A0 " << sk << emptyAmount << 0 << DecimalMark::Either;
        QTest::newRow("groups of three with spaces")
            << "1 000 000,50" << sk << "33193,94 €" << 0 << DecimalMark::Either;
        QTest::newRow("groups with no-break spaces")
            << "1" + nbsp + "000,50" << sk << "33,21 €" << 0 << DecimalMark::Either;
        QTest::newRow("groups with narrow no-break spaces")
            << "1" + narrow + "000" + narrow + "000" << sk << "33193,92 €" << 0 << DecimalMark::Either;
        QTest::newRow("group separated by a tab") << "12\t345" << sk << "409,78 €" << 0 << DecimalMark::Either;
        QTest::newRow("blanks around") << " \t 5 \t" << sk << "0,17 €" << 0 << DecimalMark::Either;
        QTest::newRow("minus sign") << "-5" << sk << "-0,17 €" << 0 << DecimalMark::Either;
        QTest::newRow("plus sign") << "+5" << sk << "0,17 €" << 0 << DecimalMark::Either;
        QTest::newRow("no integer digits") << ",5" << sk << "0,02 €" << 0 << DecimalMark::Either;
        QTest::newRow("no decimals after the mark") << "5." << sk << "0,17 €" << 0 << DecimalMark::Either;
        // The sign belongs to the amount read, not to a result of zero.
        QTest::newRow("negative zero shows no sign") << "-0" << sk << "0,00 €" << 0 << DecimalMark::Either;
        // 0,15063 / 30,126 is exactly 0,005, so this row fails if ties go to the even digit or if
        // the quotient comes out slightly low.
        QTest::newRow("tie rounds away from zero") << "0,15063" << sk << "0,01 €" << 0 << DecimalMark::Either;
        QTest::newRow("unit Sk") << "29,90 Sk" << sk << "0,99 €" << 0 << DecimalMark::Either;
        QTest::newRow("unit SKK without blank") << "29,90SKK" << sk << "0,99 €" << 0 << DecimalMark::Either;
        QTest::newRow("unit in any case") << "29,90 sK" << sk << "0,99 €" << 0 << DecimalMark::Either;
        QTest::newRow("unit after a no-break space")
            << "1 000" + nbsp + "Sk" << sk << "33,19 €" << 0 << DecimalMark::Either;
        QTest::newRow("euro sign") << "0,99 €" << eur << "29,82 Sk" << 0 << DecimalMark::Either;
        QTest::newRow("euro sign after narrow no-break space")
            << "1" + narrow + "€" << eur << "30,13 Sk" << 0 << DecimalMark::Either;
        QTest::newRow("EUR in small letters") << "2,5eur" << eur << "75,32 Sk" << 0 << DecimalMark::Either;
        // The amount is 30,126 * 10^18, so the euros are exactly 10^18, written with every digit
        // and without an exponent or groups.
        QTest::newRow("beyond 10^18 in fixed notation")
            << "30126000000000000000" << sk << "1000000000000000000,00 €" << 0 << DecimalMark::Either;

        // Rejected, with the column of the first character that cannot belong to an amount.
        QTest::newRow("lone sign") << "-" << sk << "" << 2 << DecimalMark::Either;
        QTest::newRow("lone mark") << "," << sk << "" << 2 << DecimalMark::Either;
        QTest::newRow("sign and blank") << "- 5" << sk << "" << 2 << DecimalMark::Either;
        QTest::newRow("exponent") << "1e3" << sk << "" << 2 << DecimalMark::Either;
        // In euros an E after the number may begin EUR, so it is still accepted and the 1 behind
        // it, at column 3, is the stop. In crowns, as in the row above, the e itself stops the
        // reading at column 2.
        QTest::newRow("capital exponent in euros") << "1E18 €" << eur << "" << 3 << DecimalMark::Either;
        QTest::newRow("letters") << "abc" << sk << "" << 1 << DecimalMark::Either;
        QTest::newRow("group of two") << "1 00" << sk << "" << 5 << DecimalMark::Either;
        QTest::newRow("group of four") << "1 0000" << sk << "" << 6 << DecimalMark::Either;
        // After four digits the blank does not open a group, but a blank may still precede a unit
        // or end the text. The reading goes past it and stops at the 5, column 6. The decimals in
        // the next row end the grouping in the same way.
        QTest::newRow("first group of four") << "1234 567" << sk << "" << 6 << DecimalMark::Either;
        QTest::newRow("group after decimals") << "1,5 000" << sk << "" << 5 << DecimalMark::Either;
        // A run of blanks can only be the end of the text, so the stop is the first character
        // after it, the 0 at column 4. Two blanks before a unit, as in "5  Sk", give the same
        // column.
        QTest::newRow("two blanks between groups") << "1  000" << sk << "" << 4 << DecimalMark::Either;
        QTest::newRow("other currency's unit") << "5 €" << sk << "" << 3 << DecimalMark::Either;
        QTest::newRow("other currency's code") << "5 SKK" << eur << "" << 3 << DecimalMark::Either;
        // The first two letters fit a unit of crowns, so the stop is the x at column 5 and not the
        // S where the unit begins.
        QTest::newRow("unit cut short") << "5 SKx" << sk << "" << 5 << DecimalMark::Either;
        QTest::newRow("other currency's unit before the number") << "€5" << sk << "" << 1 << DecimalMark::Either;
        QTest::newRow("two blanks before the unit") << "5  Sk" << sk << "" << 4 << DecimalMark::Either;
        QTest::newRow("text after the unit") << "5 Sk x" << sk << "" << 6 << DecimalMark::Either;
        QTest::newRow("column counts characters") << "€€x" << sk << "" << 1 << DecimalMark::Either;
        // The x stands where the third digit of the group is due. It is the fifth character but
        // the sixth byte, because the no-break space takes two, so a column counted in bytes would
        // fail here.
        QTest::newRow("column after multibyte blank") << "1" + nbsp + "00x" << sk << "" << 5 << DecimalMark::Either;
        QTest::newRow("hexadecimal") << "0x10" << sk << "" << 2 << DecimalMark::Either;
    }

    void amounts()
    {
        QFETCH(QString, amount);
        QFETCH(ConversionDirection, from);
        QFETCH(QString, converted);
        QFETCH(int, column);
        QFETCH(DecimalMark, mark);

        // The options are filled by position, so a new member before the mark would shift these
        // values.
        AmountConverter converter({from, Precision::Two, 0, ';', false, mark});
        std::string text = amount.toStdString();
        // convert() may change text in place. Without this copy, the quoted text and the column
        // would be checked against the altered bytes.
        const std::string original = text;

        const AmountResult result = converter.convert(text);

        // The markers are compared before the test for an empty string and the final branch;
        // otherwise they would be taken for converted texts.
        if (converted == ambiguousAmount) {
            QCOMPARE(result.outcome, AmountResult::Outcome::Ambiguous);
            QCOMPARE(converter.quotedText(), std::string_view(original));
        } else if (converted == emptyAmount) {
            QCOMPARE(result.outcome, AmountResult::Outcome::Empty);
        } else if (converted.isEmpty()) {
            QCOMPARE(result.outcome, AmountResult::Outcome::NotAnAmount);
            // The stop is a place in the UTF-8 bytes, and columnOf turns it into a count of
            // characters. It needs the original for that, because the characters before the stop
            // have to be the ones that were read.
            QCOMPARE(brevina::cli::columnOf(original, result.stop), static_cast<std::size_t>(column));
            QCOMPARE(converter.quotedText(), std::string_view(original));
        } else {
            QCOMPARE(result.outcome, AmountResult::Outcome::Converted);
            QCOMPARE(QString::fromStdString(std::string(result.text)), converted);
        }
    }

    // --no-unit: the plain number, which a spreadsheet reads as a number;
    // an output without a euro sign has the code instead.
    void units_data()
    {
        QTest::addColumn<ConversionDirection>("from");
        QTest::addColumn<bool>("unit");
        QTest::addColumn<QString>("euroUnit");
        QTest::addColumn<QString>("converted");
        QTest::newRow("euro sign") << ConversionDirection::CrownsToEuros << true << "€"
                                   << "0,99 €";
        QTest::newRow("euro code") << ConversionDirection::CrownsToEuros << true << "EUR"
                                   << "0,99 EUR";
        QTest::newRow("no unit, euros") << ConversionDirection::CrownsToEuros << false << "€"
                                        << "0,99";
        // Here 29,90 is read as euros: 29,90 * 30,126 is 900,767, shown as 900,77.
        QTest::newRow("no unit, crowns") << ConversionDirection::EurosToCrowns << false << "€"
                                         << "900,77";
        // The spelling chosen for the euro has no effect on crowns, which keep Sk even when the
        // code EUR is given.
        QTest::newRow("crowns") << ConversionDirection::EurosToCrowns << true << "EUR"
                                << "900,77 Sk";
    }

    void units()
    {
        QFETCH(ConversionDirection, from);
        QFETCH(bool, unit);
        QFETCH(QString, euroUnit);
        QFETCH(QString, converted);
        // The members not named here keep their defaults, and only the unit is then set from the
        // row.
        brevina::cli::ConvertOptions options{from, Precision::Two};
        options.unit = unit;
        // Declared before the converter and so destroyed after it: the text stays valid for as
        // long as the converter might refer to it.
        const std::string euro = euroUnit.toStdString();
        AmountConverter converter(options, euro);
        std::string text = "29,90";
        const AmountResult result = converter.convert(text);
        QCOMPARE(result.outcome, AmountResult::Outcome::Converted);
        QCOMPARE(QString::fromStdString(std::string(result.text)), converted);
    }

    void beyondTheRange_data()
    {
        QTest::addColumn<ConversionDirection>("from");
        QTest::addColumn<QString>("amount");
        // 5000 digits are too many by themselves: the largest value of the 80-bit extended format,
        // about 1,19 * 10^4932, has 4933.
        QTest::newRow("digits beyond the range") << ConversionDirection::CrownsToEuros << QString(5000, '7');
        // The amount, 10^4931, still fits the extended format, but its product with 30,126 is
        // about 3,01 * 10^4932 and does not. The range thus has to be checked on the result as
        // well as on the digits read.
        QTest::newRow("euros whose crowns are beyond the range")
            << ConversionDirection::EurosToCrowns << "1" + QString(4931, '0');
    }

    // The amount is rewritten in place while converted; a message still
    // quotes its beginning as it was.
    void beyondTheRange()
    {
        QFETCH(ConversionDirection, from);
        QFETCH(QString, amount);
        AmountConverter converter({from, Precision::Two});
        // The blank is no part of the number, yet it has to appear in the quote, which shows that
        // the quote begins at the start of the text and not at the first digit.
        const std::string leadingBlank = "\u00A0";
        std::string text = leadingBlank + amount.toStdString();

        const AmountResult result = converter.convert(text);

        QCOMPARE(result.outcome, AmountResult::Outcome::BeyondRange);
        // Only the blank and the first 60 digits are compared, so the converter is free to keep
        // just the beginning of a very long amount.
        QVERIFY(converter.quotedText().starts_with(leadingBlank + amount.left(60).toStdString()));
    }
};

// This main creates no application object; the converter is called directly and needs no event
// loop.
QTEST_APPLESS_MAIN(TestAmountGrammar)
#include "test_amount_grammar.moc"
