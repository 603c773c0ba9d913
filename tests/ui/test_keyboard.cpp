// SPDX-License-Identifier: MIT
// Every action of the windows from the keyboard: the keys and what they do,
// none of them taken from the amount fields, the precision told to screen
// readers, and a shown hint going at a key or a click.
#include <QActionGroup>
#include <QKeyEvent>
#include <QToolTip>

#include <memory>

#include "about_window.h"
#include "main_window_testing.h"
#include "precision_mark.h"

namespace {

// A main window with its about window and an amount typed, focus in the
// crown field.
struct KeyboardWindows {
    std::unique_ptr<TfrmMain> main = shownMainWindow();
    TfrmAbout about;

    KeyboardWindows()
    {
        main->setAboutWindow(&about);
        QTest::keyClicks(main->edtSK, QStringLiteral("100"));
    }

    // A key as the user presses it in the active window.
    void press(QKeySequence key) const
    {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr)
            target = QApplication::activeWindow();
        QTest::keySequence(target, key);
        processQueuedEvents();
    }
};

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void roundingKeys_data();
    void roundingKeys();
    void roundingMenuFromTheKeyboard_data();
    void roundingMenuFromTheKeyboard();
    void aboutWindowKeys();
    void minimiseKey();
    void quitKeys_data();
    void quitKeys();
    void fieldsKeepTheirOwnKeys_data();
    void fieldsKeepTheirOwnKeys();
    void precisionInTheDescriptions();
    void hintGoesAtKeyOrClick_data();
    void hintGoesAtKeyOrClick();
    void precisionMarkOnTheWindow_data();
    void precisionMarkOnTheWindow();
    void contextMenuKeys_data();
    void contextMenuKeys();
};

void TestKeyboard::roundingKeys_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("euros");

    QTest::newRow("Ctrl+3") << QKeySequence(QStringLiteral("Ctrl+3")) << "3,319 €";
    QTest::newRow("Ctrl+4") << QKeySequence(QStringLiteral("Ctrl+4")) << "3,3194 €";
    QTest::newRow("Ctrl+2 after Ctrl+4") << QKeySequence(QStringLiteral("Ctrl+4, Ctrl+2")) << "3,32 €";
}

// The same as choosing in the menu: the item marked, the amount again.
void TestKeyboard::roundingKeys()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, euros);
    KeyboardWindows windows;

    windows.press(key);

    QCOMPARE(windows.main->edtEURO->text(), euros);
    const int decimals = euros.section(u',', 1).section(u' ', 0, 0).size();
    QCOMPARE(brevina::decimalsOf(windows.main->conversion().roundingPrecision()), decimals);
    const QAction* marked = windows.main->PopupMenu1->markedItem();
    QVERIFY(marked->text().contains(QString::number(decimals)));
    QVERIFY(windows.main->edtSK->hasFocus());
}

void TestKeyboard::roundingMenuFromTheKeyboard_data()
{
    QTest::addColumn<QKeySequence>("openKey");
    QTest::addColumn<int>("decimalsBefore");
    QTest::addColumn<Qt::Key>("arrow");
    QTest::addColumn<QString>("euros");  // for 100 Sk

    QTest::newRow("Alt+R") << QKeySequence(QStringLiteral("Alt+R")) << 2 << Qt::Key_Down << "3,319 €";
    QTest::newRow("F10") << QKeySequence(Qt::Key_F10) << 2 << Qt::Key_Down << "3,319 €";
    // The highlight starts on the precision in force, not on the first item.
    QTest::newRow("F10 after Ctrl+4, up") << QKeySequence(Qt::Key_F10) << 4 << Qt::Key_Up << "3,319 €";
    QTest::newRow("F10 after Ctrl+3, down") << QKeySequence(Qt::Key_F10) << 3 << Qt::Key_Down << "3,3194 €";
}

// Opened by a key where the options button opens it, the precision in force
// highlighted; arrows and Enter choose.
void TestKeyboard::roundingMenuFromTheKeyboard()
{
    QFETCH(QKeySequence, openKey);
    QFETCH(int, decimalsBefore);
    QFETCH(Qt::Key, arrow);
    QFETCH(QString, euros);
    KeyboardWindows windows;
    windows.main->move(100, 190);  // room for the menu on the screen
    RoundingMenu* menu = windows.main->PopupMenu1;
    if (decimalsBefore != 2)
        windows.press(QKeySequence(QStringLiteral("Ctrl+%1").arg(decimalsBefore)));

    windows.press(openKey);

    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QCOMPARE(menu->pos(), windows.main->pos() + QPoint(98, 20));
    QCOMPARE(menu->activeAction(), menuItem(*menu, decimalsBefore));
    QTest::keyClick(menu, arrow);
    QTest::keyClick(menu, Qt::Key_Return);
    processQueuedEvents();
    QVERIFY(!menu->isVisible());
    QCOMPARE(windows.main->edtEURO->text(), euros);
    QVERIFY(menuItem(*menu, static_cast<int>(euros.section(u',', 1).section(u' ', 0, 0).size()))->isChecked());
}

// F1 shows the about window; Escape and Alt+F4 hide it and give the main
// window the keyboard back.
void TestKeyboard::aboutWindowKeys()
{
    KeyboardWindows windows;
    for (const QKeySequence hideKey : {QKeySequence(Qt::Key_Escape), QKeySequence("Alt+F4")}) {
        windows.press(QKeySequence(Qt::Key_F1));
        QVERIFY(QTest::qWaitForWindowActive(&windows.about));

        windows.press(hideKey);

        QVERIFY(!windows.about.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(windows.main.get()));
        QVERIFY(windows.main->isVisible());
    }
}

void TestKeyboard::minimiseKey()
{
    KeyboardWindows windows;
    windows.press(QKeySequence(Qt::Key_F1));
    QVERIFY(QTest::qWaitForWindowActive(&windows.about));

    windows.press(QKeySequence(QStringLiteral("Ctrl+M")));

    QVERIFY(windows.main->isMinimized());
    QVERIFY(!windows.about.isVisible());
}

void TestKeyboard::quitKeys_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("fromAbout");  // pressed in the about window

    QTest::newRow("Ctrl+Q") << QKeySequence(QStringLiteral("Ctrl+Q")) << false;
    QTest::newRow("Ctrl+Q in the about window") << QKeySequence(QStringLiteral("Ctrl+Q")) << true;
    QTest::newRow("Alt+F4") << QKeySequence(QStringLiteral("Alt+F4")) << false;
}

void TestKeyboard::quitKeys()
{
    QFETCH(QKeySequence, key);
    QFETCH(bool, fromAbout);
    KeyboardWindows windows;
    if (fromAbout) {
        windows.press(QKeySequence(Qt::Key_F1));
        QVERIFY(QTest::qWaitForWindowActive(&windows.about));
    }

    QCOMPARE(exitCodeOfLoopRunning([&windows, key] { windows.press(key); }), 0);
}

void TestKeyboard::precisionMarkOnTheWindow_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("Ctrl+3") << QKeySequence(QStringLiteral("Ctrl+3")) << "0,000"
                            << "3 desatinné miesta";
    QTest::newRow("Ctrl+4") << QKeySequence(QStringLiteral("Ctrl+4")) << "0,0000"
                            << "4 desatinné miesta";
    QTest::newRow("Ctrl+2") << QKeySequence(QStringLiteral("Ctrl+2")) << "0,00"
                            << "2 desatinné miesta";
}

// The title strip shows the precision in force as a rounded amount's
// pattern, and names it for a screen reader; it starts at two decimals.
void TestKeyboard::precisionMarkOnTheWindow()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, mark);
    QFETCH(QString, spoken);
    KeyboardWindows windows;
    QCOMPARE(windows.main->precisionMark->text(), QStringLiteral("0,00"));
    // From another precision, so that the mark has to change.
    if (key == QKeySequence(QStringLiteral("Ctrl+2")))
        windows.press(QKeySequence(QStringLiteral("Ctrl+4")));
    windows.press(key);

    QCOMPARE(windows.main->precisionMark->text(), mark);
    QVERIFY(windows.main->precisionMark->accessibleName().endsWith(spoken));
    QVERIFY(windows.main->precisionMark->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestKeyboard::contextMenuKeys_data()
{
    QTest::addColumn<QString>("field");

    for (const char* field : {"edtSK", "edtEURO"})
        QTest::newRow(field) << field;
}

// Shift+F10, like the Menu key (which Qt's window system integration turns
// into a context menu request itself), opens the focused field's own context
// menu at the caret, not the rounding menu that F10 opens.
void TestKeyboard::contextMenuKeys()
{
    QFETCH(QString, field);
    KeyboardWindows windows;
    QWidget* focused = controlNamed(namedControls(*windows.main), field);
    focused->setFocus();

    windows.press(QKeySequence(Qt::SHIFT | Qt::Key_F10));

    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QVERIFY(menu != windows.main->PopupMenu1);
    QCOMPARE(menu->parentWidget(), focused);
    menu->close();
}

void TestKeyboard::fieldsKeepTheirOwnKeys_data()
{
    QTest::addColumn<QKeySequence>("key");

    for (const char* key : {"Alt+R", "F10", "Ctrl+2", "Ctrl+3", "Ctrl+4", "F1", "Ctrl+M", "Ctrl+Q", "Alt+F4"})
        QTest::newRow(key) << QKeySequence(QString::fromLatin1(key));
}

// A field that wanted one of the program's keys would claim it before the
// shortcut: it must let each of them pass.
void TestKeyboard::fieldsKeepTheirOwnKeys()
{
    QFETCH(QKeySequence, key);
    KeyboardWindows windows;
    const QKeyCombination combination = key[0];
    for (AmountLineEdit* field : {windows.main->edtSK, windows.main->edtEURO}) {
        QKeyEvent override(QEvent::ShortcutOverride, combination.key(), combination.keyboardModifiers());
        override.ignore();
        QApplication::sendEvent(field, &override);
        QVERIFY(!override.isAccepted());
    }
}

// Both fields and the options button name the precision in their
// descriptions, so that a screen reader reads out the new one in the focused
// field (the event itself needs a running screen reader: see the tests under
// a window manager).
void TestKeyboard::precisionInTheDescriptions()
{
    KeyboardWindows windows;
    const QString three = QStringLiteral("3 desatinné miesta");
    const QList<QWidget*> describing = {windows.main->edtSK, windows.main->edtEURO, windows.main->imgOptions};
    for (QWidget* control : describing)
        QVERIFY(control->accessibleDescription().contains(QStringLiteral("2 desatinné miesta")));

    windows.press(QKeySequence(QStringLiteral("Ctrl+3")));

    for (QWidget* control : describing)
        QVERIFY2(control->accessibleDescription().contains(three), qPrintable(control->accessibleDescription()));
}

void TestKeyboard::hintGoesAtKeyOrClick_data()
{
    QTest::addColumn<QString>("what");

    QTest::newRow("a typed digit") << "digit";
    QTest::newRow("a shortcut") << "shortcut";
    QTest::newRow("a click into the other field") << "click";
}

void TestKeyboard::hintGoesAtKeyOrClick()
{
    QFETCH(QString, what);
    KeyboardWindows windows;
    PictureControl* close = windows.main->imgClose;
    QToolTip::showText(close->mapToGlobal(QPoint(8, 20)), close->toolTip(), close);
    QVERIFY(QToolTip::isVisible());

    if (what == QLatin1String("digit"))
        QTest::keyClick(windows.main->edtSK, Qt::Key_5);
    else if (what == QLatin1String("shortcut"))
        windows.press(QKeySequence(QStringLiteral("Ctrl+3")));
    else
        QTest::mouseClick(windows.main->edtEURO, Qt::LeftButton);

    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
