// SPDX-License-Identifier: MIT
// brevina-convert's digits on both of its routes (the integer one for the
// usual price, the extended one for the rest), in both directions, at every
// precision, with and without the unit, in every encoding it reads and
// writes, as plain lines, as delimited text and as arguments. The expected
// digits come from an exact decimal computation (exact_conversion_testing.h),
// the expected bytes from the encodings' tables as written below by hand.
#include <QStringDecoder>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "amount_text/integer_conversion.h"
#include "amount_text/parse.h"
#include "exact_conversion_testing.h"
#include "program_run_testing.h"

namespace {

struct ListedAmount {
    const char* text;  // in the list, a decimal comma, blanks grouping
    // The route of each precision (2, 3, 4): 'i' integers, 'e' extended.
    const char* routes;
};

// Crowns: the usual prices; exact halves and amounts a hair from a half,
// which only the extended route rounds right; the integer route's limits
// (14 decimals, 2^40 units, one unit); 20 digits; 10^18 and beyond, where
// only 18 digits are significant.
// clang-format off
const std::vector<ListedAmount> crownAmounts = {
    {"1", "iii"},
    {"29,90", "iii"},
    {"-1 000,50", "iii"},
    {"0", "eee"},                        // below one unit
    {"-0,001", "eee"},                   // rounds to zero: no minus
    {"0,15063", "eii"},                  // 0,005 €: a half at 2 decimals
    {"-0,75315", "eii"},                 // -0,025 €
    {"15,21363", "eii"},                 // 0,505 €
    {"15,2136299999", "eii"},            // a hair below 0,505 €
    {"15,2136300001", "eii"},            // a hair above
    {"15,21372", "iii"},                 // 0,505003 €: near a half, outside the integer route's margin
    {"1,23456789012345", "iee"},         // 14 decimals: the integer route's last
    {"0,123456789012345", "eee"},        // 15 decimals
    {"12 345 678 901", "iie"},           // 4,1e12 units at 4 decimals, beyond 2^40
    {"1 000 000 000 000", "eee"},
    {"12345678901234567,899", "eee"},    // 20 digits
    {"3012600000000000000", "eee"},      // 10^17 €, every decimal written
    {"30126000000000000000", "eee"},     // 10^18 €
    {"99999999999999999999", "eee"},
};

// Euros: the halves of 3 and 4 decimals, the smallest amounts, the double
// rounding of 18 significant digits, 20 digits, beyond 10^18.
const std::vector<ListedAmount> euroAmounts = {
    {"1", "iii"},
    {"0,005", "iii"},
    {"0,25", "iei"},                     // 7,5315 Sk: a half at 3 decimals
    {"-0,75", "iei"},                    // -22,5945 Sk
    {"0,125", "iie"},                    // 3,76575 Sk: a half at 4 decimals
    {"0,00001", "eei"},                  // 0,00030126 Sk
    {"-0,0000000000001", "eee"},
    {"0,001234567890123", "eee"},        // 15 decimals
    {"7869980680,62341", "eee"},         // ...984,46084966 Sk: 18 digits round it up to ,4609
    {"12345678901234,567890", "eee"},    // 20 digits
    {"100000000000000000", "eee"},       // 3012600000000000000 Sk
};
// clang-format on

// How a test writes text in an encoding: each character by hand.
using Encoder = std::function<QByteArray(const QByteArray& utf8)>;

// ASCII as it is, and the few other characters of these tests by a table
// of their bytes; a character missing from the table is named in the bytes,
// so that the comparison fails.
Encoder singleByte(std::vector<std::pair<QString, char>> table)
{
    return [table = std::move(table)](const QByteArray& utf8) {
        QByteArray bytes;
        for (const QChar c : QString::fromUtf8(utf8)) {
            if (c.unicode() < 0x80) {
                bytes += static_cast<char>(c.unicode());
                continue;
            }
            const auto found =
                std::find_if(table.begin(), table.end(), [c](const auto& entry) { return entry.first == c; });
            if (found == table.end())
                bytes += "(no byte for U+" + QByteArray::number(c.unicode(), 16) + " in the test's table)";
            else
                bytes += found->second;
        }
        return bytes;
    };
}

Encoder utf16(bool bigEndian)
{
    return [bigEndian](const QByteArray& utf8) {
        QByteArray bytes;
        for (const QChar c : QString::fromUtf8(utf8)) {
            const char high = static_cast<char>(c.unicode() >> 8);
            const char low = static_cast<char>(c.unicode() & 0xFF);
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
        return bytes;
    };
}

QByteArray asItIs(const QByteArray& utf8) { return utf8; }

struct Encoding {
    QStringList option;  // --encoding NAME, or nothing
    Encoder encode;
    QByteArray mark;  // the byte order mark the input starts with, which the output keeps
    QByteArray word;  // a product's name in UTF-8, with letters that are not ASCII
    QByteArray euroUnit;  // in UTF-8: "€", or "EUR" where the encoding has none
    bool takesArguments = true;  // whether --encoding alone settles the output's bytes
};

}  // namespace

Q_DECLARE_METATYPE(Encoding)

namespace {

enum class Framing { Lines, DelimitedText, Arguments };

struct Run {
    QStringList arguments;
    QByteArray input;  // UTF-8
    QByteArray expectedOut;  // UTF-8
    QByteArray expectedErr;
    QByteArray problem;  // why the test cannot say what to expect; empty when it can
    QByteArray wrongRoutes;  // amounts that take another route than their row names
};

// The expected text of every amount of `amounts` at `decimals`, in UTF-8,
// with the unit; and a check that each takes the route its row names.
QList<QByteArray> expectedTexts(const std::vector<ListedAmount>& amounts, bool toEuros, int decimals,
                                const QByteArray& unit, Run& run)
{
    QList<QByteArray> texts;
    const auto direction =
        toEuros ? brevina::ConversionDirection::CrownsToEuros : brevina::ConversionDirection::EurosToCrowns;
    const auto precision = static_cast<brevina::Precision>(decimals);
    for (const ListedAmount& amount : amounts) {
        const exact_conversion::Expected expected = exact_conversion::convertedText(amount.text, toEuros, decimals);
        if (!expected.doubt.empty())
            run.problem += QByteArray(amount.text) + ": " + expected.doubt.c_str() + "; choose another amount\n";
        texts += QByteArray::fromStdString(expected.text) + unit;

        const exact_conversion::Amount read = exact_conversion::readAmount(amount.text);
        const std::string integers = read.digits.substr(0, read.digits.size() - read.decimals);
        const std::string pointForm = (read.negative ? "-" : "") + integers + "." + read.digits.substr(integers.size());
        const std::optional<brevina::PlainDecimal> plain = brevina::readPlainDecimal(pointForm);
        const bool onIntegers =
            plain.has_value() && brevina::convertedTextOnIntegers(*plain, direction, precision, ",", "").has_value();
        const char route = amount.routes[decimals - 2];
        if (onIntegers != (route == 'i'))
            run.wrongRoutes += QByteArray(amount.text) + " at " + QByteArray::number(decimals) +
                " decimals does not take the route its row names (" + route + ")\n";
    }
    return texts;
}

// All amounts of one direction in one run, then the encoding's word, which
// is not an amount: its message quotes it in UTF-8, as it was decoded.
Run runOf(Framing framing, const Encoding& encoding, bool toEuros, int decimals, bool unit)
{
    const std::vector<ListedAmount>& amounts = toEuros ? crownAmounts : euroAmounts;
    const QByteArray shownUnit = unit ? " " + (toEuros ? encoding.euroUnit : QByteArray("Sk")) : QByteArray();
    Run run;
    const QList<QByteArray> texts = expectedTexts(amounts, toEuros, decimals, shownUnit, run);
    run.arguments = encoding.option;
    run.arguments += {"--from", toEuros ? "sk" : "eur", "--decimals", QString::number(decimals)};
    if (!unit)
        run.arguments += "--no-unit";
    const QByteArray& word = encoding.word;
    const QByteArray count = QByteArray::number(amounts.size() + 1);
    switch (framing) {
    case Framing::Lines:
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            run.input += QByteArray(amounts[i].text) + "\n";
            run.expectedOut += texts[static_cast<qsizetype>(i)] + "\n";
        }
        run.input += word;
        run.expectedErr = "brevina-convert: line " + count + ", column 1: not an amount: \"" + word +
            "\"\nbrevina-convert: 1 of " + count + " lines was not converted\n";
        break;
    case Framing::DelimitedText: {
        run.arguments += {"--column", "2", "--header"};
        run.input = "Tovar;Cena\r\n";
        run.expectedOut = "Tovar;Cena;" + (toEuros ? encoding.euroUnit : QByteArray("Sk")) + "\r\n";
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            const QByteArray record = word + ";" + amounts[i].text;
            run.input += record + "\r\n";
            run.expectedOut += record + ";" + texts[static_cast<qsizetype>(i)] + "\r\n";
        }
        run.input += word + ";" + word + "\r\n";
        run.expectedOut += word + ";" + word + ";\r\n";
        run.expectedErr = "brevina-convert: row " + QByteArray::number(amounts.size() + 2) +
            ", column 2 \"Cena\": not an amount: \"" + word + "\"\nbrevina-convert: 1 of " + count +
            " rows was not converted\n";
        break;
    }
    case Framing::Arguments:
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            run.arguments += amounts[i].text;
            run.expectedOut += texts[static_cast<qsizetype>(i)] + "\n";
        }
        run.arguments += QString::fromUtf8(word);
        run.expectedOut += "\n";
        run.expectedErr = "brevina-convert: argument " + count + ", column 1: not an amount: \"" + word +
            "\"\nbrevina-convert: 1 of " + count + " arguments was not converted\n";
        break;
    }
    return run;
}

// The first line that differs, in hexadecimal (the output may be in any encoding).
QByteArray firstDifference(const QByteArray& got, const QByteArray& expected)
{
    qsizetype at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    const qsizetype from = std::max<qsizetype>(0, at - 16);
    return "from byte " + QByteArray::number(from) + ":\ngot:      " + got.mid(from, 48).toHex(' ') +
        "\nexpected: " + expected.mid(from, 48).toHex(' ');
}

const char* framingName(Framing framing)
{
    switch (framing) {
    case Framing::Lines: return "lines";
    case Framing::DelimitedText: return "delimited text";
    case Framing::Arguments: return "arguments";
    }
    return "";
}

}  // namespace

class TestConvertRoutesAndEncodings : public QObject {
    Q_OBJECT

private slots:
    // The reference itself, on the window's known texts (written by hand).
    void referenceGivesKnownTexts_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("toEuros");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1 Sk") << "1" << true << 4 << "0,0332";
        QTest::newRow("a half rounds away from zero") << "-0,15063" << true << 2 << "-0,01";
        QTest::newRow("zero without a minus") << "-0,001" << true << 2 << "0,00";
        QTest::newRow("every decimal") << "3012600000000000000" << true << 3 << "100000000000000000,000";
        QTest::newRow("20 digits") << "99999999999999999999" << true << 2 << "3319391887406227180,00";
        QTest::newRow("10^18") << "30126000000000000000" << true << 4 << "1000000000000000000,0000";
        QTest::newRow("0,25 € at 3") << "0,25" << false << 3 << "7,532";
        QTest::newRow("18 digits round twice") << "7869980680,62341" << false << 4 << "237091037984,4609";
        QTest::newRow("beyond 10^18 in crowns") << "100000000000000000" << false << 2 << "3012600000000000000,00";
    }

    void referenceGivesKnownTexts()
    {
        QFETCH(QString, amount);
        QFETCH(bool, toEuros);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        const auto got = exact_conversion::convertedText(amount.toStdString(), toEuros, decimals);
        QCOMPARE(QString::fromStdString(got.doubt), QString());
        QCOMPARE(QString::fromStdString(got.text), expected);
    }

    void everyRouteInEveryEncoding_data()
    {
        QTest::addColumn<Encoding>("encoding");
        const QByteArray caj = "\xc4\x8c"
                               "aj";  // Čaj
        const QByteArray cafe = "Caf\xc3\xa9";  // Café
        const QByteArray chai = "\xd0\xa7\xd0\xb0\xd0\xb9";  // Чай
        const QString euro = QString::fromUtf8("\u20AC");
        const QString capitalCWithCaron = QString::fromUtf8("\u010C");
        const QString eAcute = QString::fromUtf8("\u00E9");
        const Encoder windows1250 = singleByte({{euro, '\x80'}, {capitalCWithCaron, '\xc8'}});
        // clang-format off
        QTest::newRow("UTF-8") << Encoding{{}, asItIs, {}, caj, "\u20AC"};
        QTest::newRow("windows-1250") << Encoding{{"--encoding", "windows-1250"}, windows1250, {}, caj, "\u20AC"};
        QTest::newRow("CP1250") << Encoding{{"--encoding=CP1250"}, windows1250, {}, caj, "\u20AC"};
        QTest::newRow("ISO-8859-2, no euro sign")
            << Encoding{{"--encoding", "ISO-8859-2"}, singleByte({{capitalCWithCaron, '\xc8'}}), {}, caj, "EUR"};
        QTest::newRow("CP852, no euro sign")
            << Encoding{{"--encoding", "cp852"}, singleByte({{capitalCWithCaron, '\xac'}}), {}, caj, "EUR"};
        QTest::newRow("windows-1252")
            << Encoding{{"--encoding", "windows-1252"}, singleByte({{euro, '\x80'}, {eAcute, '\xe9'}}), {}, cafe,
                        "\u20AC"};
        QTest::newRow("ISO-8859-15, euro sign at 0xA4")
            << Encoding{{"--encoding", "iso-8859-15"}, singleByte({{euro, '\xa4'}, {eAcute, '\xe9'}}), {}, cafe,
                        "\u20AC"};
        QTest::newRow("KOI8-R, no euro sign")
            << Encoding{{"--encoding", "KOI8-R"},
                        singleByte({{QString::fromUtf8("\u0427"), '\xfe'}, {QString::fromUtf8("\u0430"), '\xc1'},
                                    {QString::fromUtf8("\u0439"), '\xca'}}),
                        {}, chai, "EUR"};
        QTest::newRow("UTF-16LE by its mark") << Encoding{{}, utf16(false), "\xff\xfe", caj, "\u20AC", false};
        QTest::newRow("UTF-16BE by its mark") << Encoding{{}, utf16(true), "\xfe\xff", caj, "\u20AC", false};
        QTest::newRow("UTF-16 named, big-endian mark")
            << Encoding{{"--encoding", "UTF-16"}, utf16(true), "\xfe\xff", caj, "\u20AC", false};
        QTest::newRow("UTF-16LE named, with its mark")
            << Encoding{{"--encoding", "UTF-16LE"}, utf16(false), "\xff\xfe", caj, "\u20AC"};
        QTest::newRow("utf-16be named, no mark") << Encoding{{"--encoding", "utf-16be"}, utf16(true), {}, chai, "\u20AC"};
        // clang-format on
    }

    void everyRouteInEveryEncoding()
    {
        QFETCH(Encoding, encoding);
        for (const Framing framing : {Framing::Lines, Framing::DelimitedText, Framing::Arguments}) {
            if (framing == Framing::Arguments && !encoding.takesArguments)
                continue;
            for (const bool toEuros : {true, false}) {
                for (const int decimals : {2, 3, 4}) {
                    for (const bool unit : {true, false}) {
                        const Run run = runOf(framing, encoding, toEuros, decimals, unit);
                        if (!run.problem.isEmpty())
                            QFAIL(run.problem);
                        const QByteArray mark = framing == Framing::Arguments ? QByteArray() : encoding.mark;
                        const ProgramRun got = runInProcess(run.arguments, mark + encoding.encode(run.input), 4096);
                        const QByteArray context =
                            QByteArray(framingName(framing)) + ", " + run.arguments.join(' ').toUtf8().left(120);
                        const QByteArray expectedOut = mark + encoding.encode(run.expectedOut);
                        if (got.out != expectedOut)
                            QFAIL(context + "\n" + firstDifference(got.out, expectedOut));
                        QVERIFY2(got.err == run.expectedErr, context + "\n" + got.err);
                        QVERIFY2(got.status == 1, context);
                        if (!run.wrongRoutes.isEmpty())
                            QFAIL(run.wrongRoutes);
                    }
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestConvertRoutesAndEncodings)
#include "test_convert_routes_and_encodings.moc"
