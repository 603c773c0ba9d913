// SPDX-License-Identifier: MIT
// Each amount field, a line edit that the calculator reaches through a
// LineEditAmountField, keeps the calculator's contract: equal writes do
// nothing, unequal writes leave the caret at the start and run the change
// handler once, user edits run it after the text changed, typed characters
// pass the key-press handler first, and the exit handler runs only when the
// focus moves to the other field.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <cstdlib>
#include <memory>
#include <vector>

#include "amount_line_edit.h"
#include "line_edit_amount_field.h"

namespace {

// A window with two fields whose handlers record what they saw.
struct TwoFieldWindow {
    // Declared before the edits, which take its address as their parent when the members are
    // initialised in order. As their parent it also deletes them, after the two fields that refer
    // to them are gone, since members are destroyed in reverse order.
    QWidget window;
    AmountLineEdit* first = new AmountLineEdit(QStringLiteral("Sk"), &window);
    // Created after the first edit, which makes it the next one in Qt's default tab order; the
    // tests that press Tab rely on that.
    AmountLineEdit* second = new AmountLineEdit(QStringLiteral("€"), &window);
    LineEditAmountField firstField{*first};
    LineEditAmountField secondField{*second};
    std::vector<std::string> textsSeenByChange;  // the first field's text at each change
    int firstExits = 0;
    int secondExits = 0;

    TwoFieldWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        // The handlers capture this, so the struct must stay at one address once it is built. The
        // middle handler stays empty; tests that need a key-press handler set it on the edit
        // itself.
        firstField.bindHandlers(
            {[this] { textsSeenByChange.push_back(firstField.text()); }, {}, [this] { ++firstExits; }});
        secondField.bindHandlers({{}, {}, [this] { ++secondExits; }});
    }
};

// Builds the pair on the heap, so that returning it leaves the addresses captured by the handlers
// valid, and hands it over with the focus in the first field.
std::unique_ptr<TwoFieldWindow> shownWindow()
{
    auto fields = std::make_unique<TwoFieldWindow>();
    fields->window.show();
    fields->window.activateWindow();
    // Focus changes count only in the active window. QVERIFY can't be used in a function that
    // returns a value, and qFail only records the failure, so the test goes on after it.
    if (!QTest::qWaitForWindowActive(&fields->window))
        QTest::qFail("the test window did not become active", __FILE__, __LINE__);
    // QLineEdit selects its whole text when it gets the focus by Tab; this reason does not, so a
    // test that wants a selection makes it itself.
    fields->first->setFocus(Qt::OtherFocusReason);
    return fields;
}

}  // namespace

class TestAmountLineEdit : public QObject {
    Q_OBJECT

private slots:
    void initialTextRunsNoHandler();
    void equalWriteChangesNothing();
    void unequalWriteMovesCaretToStartAndRunsHandlerOnce();
    void handlerMayWriteItsOwnFieldAgain();
    void userEditsRunHandlerAfterTheChange_data();
    void userEditsRunHandlerAfterTheChange();
    void typedCharacterPassesKeyPressHandlerFirst();
    void pastedTextBypassesKeyPressHandler();
    void exitRunsOnlyWhenFocusMovesToOtherField_data();
    void exitRunsOnlyWhenFocusMovesToOtherField();
    void tabSelectsAllAndClickPlacesCaret();
    void looksLikeAnAmountField();
    void cutTextFadesAtTheCut_data();
    void cutTextFadesAtTheCut();
    void fadeFollowsTheTextTheCaretAndTheFont();
};

void TestAmountLineEdit::initialTextRunsNoHandler()
{
    auto fields = shownWindow();
    QCOMPARE(fields->firstField.text(), std::string("Sk"));
    QVERIFY(fields->textsSeenByChange.empty());
}

void TestAmountLineEdit::equalWriteChangesNothing()
{
    auto fields = shownWindow();
    fields->first->selectAll();
    // Typed rather than written, because QLineEdit::setText clears the undo history that the last
    // check needs.
    QTest::keyClicks(fields->first, QStringLiteral("12345"));
    fields->first->setSelection(1, 2);
    // Drops the texts recorded while typing, so that an entry found below can only come from the
    // write.
    fields->textsSeenByChange.clear();

    fields->firstField.setText("12345");

    QVERIFY(fields->textsSeenByChange.empty());
    // A write that reached QLineEdit::setText would lose this selection and the undo history even
    // though the text stayed the same.
    QCOMPARE(fields->first->selectionStart(), 1);
    QCOMPARE(fields->first->selectedText(), QStringLiteral("23"));
    QVERIFY(fields->first->isUndoAvailable());
}

void TestAmountLineEdit::unequalWriteMovesCaretToStartAndRunsHandlerOnce()
{
    auto fields = shownWindow();
    // Gives the write a selection to remove; otherwise the last check would prove nothing.
    fields->first->selectAll();

    fields->firstField.setText("30,13 Sk");

    QCOMPARE(fields->textsSeenByChange, std::vector<std::string>{"30,13 Sk"});
    // QLineEdit::setText leaves the caret at the end, here position 8, so the field has to move it
    // back.
    QCOMPARE(fields->first->cursorPosition(), 0);
    QVERIFY(!fields->first->hasSelectedText());
}

// The calculator's cleaning writes the field it is running for.
void TestAmountLineEdit::handlerMayWriteItsOwnFieldAgain()
{
    auto fields = shownWindow();
    int runs = 0;
    fields->firstField.bindHandlers({[&] {
                                         ++runs;
                                         // The handler is entered again from inside its own write.
                                         // That ends because the inner run cuts "12" to "12", and
                                         // an equal write does nothing; without this rule it would
                                         // call itself forever.
                                         fields->firstField.setText(fields->firstField.text().substr(0, 2));
                                     },
                                     {},
                                     {}});
    fields->first->selectAll();

    QTest::keyClicks(fields->first, QStringLiteral("123"));

    QCOMPARE(fields->firstField.text(), std::string("12"));
    // The last write was an unequal one, from "123" to "12", so the caret went to the start
    // although the user was typing at the end.
    QCOMPARE(fields->first->cursorPosition(), 0);
    // "1", "12", then "123" written back as "12", which runs once more.
    QCOMPARE(runs, 4);
}

void TestAmountLineEdit::userEditsRunHandlerAfterTheChange_data()
{
    QTest::addColumn<QKeySequence>("keys");
    // One entry for each run of the handler, so a missing or an extra run fails as well as a wrong
    // text.
    QTest::addColumn<QStringList>("textsSeen");  // by the change handler, in order

    // Each edit starts from "1234" with the caret after the 2.
    QTest::newRow("backspace") << QKeySequence(Qt::Key_Backspace) << QStringList{"134"};
    QTest::newRow("delete") << QKeySequence(Qt::Key_Delete) << QStringList{"124"};
    QTest::newRow("paste") << QKeySequence(QKeySequence::Paste) << QStringList{"12ab34"};
    // Two chords in one sequence. Selecting changes no text, so only the cut adds an entry, the
    // empty text.
    QTest::newRow("select all, then cut")
        << QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_X) << QStringList{""};
    QTest::newRow("type, then undo") << QKeySequence(QKeyCombination(Qt::Key_5), Qt::CTRL | Qt::Key_Z)
                                     << QStringList{"12534", "1234"};
}

void TestAmountLineEdit::userEditsRunHandlerAfterTheChange()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QStringList, textsSeen);
    auto fields = shownWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    fields->firstField.setText("1234");
    // The write above left the caret at the start and recorded "1234"; both are put right before
    // the keys are sent.
    fields->first->setCursorPosition(2);
    fields->textsSeenByChange.clear();

    QTest::keySequence(fields->first, keys);

    std::vector<std::string> expected;
    for (const QString& text : textsSeen)
        expected.push_back(text.toStdString());
    // The handler reads the field when it runs, so finding the new texts here shows that it ran
    // after each change and not before.
    QCOMPARE(fields->textsSeenByChange, expected);
    QCOMPARE(fields->first->text(), textsSeen.last());
}

void TestAmountLineEdit::typedCharacterPassesKeyPressHandlerFirst()
{
    auto fields = shownWindow();
    std::vector<char32_t> keysSeen;
    // The key comes by reference, and what the handler leaves in it is what gets inserted. It is
    // recorded before the replacement, so keysSeen holds the typed point while the field gets a
    // comma.
    fields->first->setKeyPressHandler([&](char32_t& key) {
        keysSeen.push_back(key);
        if (key == U'.')
            key = U',';
    });
    fields->first->selectAll();

    QTest::keyClicks(fields->first, QStringLiteral("1.5"));

    QCOMPARE(keysSeen, (std::vector<char32_t>{U'1', U'.', U'5'}));
    QCOMPARE(fields->firstField.text(), std::string("1,5"));
    QCOMPARE(fields->textsSeenByChange, (std::vector<std::string>{"1", "1,", "1,5"}));
}

void TestAmountLineEdit::pastedTextBypassesKeyPressHandler()
{
    auto fields = shownWindow();
    int keyPresses = 0;
    fields->first->setKeyPressHandler([&](char32_t&) { ++keyPresses; });
    QGuiApplication::clipboard()->setText(QStringLiteral("1.5"));
    fields->first->selectAll();

    QTest::keySequence(fields->first, QKeySequence::Paste);

    // The paste chord is a key press too, but it types no character, so it must not reach the
    // handler either.
    QCOMPARE(keyPresses, 0);
    QCOMPARE(fields->firstField.text(), std::string("1.5"));
}

void TestAmountLineEdit::exitRunsOnlyWhenFocusMovesToOtherField_data()
{
    QTest::addColumn<QString>("focusMove");
    QTest::addColumn<int>("expectedExits");

    QTest::newRow("tab to the other field") << QStringLiteral("tab") << 1;
    QTest::newRow("click into the other field") << QStringLiteral("click") << 1;
    QTest::newRow("another window activated") << QStringLiteral("deactivate") << 0;
    QTest::newRow("a menu opens and closes") << QStringLiteral("menu") << 0;
}

void TestAmountLineEdit::exitRunsOnlyWhenFocusMovesToOtherField()
{
    QFETCH(QString, focusMove);
    QFETCH(int, expectedExits);
    auto fields = shownWindow();
    QWidget otherWindow;
    QMenu menu;
    menu.addAction(QStringLiteral("x"));

    if (focusMove == QLatin1String("tab")) {
        QTest::keyClick(fields->first, Qt::Key_Tab);
    } else if (focusMove == QLatin1String("click")) {
        QTest::mouseClick(fields->second, Qt::LeftButton);
    } else if (focusMove == QLatin1String("deactivate")) {
        otherWindow.show();
        otherWindow.activateWindow();
        // Without this wait the row could pass before the first window had lost its activation.
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
    } else {
        menu.popup(fields->first->mapToGlobal(QPoint(0, 0)));
        // Makes sure that the menu really opened; a menu that never took the focus would give zero
        // exits for nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.hide();
        // The focus must be back in the first field, which shows that the menu only borrowed it.
        QVERIFY(fields->first->hasFocus());
    }

    QCOMPARE(fields->firstExits, expectedExits);
    QCOMPARE(fields->secondExits, 0);
}

void TestAmountLineEdit::tabSelectsAllAndClickPlacesCaret()
{
    auto fields = shownWindow();
    // An unequal write leaves nothing selected, so the selection checked next comes from Tab.
    fields->secondField.setText("0,03 €");

    QTest::keyClick(fields->first, Qt::Key_Tab);
    QCOMPARE(fields->second->selectedText(), QStringLiteral("0,03 €"));

    // One pixel from the left edge lies before the middle of the first letter, so the caret goes
    // to 0.
    QTest::mouseClick(fields->first, Qt::LeftButton, {}, QPoint(1, fields->first->height() / 2));
    QVERIFY(fields->first->hasFocus());
    QVERIFY(!fields->first->hasSelectedText());
    QCOMPARE(fields->first->cursorPosition(), 0);
}

void TestAmountLineEdit::looksLikeAnAmountField()
{
    AmountLineEdit field(QStringLiteral("Sk"), nullptr);
    QVERIFY(!field.hasFrame());
    QCOMPARE(field.palette().color(QPalette::Text), QColor(0x00, 0x00, 0x80));
    // A size in pixels does not change with the screen's resolution, as a size in points would.
    QCOMPARE(field.font().pixelSize(), 16);
}

void TestAmountLineEdit::cutTextFadesAtTheCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caretAtEnd");  // else at the start, as a result is written
    QTest::addColumn<bool>("cutAtRight");
    QTest::addColumn<bool>("cutAtLeft");

    // clang-format off
    QTest::newRow("short result") << "33,19 €" << false << false << false;
    QTest::newRow("short, typed") << "1000" << true << false << false;
    // With the caret at the start the view shows the beginning, so the rest is cut at the right;
    // in the next row the caret at the end scrolls the view and the beginning is cut.
    QTest::newRow("long result: goes on to the right") << "30126000,0000 Sk" << false << true << false;
    QTest::newRow("long, typed: begins to the left") << "30126000,0000 Sk" << true << false << true;
    // clang-format on
}

// In a field of the window's size, a text wider than the field fades out at
// the edge where it goes on, and only there; the text itself, and so what a
// screen reader reads as the field's value, stays whole.
void TestAmountLineEdit::cutTextFadesAtTheCut()
{
    QFETCH(QString, text);
    QFETCH(bool, caretAtEnd);
    QFETCH(bool, cutAtRight);
    QFETCH(bool, cutAtLeft);
    QWidget window;
    auto* field = new AmountLineEdit(QString(), &window);
    field->setGeometry(0, 0, 112, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    field->setText(text);
    field->setCursorPosition(caretAtEnd ? static_cast<int>(text.size()) : 0);

    field->repaint();  // where QLineEdit scrolls its text
    QCOMPARE(field->textCutAtRight(), cutAtRight);
    QCOMPARE(field->textCutAtLeft(), cutAtLeft);
    QCOMPARE(field->text(), text);
    QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value), text);
    if (!cutAtRight && !cutAtLeft)
        return;
    // The column at the cut edge is the field's white, at most a shade off
    // it, while the text between the fades still shows its navy ink.
    const QImage shot = field->grab().toImage();
    const int edgeColumn = cutAtRight ? shot.width() - 1 : 0;
    constexpr int shadeTolerance = 8;
    for (int y = 0; y < shot.height(); ++y)
        QVERIFY2(qGray(shot.pixel(edgeColumn, y)) >= 255 - shadeTolerance, qPrintable(QString::number(y)));
    // Beyond the fade's reach the field shows the text as a plain line edit
    // of the same font and colours shows it; every channel may be a few
    // levels off, as blending goes.
    QLineEdit plain(&window);
    plain.setFrame(false);
    plain.setFont(field->font());
    plain.setPalette(field->palette());
    plain.setGeometry(field->geometry());
    plain.setText(text);
    plain.setCursorPosition(field->cursorPosition());
    plain.repaint();
    plain.show();
    const QImage unfaded = plain.grab().toImage();
    constexpr int fadeReach = 12;
    constexpr int channelTolerance = 4;
    for (int x = fadeReach; x < shot.width() - fadeReach; ++x) {
        for (int y = 0; y < shot.height(); ++y) {
            const QColor shown = shot.pixelColor(x, y);
            const QColor expected = unfaded.pixelColor(x, y);
            const bool near = std::abs(shown.red() - expected.red()) <= channelTolerance &&
                std::abs(shown.green() - expected.green()) <= channelTolerance &&
                std::abs(shown.blue() - expected.blue()) <= channelTolerance;
            QVERIFY2(
                near,
                qPrintable(QStringLiteral("(%1, %2) is %3, not %4").arg(x).arg(y).arg(shown.name(), expected.name())));
        }
    }
}

// The fade is worked out from widths kept between paints; each change that
// moves the text within the field, one after another on the same field,
// shows in it.
void TestAmountLineEdit::fadeFollowsTheTextTheCaretAndTheFont()
{
    QWidget window;
    auto* field = new AmountLineEdit(QString(), &window);
    field->setGeometry(0, 0, 112, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto cuts = [field] {
        field->repaint();
        return std::pair{field->textCutAtLeft(), field->textCutAtRight()};
    };
    const QString longText = QStringLiteral("30126000,0000 Sk");

    field->setText(longText);
    field->setCursorPosition(static_cast<int>(longText.size()));
    QCOMPARE(cuts(), std::pair(true, false));
    field->setCursorPosition(0);
    QCOMPARE(cuts(), std::pair(false, true));
    field->setText(QStringLiteral("1000"));
    field->setCursorPosition(0);
    QCOMPARE(cuts(), std::pair(false, false));
    QFont large = field->font();
    large.setPixelSize(64);
    field->setFont(large);
    QCOMPARE(cuts(), std::pair(false, true));
}

QTEST_MAIN(TestAmountLineEdit)
#include "test_amount_line_edit.moc"
