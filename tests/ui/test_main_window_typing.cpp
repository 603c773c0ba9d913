// SPDX-License-Identifier: MIT
// What the user sees in the two amount fields of the main window when typing,
// pasting, moving between the fields and choosing a precision.
#include <QClipboard>
#include <QMessageBox>

#include "decimal_separator.h"

#include "main_window_testing.h"

namespace {

// The crown field, or the euro field entered with Tab from the crown field.
AmountLineEdit* enterField(TfrmMain& window, bool inEuros)
{
    // A freshly shown window already has the focus in the crown field with its placeholder
    // selected, so there is nothing to do.
    if (!inEuros)
        return window.edtSK;
    // A real Tab lets the focus handling run as it does for a user. It also leaves the euro
    // placeholder selected, so that the first character typed replaces it.
    QTest::keyClick(window.edtSK, Qt::Key_Tab);
    return window.edtEURO;
}

}  // namespace

class TestMainWindowTyping : public QObject {
    Q_OBJECT

private slots:
    void startsWithCrownPlaceholderSelected();
    void typing_data();
    void typing();
    void typingWithAltGr();
    void restoreMovesCaretToStart();
    void typingAfterThePlaceholder();
    void pasting_data();
    void pasting();
    void pastingTextsBeyondTheLongestField_data();
    void pastingTextsBeyondTheLongestField();
    void movingBetweenFieldsForgetsLastAmounts_data();
    void movingBetweenFieldsForgetsLastAmounts();
    void choosingPrecision_data();
    void choosingPrecision();
    void laterConversionsUseChosenPrecision();
    void overflowIsShownAfterHandlersReturned();
    void decimalSeparatorOfLocale_data();
    void decimalSeparatorOfLocale();
    void localeChangeIsFollowed();
};

void TestMainWindowTyping::startsWithCrownPlaceholderSelected()
{
    auto window = shownMainWindow();
    QVERIFY(window->edtSK->hasFocus());
    // With the placeholder selected, the first character typed replaces it; otherwise it would end
    // up in a text like "Sk1".
    QCOMPARE(window->edtSK->selectedText(), QStringLiteral("Sk"));
    QCOMPARE(window->edtEURO->text(), QStringLiteral("€"));
    // The placeholder is not an amount, so there is nothing yet to go back to after invalid input.
    QVERIFY(window->conversion().lastSK().empty());
    QVERIFY(window->conversion().skIdle() && window->conversion().euroIdle());
}

void TestMainWindowTyping::typing_data()
{
    QTest::addColumn<bool>("inEuros");  // Tab into the euro field first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedCrowns");
    QTest::addColumn<QString>("expectedEuros");

    // clang-format off
    QTest::newRow("1 Sk") << false << "1" << "1" << "0,03 €";
    QTest::newRow("10 Sk") << false << "10" << "10" << "0,33 €";
    // Keys arrive one by one, so 1 and then 10 are converted and remembered before the x makes the
    // text invalid and brings 10 back.
    QTest::newRow("10x restores 10") << false << "10x" << "10" << "0,33 €";
    QTest::newRow("typed point becomes comma") << false << "1.5" << "1,5" << "0,05 €";
    // The two fields treat an e differently: the crown field drops it, while the euro field turns
    // it into a comma, as the last row shows.
    QTest::newRow("e in crowns is removed") << false << "1e" << "1" << "0,03 €";
    QTest::newRow("invalid with nothing remembered empties both") << false << "x" << "" << "";
    QTest::newRow("1 EUR") << true << "1" << "30,13 Sk" << "1";
    // "1," still counts as 1, so the crowns stay at 30,13.
    QTest::newRow("e in euros becomes comma") << true << "1e" << "30,13 Sk" << "1,";
    // clang-format on
}

void TestMainWindowTyping::typing()
{
    QFETCH(bool, inEuros);
    QFETCH(QString, typed);
    QFETCH(QString, expectedCrowns);
    QFETCH(QString, expectedEuros);
    auto window = shownMainWindow();
    AmountLineEdit* field = enterField(*window, inEuros);
    QVERIFY(field->hasFocus());

    QTest::keyClicks(field, typed);

    QCOMPARE(window->edtSK->text(), expectedCrowns);
    QCOMPARE(window->edtEURO->text(), expectedEuros);
}

// Where AltGr arrives as Ctrl+Alt (Windows, some X keymaps), a character
// typed with it is still typed, and passes the field's handler.
void TestMainWindowTyping::typingWithAltGr()
{
    auto window = shownMainWindow();
    QTest::keyClick(window->edtSK, '1');
    QTest::keyClick(window->edtSK, '.', Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(window->edtSK, '5');

    QCOMPARE(window->edtSK->text(), QStringLiteral("1,5"));
    QCOMPARE(window->edtEURO->text(), QStringLiteral("0,05 €"));
}

void TestMainWindowTyping::restoreMovesCaretToStart()
{
    auto window = shownMainWindow();
    QTest::keyClicks(window->edtSK, QStringLiteral("10"));
    QCOMPARE(window->edtSK->cursorPosition(), 2);

    QTest::keyClicks(window->edtSK, QStringLiteral("x"));

    QCOMPARE(window->edtSK->text(), QStringLiteral("10"));
    // Rewriting the text puts the caret at the start, so whatever is typed next lands in front of
    // the amount.
    QCOMPARE(window->edtSK->cursorPosition(), 0);
}

// A click after the placeholder places the caret there instead of selecting
// it, so a typed 5 makes "Sk5", which is no amount.
void TestMainWindowTyping::typingAfterThePlaceholder()
{
    auto window = shownMainWindow();
    // Four pixels from the right edge and halfway down, well past the short placeholder, so the
    // caret goes behind its last letter.
    const QPoint rightOfText(window->edtSK->width() - 4, window->edtSK->height() / 2);
    QTest::mouseClick(window->edtSK, Qt::LeftButton, {}, rightOfText);
    // The test depends on this: with "Sk" still selected the 5 would replace it and be a valid
    // amount.
    QVERIFY(!window->edtSK->hasSelectedText());

    QTest::keyClicks(window->edtSK, QStringLiteral("5"));

    QCOMPARE(window->edtSK->text(), QString());
    QCOMPARE(window->edtEURO->text(), QString());
}

void TestMainWindowTyping::pasting_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expectedCrowns");
    QTest::addColumn<QString>("expectedEuros");

    // clang-format off
    QTest::newRow("point becomes comma") << "1.5" << "1,5" << "0,05 €";
    // A paste arrives as a single change, so unlike typed input it leaves no earlier valid amount
    // to restore, and both fields become empty.
    QTest::newRow("three parts do not parse") << "1.2.3" << "" << "";
    // The blank is accepted and stays in the field; only the number behind it is converted: 5 /
    // 30,126 is 0,166, shown as 0,17.
    QTest::newRow("leading blank parses") << " 5" << " 5" << "0,17 €";
    QTest::newRow("blank inside does not parse") << "1 000" << "" << "";
    // clang-format on
}

void TestMainWindowTyping::pasting()
{
    QFETCH(QString, pasted);
    QFETCH(QString, expectedCrowns);
    QFETCH(QString, expectedEuros);
    auto window = shownMainWindow();
    QGuiApplication::clipboard()->setText(pasted);

    // The paste replaces the selected placeholder, so the field holds nothing but the pasted text.
    QTest::keySequence(window->edtSK, QKeySequence::Paste);

    QCOMPARE(window->edtSK->text(), expectedCrowns);
    QCOMPARE(window->edtEURO->text(), expectedEuros);
    // " 5" is the one row left as pasted. In the others the field was changed or emptied, which
    // puts the caret at the start.
    if (pasted != expectedCrowns)
        QCOMPARE(window->edtSK->cursorPosition(), 0);  // the rewrite moved it
}

void TestMainWindowTyping::pastingTextsBeyondTheLongestField_data()
{
    QTest::addColumn<bool>("inEuros");  // Tab into the euro field first
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expectedKept");
    QTest::addColumn<QString>("expectedOther");

    constexpr qsizetype tenMegabytes = 10 * 1024 * 1024;
    // Three short of the limit, so that adding "012" fills the field exactly. The leading zeros
    // keep the value at 12, and a single 9 kept from the rest would change it.
    const QString zeros(AmountLineEdit::maximumLength - 3, QLatin1Char('0'));
    const QString twelve = zeros + QStringLiteral("012");
    const QString rest(tenMegabytes, QLatin1Char('9'));
    // U+1F600, two UTF-16 code units, of which only the first would fit.
    const QString twoUnitCharacter = QString::fromUcs4(U"\U0001F600", 1);

    // 12 / 30,126 is 0,398, shown as 0,40. In the row below, 12 * 30,126 is 361,512, shown as
    // 361,51.
    QTest::newRow("10 MB into crowns") << false << twelve + rest << twelve << "0,40 €";
    QTest::newRow("10 MB into euros") << true << twelve + rest << twelve << "361,51 Sk";
    // The zeros and "12" leave room for one more code unit, but the character needs two. Keeping
    // its first half would leave a broken character, so the kept text ends one short of the limit.
    QTest::newRow("cut inside a character")
        << false << zeros + QStringLiteral("12") + twoUnitCharacter + rest << zeros + QStringLiteral("12") << "0,40 €";
}

// A field keeps the beginning of a text too long for it, in whole characters,
// and converts what it kept.
void TestMainWindowTyping::pastingTextsBeyondTheLongestField()
{
    QFETCH(bool, inEuros);
    QFETCH(QString, pasted);
    QFETCH(QString, expectedKept);
    QFETCH(QString, expectedOther);
    auto window = shownMainWindow();
    AmountLineEdit* field = enterField(*window, inEuros);
    AmountLineEdit* other = field == window->edtSK ? window->edtEURO : window->edtSK;
    QGuiApplication::clipboard()->setText(pasted);

    QTest::keySequence(field, QKeySequence::Paste);

    QCOMPARE(field->text(), expectedKept);
    QCOMPARE(other->text(), expectedOther);
    QVERIFY(field->hasFocus());
    // The caret stands behind the kept text and not at the start, so the conversion did not
    // rewrite the field after cutting it.
    QCOMPARE(field->cursorPosition(), expectedKept.size());
    // The same resting state as at the start: the conversion is over by the time the paste
    // returns.
    QVERIFY(window->conversion().skIdle() && window->conversion().euroIdle());
}

// The last amount that parsed is remembered only while the focus stays in the
// field, a context menu opened and closed on it included; an invalid
// character typed after coming back empties both fields.
void TestMainWindowTyping::movingBetweenFieldsForgetsLastAmounts_data()
{
    QTest::addColumn<bool>("leaveAndComeBack");
    QTest::addColumn<bool>("openContextMenu");  // Shift+F10, then Escape
    QTest::addColumn<QString>("expectedCrowns");
    QTest::addColumn<QString>("expectedEuros");

    // clang-format off
    QTest::newRow("staying in the field restores") << false << false << "1" << "0,03 €";
    QTest::newRow("its context menu keeps it") << false << true << "1" << "0,03 €";
    QTest::newRow("Tab and Shift+Tab forget") << true << false << "" << "";
    // clang-format on
}

void TestMainWindowTyping::movingBetweenFieldsForgetsLastAmounts()
{
    QFETCH(bool, leaveAndComeBack);
    QFETCH(bool, openContextMenu);
    QFETCH(QString, expectedCrowns);
    QFETCH(QString, expectedEuros);
    auto window = shownMainWindow();
    QTest::keyClicks(window->edtSK, QStringLiteral("1"));
    if (leaveAndComeBack) {
        QTest::keyClick(window->edtSK, Qt::Key_Tab);
        QVERIFY(window->edtEURO->hasFocus());
        QVERIFY(window->conversion().lastSK().empty());
        QTest::keyClick(window->edtEURO, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(window->edtSK->hasFocus());
    }
    if (openContextMenu) {
        QTest::keyClick(window->edtSK, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(window->edtSK->hasFocus());
    }

    QTest::keyClick(window->edtSK, Qt::Key_End);
    QTest::keyClicks(window->edtSK, QStringLiteral("x"));

    QCOMPARE(window->edtSK->text(), expectedCrowns);
    QCOMPARE(window->edtEURO->text(), expectedEuros);
}

void TestMainWindowTyping::choosingPrecision_data()
{
    QTest::addColumn<QString>("typedCrowns");
    QTest::addColumn<bool>("thenIntoEuros");
    QTest::addColumn<Qt::Key>("accessKey");
    QTest::addColumn<QString>("expectedCrowns");
    QTest::addColumn<QString>("expectedEuros");

    // clang-format off
    QTest::newRow("crowns focused, 3") << "100" << false << Qt::Key_3 << "100" << "3,319 €";
    QTest::newRow("crowns focused, 4") << "100" << false << Qt::Key_4 << "100" << "3,3194 €";
    QTest::newRow("crowns focused, 2") << "100" << false << Qt::Key_2 << "100" << "3,32 €";
    // clang-format on
    // The euro field converts its own computed text, not the crowns typed.
    // clang-format off
    QTest::newRow("euros focused, 3") << "1" << true << Qt::Key_3 << "0,904 Sk" << "0,03 €";
    QTest::newRow("euros focused, 4") << "1" << true << Qt::Key_4 << "0,9038 Sk" << "0,03 €";
    QTest::newRow("euros focused, 2") << "1" << true << Qt::Key_2 << "0,90 Sk" << "0,03 €";
    // Choosing a precision converts the focused field at once. "Sk" is not an amount and nothing
    // is remembered, so both fields become empty.
    QTest::newRow("placeholder focused") << "" << false << Qt::Key_3 << "" << "";
    // clang-format on
}

void TestMainWindowTyping::choosingPrecision()
{
    QFETCH(QString, typedCrowns);
    QFETCH(bool, thenIntoEuros);
    QFETCH(Qt::Key, accessKey);
    QFETCH(QString, expectedCrowns);
    QFETCH(QString, expectedEuros);
    auto window = shownMainWindow();
    // An empty text sends no keys and leaves the placeholder in place, as the last row needs.
    QTest::keyClicks(window->edtSK, typedCrowns);
    if (thenIntoEuros)
        QTest::keyClick(window->edtSK, Qt::Key_Tab);

    // The field with the focus is the one converted from, so the Tab above decides the direction.
    chooseFromRoundingMenu(*window, accessKey);

    QVERIFY(!window->PopupMenu1->isVisible());
    QCOMPARE(window->edtSK->text(), expectedCrowns);
    QCOMPARE(window->edtEURO->text(), expectedEuros);
}

void TestMainWindowTyping::laterConversionsUseChosenPrecision()
{
    auto window = shownMainWindow();
    chooseFromRoundingMenu(*window, Qt::Key_4);
    QTest::mouseClick(window->edtSK, Qt::LeftButton);

    QTest::keyClicks(window->edtSK, QStringLiteral("1"));

    // 1 / 30,126 is 0,03319. The starting precision would show 0,03, so the four places prove that
    // the choice lasts beyond the conversion it triggered.
    QCOMPARE(window->edtEURO->text(), QStringLiteral("0,0332 €"));
}

void TestMainWindowTyping::overflowIsShownAfterHandlersReturned()
{
    auto window = shownMainWindow();
    QTest::keyClick(window->edtSK, Qt::Key_Tab);
    // Close to the largest amount, so that its value in crowns is too large.
    QGuiApplication::clipboard()->setText(QString(4932, QLatin1Char('9')));

    QTest::keySequence(window->edtEURO, QKeySequence::Paste);
    QVERIFY2(window->findChild<QMessageBox*>() == nullptr, "shown inside the handlers");
    processQueuedEvents();

    QCOMPARE(window->findChildren<QMessageBox*>().size(), 1);
    auto* box = window->findChild<QMessageBox*>();
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("Floating point overflow"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    box->close();
}

void TestMainWindowTyping::decimalSeparatorOfLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");

    QTest::newRow("Slovak") << QLocale(QLocale::Slovak, QLocale::Slovakia) << ",";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << ".";
    QTest::newRow("C") << QLocale::c() << ".";
    // This mark takes two bytes in UTF-8, so the separator has to be passed around as a string; a
    // single char could not hold it.
    QTest::newRow("Arabic, not ASCII") << QLocale(QLocale::Arabic, QLocale::Egypt) << "\u066B";
}

void TestMainWindowTyping::decimalSeparatorOfLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QCOMPARE(QString::fromStdString(decimalSeparatorOf(locale)), separator);
}

// A point or comma written by the calculator would be cleaned by the euro
// field itself, so a locale with another mark shows that it was read again.
void TestMainWindowTyping::localeChangeIsFollowed()
{
    auto window = shownMainWindow();
    // Set after the window is shown, so a separator read only once at start would be out of date
    // here.
    window->setLocale(QLocale(QLocale::Arabic, QLocale::Egypt));

    QTest::keyClicks(window->edtSK, QStringLiteral("1"));

    // Only the decimal mark follows the locale; the digits stay 0 to 9.
    QCOMPARE(window->edtEURO->text(), QStringLiteral("0\u066B03 €"));
}

QTEST_MAIN(TestMainWindowTyping)
#include "test_main_window_typing.moc"
