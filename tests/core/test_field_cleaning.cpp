// SPDX-License-Identifier: MIT
// The cleaning rules of a field's text. isCleanText and the suffix search read
// eight bytes at a time, so the rows put the one telling character at every
// position of texts around one and two words long, where an off-by-one in the
// word loop or in the overlapping last word would hide it.
#include <QTest>

#include <string>

#include "amount_text/conversion.h"
#include "fields/cleaned_amount.h"
#include "fields/field_cleaning.h"

using namespace brevina;

class TestFieldCleaning : public QObject {
    Q_OBJECT

private slots:
    void isCleanTextAtWordBoundaries_data();
    void isCleanTextAtWordBoundaries();
    void pointFormAtWordBoundaries_data();
    void pointFormAtWordBoundaries();
    void cleanings_data();
    void cleanings();
    void cleansIntoAmount_data();
    void cleansIntoAmount();
};

namespace {

constexpr int lengths[] = {1, 7, 8, 9, 15, 16, 17, 24};

// A text of `length` digits with `mark` at `position`.
std::string digitsWith(int length, int position, char mark)
{
    std::string text(static_cast<std::size_t>(length), '5');
    text[static_cast<std::size_t>(position)] = mark;
    return text;
}

}  // namespace

void TestFieldCleaning::isCleanTextAtWordBoundaries_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("clean");
    QTest::newRow("empty") << QByteArray() << true;
    for (const int length : lengths) {
        QTest::addRow("%d digits", length) << QByteArray(digitsWith(length, 0, '5').c_str()) << true;
        for (int position = 0; position < length; ++position) {
            for (const char mark : {'.', 'e', 'E'}) {
                QTest::addRow("%c at %d of %d", mark, position, length)
                    << QByteArray(digitsWith(length, position, mark).c_str()) << false;
            }
            // Neighbours of the marks in the byte table, and a comma, are clean.
            for (const char other : {',', 'd', 'f', 'D', 'F', '-', '/'}) {
                QTest::addRow("%c at %d of %d", other, position, length)
                    << QByteArray(digitsWith(length, position, other).c_str()) << true;
            }
        }
    }
}

void TestFieldCleaning::isCleanTextAtWordBoundaries()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, clean);
    QCOMPARE(isCleanText(text.toStdString()), clean);
}

void TestFieldCleaning::pointFormAtWordBoundaries_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("pointForm");
    for (const int length : lengths) {
        // The suffix " Sk" at the end, after an amount with a comma in it.
        std::string amount(static_cast<std::size_t>(length), '1');
        amount[0] = ',';
        const std::string expected = "." + amount.substr(1);
        QTest::addRow("suffix after %d bytes", length)
            << QByteArray((amount + " sK").c_str()) << QByteArray(expected.c_str());
        // A blank that starts no suffix stays.
        QTest::addRow("lone blank after %d bytes", length)
            << QByteArray((amount + " ").c_str()) << QByteArray((expected + " ").c_str());
    }
}

void TestFieldCleaning::pointFormAtWordBoundaries()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, pointForm);
    QCOMPARE(QByteArray(pointFormOf(text.toStdString(), crownSuffix).c_str()), pointForm);
}

void TestFieldCleaning::cleanings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("crown");
    QTest::addColumn<QByteArray>("euro");
    QTest::newRow("points and e's") << QByteArray("1.5e3E.") << QByteArray("1,53,") << QByteArray("1,5,3,,");
    QTest::newRow("nothing to clean") << QByteArray("30,13 Sk") << QByteArray("30,13 Sk") << QByteArray("30,13 Sk");
    QTest::newRow("euro sign kept") << QByteArray("1e \xE2\x82\xAC") << QByteArray("1 \xE2\x82\xAC")
                                    << QByteArray("1, \xE2\x82\xAC");
}

void TestFieldCleaning::cleanings()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, crown);
    QFETCH(QByteArray, euro);
    QCOMPARE(QByteArray(cleanedCrownText(text.toStdString()).c_str()), crown);
    QCOMPARE(QByteArray(cleanedEuroText(text.toStdString()).c_str()), euro);
}

// Whether a field's text, cleaned by its handler, is read as an amount: the
// question the page asks before it lets an edit in. Each row is a text that
// one of the steps (the cleaning of each field, the suffix, the parse, the
// range) decides.
void TestFieldCleaning::cleansIntoAmount_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("crown");
    QTest::addColumn<bool>("euro");
    // clang-format off
    QTest::newRow("digits and a comma") << QByteArray("1234,5") << true << true;
    QTest::newRow("a point, made a comma") << QByteArray("1.5") << true << true;
    QTest::newRow("a sign before digits") << QByteArray("-5") << true << true;
    QTest::newRow("a blank before digits") << QByteArray(" 5") << true << true;
    QTest::newRow("a comma alone is 0") << QByteArray(",") << true << true;
    QTest::newRow("e removed from crowns, a comma in euros") << QByteArray("1e") << true << true;
    QTest::newRow("e alone: nothing left in crowns, 0 in euros") << QByteArray("e") << false << true;
    QTest::newRow("two marks once cleaned") << QByteArray("1,5e5") << true << false;
    QTest::newRow("the crown suffix, any case") << QByteArray("30,13 sK") << true << false;
    QTest::newRow("digits after the crown suffix") << QByteArray("30,13 Sk5") << true << false;
    QTest::newRow("the euro suffix") << QByteArray("1,00 \xE2\x82\xAC") << false << true;
    QTest::newRow("half a suffix") << QByteArray("30,13 S") << false << false;
    QTest::newRow("a blank after digits") << QByteArray("1 ") << false << false;
    QTest::newRow("a blank between digits") << QByteArray("1 000") << false << false;
    QTest::newRow("a letter") << QByteArray("12a3") << false << false;
    QTest::newRow("a lone sign") << QByteArray("-") << false << false;
    QTest::newRow("nothing") << QByteArray() << false << false;
    // clang-format on
    QTest::newRow("beyond the number range, still read") << QByteArray(5000, '9') << true << true;
}

void TestFieldCleaning::cleansIntoAmount()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, crown);
    QFETCH(bool, euro);
    QCOMPARE(crownTextCleansIntoAmount(text.toStdString()), crown);
    QCOMPARE(euroTextCleansIntoAmount(text.toStdString()), euro);
}

QTEST_APPLESS_MAIN(TestFieldCleaning)
#include "test_field_cleaning.moc"
