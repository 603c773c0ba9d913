// SPDX-License-Identifier: MIT
// The in-memory amount field must behave like the window's line edits: the
// write contract of AmountField, user edits that change the text and then run
// the change handler, and focus moves that run the exit handler first.
#include <QtTest>

#include <string>
#include <vector>

#include "memory_field.h"

using brevina::MemoryField;

namespace {

// Records what the handlers of a field saw, in order.
struct HandlerLog {
    // One list serves the fields being watched, so the order of events across two fields shows as
    // well as the order within one.
    std::vector<std::string> events;

    // The handlers keep `this` and a reference to the field, so the log and the field must both
    // stay in place for as long as either handler may run. The name is captured by value, so a
    // temporary string will do.
    void watch(MemoryField& field, const std::string& name)
    {
        // The text is read when the handler runs, not when it is installed, so an event such as
        // "crowns change: 7" records what the field held at that moment.
        field.onChange([this, &field, name] { events.push_back(name + " change: " + field.text()); });
        field.onExit([this, name] { events.push_back(name + " exit"); });
    }
};

// The user action a row of userEdits performs. TypeKey and Paste take the row's argument, while
// Backspace and DeleteForward ignore it.
enum class Edit { TypeKey, Paste, Backspace, DeleteForward };

}  // namespace

// Lets QVariant carry an Edit through addColumn and QFETCH. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

class TestMemoryField : public QObject {
    Q_OBJECT

private slots:
    void equalWriteDoesNothing()
    {
        MemoryField field;
        field.load("12,5");
        // The selection starts past 0 and is not empty, so a write that moved the caret to the
        // start or dropped the selection would fail the checks below.
        field.select(1, 2);
        int changes = 0;
        field.onChange([&] { ++changes; });

        field.setText("12,5");

        QCOMPARE(changes, 0);
        QCOMPARE(field.selectionStart(), std::size_t{1});
        QCOMPARE(field.selectionLength(), std::size_t{2});
    }

    void changingWriteMovesCaretToStartAndRunsHandlerInside()
    {
        MemoryField field;
        field.load("12,5");
        // Selects all four bytes of "12,5", more than the one-byte text written next can hold, so
        // the old selection cannot simply survive the write.
        field.selectAll();
        std::string seenByHandler;
        int changes = 0;
        // Copying the text inside the handler proves the order: the new text is already in place
        // when the handler runs, and the handler has finished by the time setText returns.
        field.onChange([&] {
            ++changes;
            seenByHandler = field.text();
        });

        field.setText("7");

        QCOMPARE(changes, 1);
        QCOMPARE(seenByHandler, std::string("7"));
        QCOMPARE(field.caret(), std::size_t{0});
        QCOMPARE(field.selectionLength(), std::size_t{0});
    }

    // The field offers no protection: a handler's own write nests one level.
    void handlerWritingItsOwnFieldNests()
    {
        MemoryField field;
        std::vector<std::string> seen;
        // The text is recorded before the nested write, so the outer call's "1.5" comes ahead of
        // the inner call's "1,5". The inner call finds no "1.5" and writes nothing, which ends the
        // recursion.
        field.onChange([&] {
            seen.push_back(field.text());
            if (field.text() == "1.5") {
                field.setText("1,5");
            }
        });

        field.setText("1.5");

        QCOMPARE(seen, (std::vector<std::string>{"1.5", "1,5"}));
        QCOMPARE(field.text(), std::string("1,5"));
    }

    // load puts a starting text in place without counting as a change, unlike setText with a new
    // text.
    void loadRunsNoHandler()
    {
        MemoryField field;
        int changes = 0;
        field.onChange([&] { ++changes; });
        field.load("Sk");
        QCOMPARE(changes, 0);
        QCOMPARE(field.text(), std::string("Sk"));
    }

    // Positions and lengths count UTF-8 bytes, not characters, so a euro sign moves the caret by
    // three. With a selection length of 0 the selection start is the caret. The argument is the
    // typed key or the pasted text, and stays empty for the two deletions.
    void userEdits_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCaret");
        QTest::addColumn<int>("expectedChanges");

        // clang-format off
        QTest::newRow("typing replaces the selected placeholder") << "Sk" << 0 << 2 << Edit::TypeKey << "1" << "1" << 1 << 1;
        QTest::newRow("typing inserts at the caret") << "15" << 1 << 0 << Edit::TypeKey << "2" << "125" << 2 << 1;
        // The handler that userEdits installs swaps the point for a comma before it is inserted.
        // The row that pastes "." keeps its point under the same handler.
        QTest::newRow("key-press handler turns the point into a comma") << "1" << 1 << 0 << Edit::TypeKey << "." << "1," << 2 << 1;
        QTest::newRow("typed euro sign is three bytes") << "5 " << 2 << 0 << Edit::TypeKey << "€" << "5 €" << 5 << 1;
        // The selection covers the five bytes of "30,13". The three bytes of "1.5" take their
        // place, which leaves the caret at 0 + 3.
        QTest::newRow("paste replaces the selection") << "30,13 Sk" << 0 << 5 << Edit::Paste << "1.5" << "1.5 Sk" << 3 << 1;
        QTest::newRow("paste skips the key-press handler") << "" << 0 << 0 << Edit::Paste << "." << "." << 1 << 1;
        // The text ends up the same, yet one change is expected. A user edit counts as a change
        // even where setText with an equal text would do nothing.
        QTest::newRow("pasting the selected text still edits") << "Sk" << 0 << 2 << Edit::Paste << "Sk" << "Sk" << 2 << 1;
        QTest::newRow("pasting nothing at a caret does nothing") << "12" << 1 << 0 << Edit::Paste << "" << "12" << 1 << 0;
        QTest::newRow("backspace removes the character before the caret") << "123" << 2 << 0 << Edit::Backspace << "" << "13" << 1 << 1;
        // "1 €" is 1 + 1 + 3 = 5 bytes long. Removing a single byte would leave a broken sequence,
        // so the caret has to fall from 5 to 2.
        QTest::newRow("backspace removes a whole euro sign") << "1 €" << 5 << 0 << Edit::Backspace << "" << "1 " << 2 << 1;
        QTest::newRow("backspace removes the selection") << "30,13 Sk" << 5 << 3 << Edit::Backspace << "" << "30,13" << 5 << 1;
        QTest::newRow("backspace at the start does nothing") << "12" << 0 << 0 << Edit::Backspace << "" << "12" << 0 << 0;
        QTest::newRow("delete removes the character after the caret") << "123" << 1 << 0 << Edit::DeleteForward << "" << "13" << 1 << 1;
        QTest::newRow("delete removes a whole euro sign") << "€1" << 0 << 0 << Edit::DeleteForward << "" << "1" << 0 << 1;
        QTest::newRow("delete at the end does nothing") << "12" << 2 << 0 << Edit::DeleteForward << "" << "12" << 2 << 0;
        // clang-format on
    }

    void userEdits()
    {
        QFETCH(QString, initial);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(Edit, edit);
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        QFETCH(int, expectedCaret);
        QFETCH(int, expectedChanges);

        MemoryField field;
        field.load(initial.toStdString());
        field.select(static_cast<std::size_t>(selectionStart), static_cast<std::size_t>(selectionLength));
        int changes = 0;
        std::string seenByHandler;
        field.onChange([&] {
            ++changes;
            seenByHandler = field.text();
        });
        field.onKeyPress([](char32_t& key) {
            if (key == U'.') {
                key = U',';
            }
        });

        switch (edit) {
        // toUcs4 gives whole code points, so "€" arrives as one key. Just the first one is typed,
        // and a TypeKey row must not have an empty argument.
        case Edit::TypeKey: field.type(static_cast<char32_t>(argument.toUcs4().at(0))); break;
        case Edit::Paste: field.paste(argument.toStdString()); break;
        case Edit::Backspace: field.backspace(); break;
        case Edit::DeleteForward: field.deleteForward(); break;
        }

        QCOMPARE(QString::fromStdString(field.text()), expected);
        QCOMPARE(field.caret(), static_cast<std::size_t>(expectedCaret));
        QCOMPARE(field.selectionLength(), std::size_t{0});
        QCOMPARE(changes, expectedChanges);
        // In rows without a change the handler never fills seenByHandler, and comparing its empty
        // string with a text such as "12" would fail.
        if (changes > 0) {
            QCOMPARE(QString::fromStdString(seenByHandler), expected);  // text first, then the handler
        }
    }

    void tabRunsExitFirstAndSelectsAll()
    {
        MemoryField crowns;
        MemoryField euros;
        crowns.load("1");
        euros.load("0,03 €");
        crowns.setFocused(true);
        // The log starts after the loads and the initial focus, so it holds just what the tab
        // itself causes.
        HandlerLog log;
        log.watch(crowns, "crowns");
        log.watch(euros, "euros");

        tabInto(crowns, euros);

        QCOMPARE(log.events, (std::vector<std::string>{"crowns exit"}));
        QVERIFY(!crowns.focused());
        QVERIFY(euros.focused());
        QCOMPARE(euros.selectionStart(), std::size_t{0});
        // "0,03 €" has eight bytes, and the selection length must match that size rather than the
        // six characters.
        QCOMPARE(euros.selectionLength(), euros.text().size());
    }

    void clickPlacesCaretAndRunsExitOnlyWhenFocusMoves()
    {
        MemoryField crowns;
        MemoryField euros;
        crowns.load("Sk");
        euros.load("€");
        crowns.setFocused(true);
        HandlerLog log;
        log.watch(crowns, "crowns");
        log.watch(euros, "euros");

        // A click into the field that already has the focus moves the caret but leaves no field,
        // so no exit may be logged.
        clickInto(crowns, crowns, 2);
        QCOMPARE(log.events, std::vector<std::string>{});
        QCOMPARE(crowns.caret(), std::size_t{2});

        clickInto(crowns, euros, 0);
        QCOMPARE(log.events, (std::vector<std::string>{"crowns exit"}));
        QVERIFY(euros.focused());
        QCOMPARE(euros.caret(), std::size_t{0});
        QCOMPARE(euros.selectionLength(), std::size_t{0});
    }
};

// The fields need no application object or event loop, because their handlers run inside the calls
// that trigger them.
QTEST_APPLESS_MAIN(TestMemoryField)
#include "test_memory_field.moc"
