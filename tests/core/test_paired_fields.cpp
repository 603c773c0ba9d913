// SPDX-License-Identifier: MIT
// The crown and euro fields as a user sees them: typing, pasting, editing a
// computed amount, moving between the fields and choosing the precision.
#include <QtTest>

#include <optional>

#include "amount_text/conversion.h"
#include "memory_window.h"
#include "memory_window_testing.h"

using brevina::MemoryField;
using brevina::MemoryWindow;
using brevina::Precision;
using namespace brevina::testing;

namespace {

enum class Field { Crowns, Euros };

// The field to edit, entered with Tab when it is the euro field, as a user
// does right after start.
MemoryField& enter(MemoryWindow& window, Field field)
{
    // Tab is pressed without a look at the focus, so the window must still have it on the crown
    // field, as a fresh one does. The returned reference points into the window and lives no
    // longer than it.
    if (field == Field::Euros) {
        window.pressTab();
        return window.edtEURO;
    }
    return window.edtSK;
}

const std::string& rememberedFor(const MemoryWindow& window, Field field)
{
    // The remembered amount is the text that was parsed, not the text shown: the suffix is off and
    // the comma is a point. "5 sk" is remembered as "5" and "1,5" as "1.5".
    return field == Field::Crowns ? window.fields.lastSK() : window.fields.lastEURO();
}

void addEditColumns()
{
    // The column names must match the QFETCH names in checkEdit, and each row must stream its
    // values in this order.
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("converted");
    QTest::addColumn<QString>("remembered");
}

}  // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which C++ does
// not allow from inside another namespace.
Q_DECLARE_METATYPE(Field)

namespace {

// One row of addEditColumns: the input entered into the named field of a
// fresh window by `edit`, then both texts, the remembered amount and the
// idle flags checked.
template <typename Edit>
void checkEdit(Edit edit)
{
    QFETCH(Field, field);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(QString, converted);
    QFETCH(QString, remembered);

    // A new window for each row means nothing is remembered yet. A failing input therefore has no
    // amount to go back to, and its row expects empty texts.
    MemoryWindow window;
    MemoryField& edited = enter(window, field);
    MemoryField& other = field == Field::Crowns ? window.edtEURO : window.edtSK;
    // The edit starts with the field's whole text selected, so the input replaces the placeholder
    // instead of joining it.
    edit(edited, input);

    QCOMPARE(textOf(edited), shown);
    QCOMPARE(textOf(other), converted);
    QCOMPARE(QString::fromStdString(rememberedFor(window, field)), remembered);
    // Checked for failing inputs too, so a handler that gives up early without raising its idle
    // flag again is caught here.
    QVERIFY(bothIdle(window));
}

}  // namespace

// Qt runs each private slot as a test, once per row of the slot of the same name ending in _data.
// chooseDecimals stays outside the slots section so that it is not run as a test.
class TestPairedFields : public QObject {
    Q_OBJECT

private slots:
    // A window created again starts as the first did, whatever was chosen
    // and typed in the one before.
    void startsLikeAFreshWindow_data()
    {
        QTest::addColumn<bool>("usedBefore");
        QTest::newRow("first window") << false;
        QTest::newRow("window created again") << true;
    }

    void startsLikeAFreshWindow()
    {
        QFETCH(bool, usedBefore);
        MemoryWindow window;
        // These steps move what is checked below away from its starting value: the precision, both
        // texts, the focus and the remembered amounts. Without them a restart that forgot to reset
        // something would still pass.
        if (usedBefore) {
            chooseDecimals(window, 4);
            typeKeys(window.edtSK, "1");
            window.pressTab();
            typeKeys(window.edtEURO, "2");
            window.restart();
        }
        QVERIFY(window.fields.rate().bits() == brevina::fixedRateBits);
        QCOMPARE(window.fields.roundingPrecision(), Precision::Two);
        QVERIFY(window.fields.lastSK().empty() && window.fields.lastEURO().empty());
        QVERIFY(bothIdle(window));
        QCOMPARE(textOf(window.edtSK), QString("Sk"));
        QCOMPARE(textOf(window.edtEURO), QString("€"));
        QVERIFY(window.edtSK.focused() && !window.edtEURO.focused());
        // Both characters of "Sk" must be selected, or the first key typed would be added to the
        // placeholder. The braces give the size_t type that QCOMPARE needs on both sides.
        QCOMPARE(window.edtSK.selectionLength(), std::size_t{2});
    }

    // Typed key by key over the selected placeholder (for the euro field,
    // after Tab has entered it).
    void typed_data()
    {
        addEditColumns();
        // clang-format off
        QTest::newRow("crowns 1") << Field::Crowns << "1" << "1" << "0,03 €" << "1";
        QTest::newRow("crowns 10") << Field::Crowns << "10" << "10" << "0,33 €" << "10";
        // At "10x" the parse fails and the field goes back to the remembered "10", which is why
        // the conversion is that of 10.
        QTest::newRow("crowns 10x restores 10") << Field::Crowns << "10x" << "10" << "0,33 €" << "10";
        // The shown text has a comma but the remembered one a point, and a separator without
        // digits counts as zero.
        QTest::newRow("crowns point typed as comma") << Field::Crowns << "." << "," << "0,00 €" << ".";
        QTest::newRow("crowns 1.5") << Field::Crowns << "1.5" << "1,5" << "0,05 €" << "1.5";
        QTest::newRow("crowns 1e drops the e") << Field::Crowns << "1e" << "1" << "0,03 €" << "1";
        QTest::newRow("crowns lone minus removed") << Field::Crowns << "-" << "" << "" << "";
        QTest::newRow("crowns letter with nothing remembered") << Field::Crowns << "x" << "" << "" << "";
        // Just the first comma is turned into a point for parsing, so "12,3," becomes "12.3," and
        // fails. The remembered "12.3" is put back and shown with a comma again.
        QTest::newRow("crowns second comma restores") << Field::Crowns << "12,3," << "12,3" << "0,41 €" << "12.3";
        QTest::newRow("crowns trailing blank restores") << Field::Crowns << "5 " << "5" << "0,17 €" << "5";
        QTest::newRow("euros 1") << Field::Euros << "1" << "1" << "30,13 Sk" << "1";
        // The two fields treat an "e" differently: the crown field drops it, the euro field makes
        // it a comma. "1," is then parsed as "1.", which is 1.
        QTest::newRow("euros 1e turns the e into a comma") << Field::Euros << "1e" << "1," << "30,13 Sk" << "1.";
        QTest::newRow("euros 0.5") << Field::Euros << "0.5" << "0,5" << "15,06 Sk" << "0.5";
        QTest::newRow("euros letter with nothing remembered") << Field::Euros << "x" << "" << "" << "";
        // clang-format on
    }

    void typed()
    {
        checkEdit([](MemoryField& edited, const QString& input) { typeKeys(edited, input); });
    }

    // Pasted over the selected placeholder: no key-press handler runs.
    void pasted_data()
    {
        addEditColumns();
        // clang-format off
        QTest::newRow("crowns 1.5") << Field::Crowns << "1.5" << "1,5" << "0,05 €" << "1.5";
        // All points become commas first, then one comma becomes a point: "1.2.3" turns into
        // "1,2,3" and is parsed as "1.2,3", which fails.
        QTest::newRow("crowns 1.2.3 fails, nothing remembered") << Field::Crowns << "1.2.3" << "" << "" << "";
        QTest::newRow("crowns 1.5ee cleaned before parsing") << Field::Crowns << "1.5ee" << "1,5" << "0,05 €" << "1.5";
        // The suffix is taken off for parsing whatever its case, but the field keeps it as the
        // user wrote it.
        QTest::newRow("crowns suffix sk") << Field::Crowns << "5 sk" << "5 sk" << "0,17 €" << "5";
        QTest::newRow("crowns suffix SK") << Field::Crowns << "5 SK" << "5 SK" << "0,17 €" << "5";
        QTest::newRow("crowns minus 5") << Field::Crowns << "-5" << "-5" << "-0,17 €" << "-5";
        QTest::newRow("crowns lone comma is 0") << Field::Crowns << "," << "," << "0,00 €" << ".";
        // A leading blank is accepted and even stays in the remembered text, while the trailing
        // blank in the next row makes the parse fail.
        QTest::newRow("crowns leading blank") << Field::Crowns << " 5" << " 5" << "0,17 €" << " 5";
        QTest::newRow("crowns trailing blank fails") << Field::Crowns << "5 " << "" << "" << "";
        QTest::newRow("crowns inner blank fails") << Field::Crowns << "1 000" << "" << "" << "";
        // 0.15063 / 30.126 is exactly 0.005, halfway between 0,00 and 0,01, so this row pins the
        // direction of rounding.
        QTest::newRow("crowns tie rounds away from zero") << Field::Crowns << "0,15063" << "0,15063" << "0,01 €" << "0.15063";
        QTest::newRow("crowns 1234567,89") << Field::Crowns << "1234567,89" << "1234567,89" << "40980,15 €" << "1234567.89";
        QTest::newRow("crowns 10^18 euros in fixed notation")
            << Field::Crowns << "30126000000000000000" << "30126000000000000000"
            << "1000000000000000000,00 €" << "30126000000000000000";
        // The input is larger than a 64-bit integer can hold, so it also covers amounts that
        // cannot be read into one.
        QTest::newRow("crowns twenty nines in fixed notation")
            << Field::Crowns << "99999999999999999999" << "99999999999999999999"
            << "3319391887406227180,00 €" << "99999999999999999999";
        QTest::newRow("euros 0,25 tie") << Field::Euros << "0,25" << "0,25" << "7,53 Sk" << "0.25";
        QTest::newRow("euros minus 1") << Field::Euros << "-1" << "-1" << "-30,13 Sk" << "-1";
        // The "e" is a comma here and not an exponent: 1.5 * 30.126 = 45.189, shown as 45,19.
        QTest::newRow("euros 1e5 becomes 1,5") << Field::Euros << "1e5" << "1,5" << "45,19 Sk" << "1.5";
        QTest::newRow("euros 1.2e3 becomes 1,2,3 and fails") << Field::Euros << "1.2e3" << "" << "" << "";
        QTest::newRow("euros 10^17 crowns in fixed notation")
            << Field::Euros << "100000000000000000" << "100000000000000000"
            << "3012600000000000000,00 Sk" << "100000000000000000";
        // clang-format on
    }

    void pasted()
    {
        // The handler sees the whole input at once. That changes results: "5 " typed goes back to
        // the "5" remembered one key earlier, but pasted it has nothing to go back to.
        checkEdit([](MemoryField& edited, const QString& input) { pasteOverAll(edited, input.toStdString()); });
    }

    // Clicked in after the placeholder, so "5" is appended to it.
    void digitAfterPlaceholderEmptiesBoth()
    {
        MemoryWindow window;
        // Placing the caret drops the selection, so the field becomes "Sk5". The suffix looked for
        // starts with a blank, so "Sk" is not removed, the parse fails and both fields end up
        // empty.
        window.edtSK.placeCaret(2);
        window.edtSK.type(U'5');
        QCOMPARE(textOf(window.edtSK), QString());
        QCOMPARE(textOf(window.edtEURO), QString());
    }

    void minusTypedInFrontOfDigits()
    {
        MemoryWindow window;
        typeKeys(window.edtSK, "5");
        // The "5" has to come first: a lone minus does not parse and would be removed at once,
        // whereas here the handler sees "-5".
        window.edtSK.placeCaret(0);
        window.edtSK.type(U'-');
        QCOMPARE(textOf(window.edtSK), QString("-5"));
        QCOMPARE(textOf(window.edtEURO), QString("-0,17 €"));
    }

    // A computed amount keeps its suffix while the user edits it.
    void editingComputedCrownText_data()
    {
        QTest::addColumn<bool>("appendFive");
        QTest::addColumn<QString>("crowns");
        QTest::addColumn<QString>("euros");
        // clang-format off
        QTest::newRow("30,13 Sk5 parses as 30.135") << true << "30,13 Sk5" << "1,00 €";
        QTest::newRow("30,13 S fails, nothing remembered") << false << "" << "";
        // clang-format on
    }

    void editingComputedCrownText()
    {
        QFETCH(bool, appendFive);
        QFETCH(QString, crowns);
        QFETCH(QString, euros);

        MemoryWindow window;
        window.pressTab();
        typeKeys(window.edtEURO, "1");
        QCOMPARE(textOf(window.edtSK), QString("30,13 Sk"));
        // The crown text was written by a conversion and not entered, so no crown amount is
        // remembered when the edit below fails.
        clickInto(window.edtEURO, window.edtSK, window.edtSK.text().size());
        if (appendFive) {
            // The suffix is removed from the middle of "30,13 Sk5", which joins the digits to
            // 30,135. Divided by 30.126 that is 1.0003, shown as 1,00.
            window.edtSK.type(U'5');
        } else {
            // With the "k" gone, " S" is no longer the suffix and stays in the text to be parsed,
            // so the parse fails.
            window.edtSK.backspace();
        }

        QCOMPARE(textOf(window.edtSK), crowns);
        QCOMPARE(textOf(window.edtEURO), euros);
    }

    // Not empty: the empty remainder fails to parse, so the field is restored.
    void fieldHoldingOnlyItsSuffixIsRestored_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("converted");
        // clang-format off
        QTest::newRow("crowns") << Field::Crowns << " Sk" << "0,23 €";
        QTest::newRow("euros") << Field::Euros << " €" << "210,88 Sk";
        // clang-format on
    }

    void fieldHoldingOnlyItsSuffixIsRestored()
    {
        QFETCH(Field, field);
        QFETCH(QString, suffix);
        QFETCH(QString, converted);

        MemoryWindow window;
        MemoryField& edited = enter(window, field);
        MemoryField& other = field == Field::Crowns ? window.edtEURO : window.edtSK;
        // Gives the field an amount to go back to; without it the suffix alone would leave both
        // fields empty.
        typeKeys(edited, "7");
        pasteOverAll(edited, suffix.toStdString());

        QCOMPARE(textOf(edited), QString("7"));
        QCOMPARE(textOf(other), converted);
    }

    void emptyingAFieldEmptiesTheOther_data()
    {
        QTest::addColumn<Field>("field");
        QTest::newRow("crowns") << Field::Crowns;
        QTest::newRow("euros") << Field::Euros;
    }

    void emptyingAFieldEmptiesTheOther()
    {
        QFETCH(Field, field);
        MemoryWindow window;
        MemoryField& edited = enter(window, field);
        typeKeys(edited, "12");
        // The first backspace leaves "1", which is converted as usual. The second leaves an empty
        // text, which must clear the other field and both remembered amounts.
        edited.backspace();
        edited.backspace();

        QCOMPARE(textOf(window.edtSK), QString());
        QCOMPARE(textOf(window.edtEURO), QString());
        QVERIFY(window.fields.lastSK().empty() && window.fields.lastEURO().empty());
    }

    // Leaving either field forgets both amounts, so a bad character typed
    // right after entering the other field has nothing to restore. Both are
    // remembered before the focus moves: the field without the focus gets
    // its amount as a drop would bring it.
    void leavingAFieldForgetsBothAmounts_data()
    {
        QTest::addColumn<bool>("fromEuros");
        QTest::newRow("leaving the crown field") << false;
        QTest::newRow("leaving the euro field") << true;
    }

    void leavingAFieldForgetsBothAmounts()
    {
        QFETCH(bool, fromEuros);
        MemoryWindow window;
        if (fromEuros)
            window.pressTab();
        pasteOverAll(window.edtSK, "1");
        pasteOverAll(window.edtEURO, "2");
        // Still "1", although the paste into the euro field has rewritten the crown text as 2 *
        // 30.126. Text written by a conversion does not replace a remembered amount.
        QCOMPARE(window.fields.lastSK(), std::string("1"));
        QCOMPARE(window.fields.lastEURO(), std::string("2"));

        window.pressTab();
        QVERIFY(window.fields.lastSK().empty() && window.fields.lastEURO().empty());
        // Leaving a field drops the remembered amounts but not the texts.
        QCOMPARE(textOf(window.edtEURO), QString("2"));

        // The focused field depends on the row: the euro field after leaving the crowns, the crown
        // field after leaving the euros.
        typeKeys(window.focusedField(), "x");
        QCOMPARE(textOf(window.edtSK), QString());
        QCOMPARE(textOf(window.edtEURO), QString());
    }

    void precisionReconvertsTheCrownField_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("euros");
        QTest::newRow("3 decimals") << 3 << "3,319 €";
        QTest::newRow("4 decimals") << 4 << "3,3194 €";
        // A new window already rounds to two decimals, so this row chooses the precision in force
        // and expects the usual result of 100 / 30.126 = 3.31939.
        QTest::newRow("back to 2") << 2 << "3,32 €";
    }

    void precisionReconvertsTheCrownField()
    {
        QFETCH(int, decimals);
        QFETCH(QString, euros);

        MemoryWindow window;
        typeKeys(window.edtSK, "100");
        chooseDecimals(window, decimals);

        QCOMPARE(textOf(window.edtSK), QString("100"));
        QCOMPARE(textOf(window.edtEURO), euros);
        QVERIFY(bothIdle(window));
    }

    // The euro field's computed text is converted itself: 0,03 € is not 1 Sk.
    void precisionReconvertsTheEuroFieldWhenFocused()
    {
        MemoryWindow window;
        typeKeys(window.edtSK, "1");
        window.pressTab();
        // The focused field is the source, so its text stays and the crowns are recomputed from
        // the rounded euros: 0.03 * 30.126 = 0.90378, shown as 0,904.
        window.fields.RoundClick(Precision::Three);

        QCOMPARE(textOf(window.edtEURO), QString("0,03 €"));
        QCOMPARE(textOf(window.edtSK), QString("0,904 Sk"));
    }

    void precisionOnThePlaceholderEmptiesBoth()
    {
        MemoryWindow window;
        // The conversion runs on the placeholder "Sk", which does not parse and has no remembered
        // amount behind it.
        window.fields.RoundClick(Precision::Four);
        QCOMPARE(textOf(window.edtSK), QString());
        QCOMPARE(textOf(window.edtEURO), QString());

        // The chosen precision must outlast the emptied fields: 1 / 30.126 = 0.033194, shown with
        // four decimals.
        typeKeys(window.edtSK, "1");
        QCOMPARE(textOf(window.edtEURO), QString("0,0332 €"));
    }

    // A locale whose decimal mark is already "," gives the same texts.
    void commaDecimalSeparator()
    {
        MemoryWindow window;
        window.fields.setDecimalSeparator(",");
        typeKeys(window.edtSK, "1");
        QCOMPARE(textOf(window.edtEURO), QString("0,03 €"));
    }

private:
    static void chooseDecimals(MemoryWindow& window, int decimals)
    {
        const std::optional<Precision> precision = brevina::precisionWithDecimals(decimals);
        // A failing QVERIFY returns from this helper alone. The test is marked as failed, but the
        // calling slot goes on with the precision unchanged.
        QVERIFY(precision.has_value());
        window.fields.RoundClick(*precision);
    }
};

// Runs the tests without an application object. The .moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestPairedFields)
#include "test_paired_fields.moc"
