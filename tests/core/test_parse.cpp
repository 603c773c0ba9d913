// SPDX-License-Identifier: MIT
// Reading amount texts: the grammar with its failure positions, the exact
// values, the quirks of the exponent, overflow, and very long texts.
#include <QTest>

#include <string>

#include "amount_text/parse.h"
#include "extended_bits_testing.h"

using namespace brevina;

// Feeds amount texts to parseAmount and checks what comes back: the status, the exact bits of the
// value, or the position of the first misfit. The test methods work in pairs, where a _data method
// fills a table and its partner runs once per row, fetching the columns by name. The rows share
// the bit constants and small builders of the unnamed namespace and keep no state between runs.
// ParseStatus is declared as a metatype here because the overflow and long-text tables store it in
// a column.
Q_DECLARE_METATYPE(brevina::ParseStatus)

namespace {

// The extended format stores its leading 1 explicitly as bit 63, so a normal number has this bit
// set, and a power of two has only this bit set.
constexpr std::uint64_t integerBit = 0x8000000000000000ULL;
const ExtendedBits plusZero{};
const ExtendedBits minusZero{true, 0, 0};

// The value described is significand * 2^(unbiasedExponent - 63). For 5 = 1.25 * 2^2 the exponent
// is 2 and the significand 1.25 * 2^63 = 0xA000000000000000. Nothing is normalized here, so the
// caller must pass a significand with bit 63 set.
ExtendedBits normal(bool negative, int unbiasedExponent, std::uint64_t significand)
{
    return {negative, static_cast<std::uint16_t>(unbiasedExponent + extendedExponentBias), significand};
}

std::string repeated(char c, std::size_t count) { return std::string(count, c); }

}  // namespace

// Qt Test finds the private slots through the meta-object and ties a table to its test by the
// _data suffix alone. Renaming one of a pair without the other leaves the test without its rows.
class TestParse : public QObject {
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void failures_data();
    void failures();
    void decimalsWrapIntoEightBitsBeforeAnExponent_data();
    void decimalsWrapIntoEightBitsBeforeAnExponent();
    void overflow_data();
    void overflow();
    void tenMegabyteTexts_data();
    void tenMegabyteTexts();
};

// Expected values are the exact bits; up to 19 digits and 27 decimals they
// are the extended values nearest the decimal numbers.
void TestParse::values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ExtendedBits>("bits");
    QTest::newRow("0") << "0" << plusZero;
    QTest::newRow("lone point is +0") << "." << plusZero;
    QTest::newRow("plus point is +0") << "+." << plusZero;
    QTest::newRow("minus point is -0") << "-." << minusZero;
    QTest::newRow("minus zero is -0") << "-0" << minusZero;
    QTest::newRow("5") << "5" << normal(false, 2, 0xA000000000000000ULL);
    QTest::newRow("blank before 5") << " 5" << normal(false, 2, 0xA000000000000000ULL);
    QTest::newRow("blanks before the sign") << "   -5" << normal(true, 2, 0xA000000000000000ULL);
    QTest::newRow("trailing point") << "5." << normal(false, 2, 0xA000000000000000ULL);
    QTest::newRow("leading point") << ".5" << normal(false, -1, integerBit);
    QTest::newRow("leading zeros") << "000.5000" << normal(false, -1, integerBit);
    // 0.1 is 1.6 * 2^-4, whose significand repeats the hex digit C forever. The first digit cut
    // off is a C, above half, so the last digit kept rounds up to D. In 0.01 the first digit cut
    // off is a 3, so that one rounds down.
    QTest::newRow("0.1 nearest") << "0.1" << normal(false, -4, 0xCCCCCCCCCCCCCCCDULL);
    QTest::newRow("0.01 nearest") << "0.01" << normal(false, -7, 0xA3D70A3D70A3D70AULL);
    QTest::newRow("rate") << "30.126" << normal(false, 4, 0xF1020C49BA5E353FULL);
    QTest::newRow("0.15063 nearest") << "0.15063" << normal(false, -3, 0x9A3EC02F2F987400ULL);
    QTest::newRow("1234567.89 nearest") << "1234567.89" << normal(false, 20, 0x96B43F1EB851EB85ULL);
    // This number is below 2^64, so it fits the significand whole. With exponent 63 the
    // significand is the integer itself.
    QTest::newRow("19 nines, exact") << "9999999999999999999" << normal(false, 63, 0x8AC7230489E7FFFFULL);
    QTest::newRow("27 decimals, nearest 1e-27")
        << "0.000000000000000000000000001" << normal(false, -90, 0x9E74D1B791E07E48ULL);
    QTest::newRow("exponent e3") << "1e3" << normal(false, 9, 0xFA00000000000000ULL);
    QTest::newRow("exponent E-2 gives nearest 0.01") << "1E-2" << normal(false, -7, 0xA3D70A3D70A3D70AULL);
    QTest::newRow("exponent with plus and decimals") << "2.5e+1" << normal(false, 4, 0xC800000000000000ULL);
    QTest::newRow("exponent without digits before it") << "e5" << plusZero;
    QTest::newRow("point then exponent") << "-.e5" << minusZero;
    // 4294967297 is 2^32 + 1, so the exponent left after wrapping is 1 and the value is 10 = 1.25
    // * 2^3.
    QTest::newRow("exponent wraps at 2^32: 4294967297 reads as 1")
        << "1e4294967297" << normal(false, 3, 0xA000000000000000ULL);
    QTest::newRow("negative exponent wraps at 2^32") << "1e-4294967297" << normal(false, -4, 0xCCCCCCCCCCCCCCCDULL);
    QTest::newRow("underflow to +0") << "1e-5000" << plusZero;
    QTest::newRow("underflow keeps the minus") << "-1e-5000" << minusZero;
    // The smallest denormal is about 3.6e-4951, so this text is nearest to one unit of it. It has
    // biased exponent 0 and no integer bit, hence the plain bit fields instead of normal().
    QTest::newRow("smallest denormal range") << "4e-4951" << ExtendedBits{false, 0, 1};
}

void TestParse::values()
{
    QFETCH(QString, text);
    QFETCH(ExtendedBits, bits);
    const ParseResult result = parseAmount(text.toStdString());
    QCOMPARE(result.status, ParseStatus::Ok);
    // Comparing bits instead of numbers tells -0 from +0, which are equal as numbers, and catches
    // an error of one unit in the last place.
    QCOMPARE(result.value.bits(), bits);
}

// Position 1-based; the end of the text counts as its length + 1.
void TestParse::failures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::newRow("empty") << "" << 1;
    // Leading blanks are skipped, so the failure is at the end of the text, where a number is
    // still missing: three blanks give 3 + 1 = 4.
    QTest::newRow("blanks only") << "   " << 4;
    QTest::newRow("lone minus") << "-" << 2;
    QTest::newRow("lone plus") << "+" << 2;
    QTest::newRow("blank then minus") << " -" << 3;
    QTest::newRow("blank after 5") << "5 " << 2;
    QTest::newRow("blank inside 1 000") << "1 000" << 2;
    QTest::newRow("second point") << "1.5.2" << 4;
    QTest::newRow("letter after 5") << "5x" << 2;
    QTest::newRow("tab before 5") << "\t5" << 1;
    QTest::newRow("decimal comma") << "1,5" << 2;
    QTest::newRow("dollar sign") << "$5" << 1;
    QTest::newRow("two signs") << "--5" << 2;
    // Blanks are allowed before the sign but not after it, so the blank itself is the misfit.
    QTest::newRow("blank after sign") << "- 5" << 2;
    // The 0 is read as an ordinary digit, which leaves the x at position 2 as the first character
    // that does not fit.
    QTest::newRow("no hexadecimal form") << "0x10" << 2;
    // Digits may be missing before the e, as "e5" in the values table shows, but not after it.
    QTest::newRow("exponent without digits") << "1e" << 3;
    QTest::newRow("exponent sign without digits") << "1e+" << 4;
    QTest::newRow("letter in exponent") << "1ex" << 3;
    QTest::newRow("point in exponent") << "1e5.0" << 4;
    QTest::newRow("suffix") << "5 Sk" << 2;
}

void TestParse::failures()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    const ParseResult result = parseAmount(text.toStdString());
    QCOMPARE(result.status, ParseStatus::Invalid);
    QCOMPARE(result.errorPosition, static_cast<std::size_t>(position));
}

// With an exponent, minus the number of decimals is first wrapped into
// -128..127: 129 decimals scale by +127. Each text must give the same bits as
// the same digits without a point and with the scale written as the exponent.
void TestParse::decimalsWrapIntoEightBitsBeforeAnExponent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sameValueAs");
    const QString zeros128(128, QLatin1Char('0'));
    const QString zeros129(129, QLatin1Char('0'));
    // clang-format off
    QTest::newRow("128 decimals still scale by -128")
        << "1." + zeros128 + "e0" << "1" + zeros128 + "e-128";
    // -129 + 256 = 127. The digits form 10^129, so the text reads as about 10^256 although it is
    // written as 1.
    QTest::newRow("129 decimals scale by +127") << "1." + zeros129 + "e0" << "1" + zeros129 + "e127";
    // Without an e the wrap does not take place, so the same digits scale back to about 1.
    QTest::newRow("without an exponent 129 decimals scale by -129")
        << "1." + zeros129 << "1" + zeros129 + "e-129";
    // clang-format on
}

void TestParse::decimalsWrapIntoEightBitsBeforeAnExponent()
{
    QFETCH(QString, text);
    QFETCH(QString, sameValueAs);
    const ParseResult result = parseAmount(text.toStdString());
    // The reference goes through the parser too, with the same digits in the same order, so
    // rounding while they are gathered affects both sides alike and only the scale is compared.
    const ParseResult reference = parseAmount(sameValueAs.toStdString());
    QCOMPARE(result.status, ParseStatus::Ok);
    QCOMPARE(reference.status, ParseStatus::Ok);
    QCOMPARE(result.value.bits(), reference.value.bits());
}

// The largest extended value is about 1.19e4932: 4933 digits exceed it.
void TestParse::overflow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ParseStatus>("status");
    // 4932 nines are just under 10^4932, below the limit of about 1.19e4932. One more nine brings
    // the number close to 10^4933.
    QTest::newRow("4932 nines fit") << QString::fromStdString(repeated('9', 4932)) << ParseStatus::Ok;
    QTest::newRow("4933 nines overflow") << QString::fromStdString(repeated('9', 4933)) << ParseStatus::Overflow;
    QTest::newRow("5000 digits overflow") << QString::fromStdString(repeated('7', 5000)) << ParseStatus::Overflow;
    // The value is only about 0.78, but the digits are gathered as one integer before the point is
    // applied by scaling, and that integer is already too large.
    QTest::newRow("5000 decimals overflow too")
        << QString::fromStdString("0." + repeated('7', 5000)) << ParseStatus::Overflow;
    // Reading ends at the overflow, so the x is never reached and the status is Overflow, not
    // Invalid.
    QTest::newRow("digits overflow before a misfit character is seen")
        << QString::fromStdString(repeated('7', 5000) + "x") << ParseStatus::Overflow;
    QTest::newRow("a misfit before the overflow is invalid")
        << QString::fromStdString("x" + repeated('7', 5000)) << ParseStatus::Invalid;
    QTest::newRow("scaling overflows") << "1e4933" << ParseStatus::Overflow;
    QTest::newRow("scale of 5120 or more overflows") << "1e5120" << ParseStatus::Overflow;
    // There are 17 decimals, so the digits 118973149535723176 are scaled by 4932 - 17 = 4915. The
    // result lies just below the largest finite value.
    QTest::newRow("largest amount fits") << "1.18973149535723176e4932" << ParseStatus::Ok;
}

void TestParse::overflow()
{
    QFETCH(QString, text);
    QFETCH(ParseStatus, status);
    const ParseResult result = parseAmount(text.toStdString());
    QCOMPARE(result.status, status);
    // The rows hold no expected bits. For those that fit, this check makes sure that an infinity
    // is not passed off as Ok.
    if (status == ParseStatus::Ok)
        QVERIFY(result.value.isFinite());
}

// A pasted text of ten million characters is read in one pass without
// recursion; the accumulation stops at the first overflow.
void TestParse::tenMegabyteTexts_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<char>("filler");
    QTest::addColumn<QByteArray>("suffix");
    QTest::addColumn<ParseStatus>("status");
    // Only Invalid rows have their position compared; the 0 in the others is a filler.
    QTest::addColumn<qsizetype>("position");
    QTest::newRow("zeros") << QByteArray() << '0' << QByteArray() << ParseStatus::Ok << qsizetype{0};
    QTest::newRow("ones overflow") << QByteArray() << '1' << QByteArray() << ParseStatus::Overflow << qsizetype{0};
    QTest::newRow("zeros then a letter") << QByteArray() << '0' << QByteArray("x") << ParseStatus::Invalid
                                         << qsizetype{10'000'001};
    // The text has 10,000,001 decimals, a scale far below the format's range. Underflow is not a
    // failure, so the status stays Ok.
    QTest::newRow("decimal zeros then a one")
        << QByteArray("0.") << '0' << QByteArray("1") << ParseStatus::Ok << qsizetype{0};
    QTest::newRow("blanks then 5") << QByteArray() << ' ' << QByteArray("5") << ParseStatus::Ok << qsizetype{0};
    QTest::newRow("dots") << QByteArray() << '.' << QByteArray() << ParseStatus::Invalid << qsizetype{2};
    // The first e starts an exponent without digits before it, which is allowed. The second stands
    // where an exponent digit must be, so reading fails at position 2.
    QTest::newRow("e's") << QByteArray() << 'e' << QByteArray() << ParseStatus::Invalid << qsizetype{2};
}

void TestParse::tenMegabyteTexts()
{
    QFETCH(QByteArray, prefix);
    QFETCH(char, filler);
    QFETCH(QByteArray, suffix);
    QFETCH(ParseStatus, status);
    QFETCH(qsizetype, position);
    // The table holds only the pieces, and the full text is built here, so just one row's ten
    // million characters are in memory at a time instead of those of all rows.
    const std::string text = prefix.toStdString() + repeated(filler, 10'000'000) + suffix.toStdString();
    const ParseResult result = parseAmount(text);
    QCOMPARE(result.status, status);
    if (status == ParseStatus::Invalid)
        QCOMPARE(result.errorPosition, static_cast<std::size_t>(position));
}

// No application object is created; the tests only call the parser and need no event loop.
QTEST_APPLESS_MAIN(TestParse)
#include "test_parse.moc"
