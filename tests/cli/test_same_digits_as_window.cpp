// SPDX-License-Identifier: MIT
// brevina-convert gives the very text the window's other field shows when
// the same amount is pasted into it as plain digits with a decimal comma:
// random amounts in every form the converter reads, with each choice of
// decimal mark, against the paired fields fed the plain form.
#include <QRandomGenerator>
#include <QtTest>

#include <string>

#include "amounts/amount_converter.h"
#include "memory_window.h"

using brevina::ConversionDirection;
using brevina::MemoryWindow;
using brevina::Precision;
using brevina::cli::AmountConverter;
using brevina::cli::AmountResult;
using brevina::cli::DecimalMark;

Q_DECLARE_METATYPE(ConversionDirection)
Q_DECLARE_METATYPE(Precision)

namespace {

constexpr int amountsPerRow = 4000;
constexpr int maxDigits = 25;
constexpr std::size_t groupDigits = 3;

// One amount in two spellings: as a price list may hold it, and as plain
// digits with a comma; and whether the list's spelling is ambiguous, a "."
// and three digits after one to three that do not start with 0.
struct Spellings {
    std::string listed;
    std::string plain;
    bool ambiguous = false;
};

// The decimal mark and the mark that may group thousands besides blanks.
struct Marks {
    const char* decimal;
    const char* group;  // nullptr: blanks only
};

Marks marksFor(DecimalMark mark, bool pointInEither)
{
    switch (mark) {
    case DecimalMark::Comma: return {",", "."};
    case DecimalMark::Point: return {".", ","};
    case DecimalMark::Either: break;
    }
    return {pointInEither ? "." : ",", nullptr};
}

class AmountSpeller {
public:
    AmountSpeller(ConversionDirection from, quint32 seed) : from_(from), random_(seed) { }

    Spellings next(DecimalMark mark)
    {
        const int digits = pick(maxDigits + 1);
        const int integerDigits = pick(digits + 1);
        const std::string integerPart = randomDigits(integerDigits);
        const std::string fraction = randomDigits(digits - integerDigits);
        const bool marked = !fraction.empty() || (digits > 0 && pick(4) == 0);
        static const char* const signs[] = {"", "+", "-"};
        const std::string sign = signs[pick(3)];

        const Marks marks = marksFor(mark, pick(2) == 0);
        Spellings amount;
        amount.plain = sign + integerPart + (marked ? "," + fraction : "");
        amount.listed = maybeBlanks() + sign + grouped(integerPart, marks.group) +
            (marked ? marks.decimal + fraction : "") + maybeUnit() + maybeBlanks();
        amount.ambiguous = mark == DecimalMark::Either && marked && std::string(marks.decimal) == "." &&
            fraction.size() == groupDigits && !integerPart.empty() && integerPart.size() <= groupDigits &&
            integerPart[0] != '0';
        return amount;
    }

private:
    int pick(int count) { return static_cast<int>(random_.bounded(static_cast<quint32>(count))); }

    std::string randomDigits(int count)
    {
        std::string digits;
        for (int i = 0; i < count; ++i)
            digits += static_cast<char>('0' + pick(10));
        return digits;
    }

    std::string blank()
    {
        static const char* const blanks[] = {" ", "\t", "\u00A0", "\u202F"};
        return blanks[pick(4)];
    }

    std::string maybeBlanks() { return pick(3) == 0 ? blank() + (pick(2) ? blank() : "") : ""; }

    // Half of the integer parts with more than three digits in groups, by
    // blanks or, where the decimal mark allows, half of them by `groupMark`.
    std::string grouped(const std::string& digits, const char* groupMark)
    {
        if (digits.size() <= groupDigits || pick(2) == 0)
            return digits;
        std::size_t first = digits.size() % groupDigits;
        if (first == 0)
            first = groupDigits;
        const bool byMark = groupMark != nullptr && pick(2) == 0;
        std::string result = digits.substr(0, first);
        for (std::size_t at = first; at < digits.size(); at += groupDigits)
            result += (byMark ? std::string(groupMark) : blank()) + digits.substr(at, groupDigits);
        return result;
    }

    std::string maybeUnit()
    {
        static const char* const crownUnits[] = {"Sk", "SKK", "sk", "sKk"};
        static const char* const euroUnits[] = {"\u20AC", "EUR", "eur", "Eur"};
        if (pick(2) == 0)
            return "";
        const char* unit = (from_ == ConversionDirection::CrownsToEuros ? crownUnits : euroUnits)[pick(4)];
        return (pick(2) ? blank() : "") + unit;
    }

    ConversionDirection from_;
    QRandomGenerator random_;
};

// What the other field of a freshly started window shows after `plain` was
// pasted over the source field's selected placeholder.
QString windowShows(MemoryWindow& window, ConversionDirection from, Precision decimals, const std::string& plain)
{
    window.restart();
    if (from == ConversionDirection::EurosToCrowns)
        window.pressTab();
    window.focusedField().paste(plain);
    // The rounding menu converts the focused field again at the chosen
    // precision.
    window.fields.RoundClick(decimals);
    const brevina::MemoryField& other = from == ConversionDirection::CrownsToEuros ? window.edtEURO : window.edtSK;
    return QString::fromStdString(other.text());
}

}  // namespace

class TestSameDigitsAsWindow : public QObject {
    Q_OBJECT

private slots:
    void randomAmounts_data()
    {
        QTest::addColumn<ConversionDirection>("from");
        QTest::addColumn<Precision>("decimals");
        QTest::addColumn<quint32>("seed");
        quint32 seed = 20090101;
        for (const ConversionDirection from :
             {ConversionDirection::CrownsToEuros, ConversionDirection::EurosToCrowns}) {
            for (const brevina::PrecisionRow& row : brevina::precisionRows) {
                const Precision decimals = row.precision;
                const QString name = QStringLiteral("%1 at %2 decimals")
                                         .arg(from == ConversionDirection::CrownsToEuros ? "crowns" : "euros")
                                         .arg(brevina::decimalsOf(decimals));
                QTest::newRow(qPrintable(name)) << from << decimals << seed++;
            }
        }
    }

    void randomAmounts()
    {
        QFETCH(ConversionDirection, from);
        QFETCH(Precision, decimals);
        QFETCH(quint32, seed);
        AmountSpeller speller(from, seed);
        const DecimalMark marks[] = {DecimalMark::Either, DecimalMark::Comma, DecimalMark::Point};
        AmountConverter converters[] = {
            AmountConverter({from, decimals, 0, ';', false, marks[0]}),
            AmountConverter({from, decimals, 0, ';', false, marks[1]}),
            AmountConverter({from, decimals, 0, ';', false, marks[2]}),
        };
        MemoryWindow window;

        for (int i = 0; i < amountsPerRow; ++i) {
            const std::size_t choice = static_cast<std::size_t>(i) % std::size(marks);
            const Spellings amount = speller.next(marks[choice]);
            std::string listed = amount.listed;
            const AmountResult result = converters[choice].convert(listed);
            const bool hasDigits = amount.plain.find_first_of("0123456789") != std::string::npos;
            if (!hasDigits) {
                const bool blanksOnly = QString::fromStdString(amount.listed).trimmed().isEmpty();
                const auto expected = blanksOnly ? AmountResult::Outcome::Empty : AmountResult::Outcome::NotAnAmount;
                QVERIFY2(result.outcome == expected, amount.listed.c_str());
                continue;
            }
            if (amount.ambiguous) {
                QVERIFY2(result.outcome == AmountResult::Outcome::Ambiguous, amount.listed.c_str());
                continue;
            }
            QVERIFY2(result.outcome == AmountResult::Outcome::Converted, amount.listed.c_str());
            QCOMPARE(QString::fromStdString(std::string(result.text)),
                     windowShows(window, from, decimals, amount.plain));
        }
    }
};

QTEST_APPLESS_MAIN(TestSameDigitsAsWindow)
#include "test_same_digits_as_window.moc"
