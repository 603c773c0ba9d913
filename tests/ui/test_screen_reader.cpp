// SPDX-License-Identifier: MIT
// What a screen reader finds in the two windows: the windows by their names,
// every hinted control named by its hint with a word on what it does, the
// hinted pictures as buttons that accessibility tools can press, the plain
// artwork left out, the about window's texts as text, the result of a
// conversion in the focused field's description, and what the window
// announces: results, precisions and the rounding menu.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QUrl>

#include <vector>

#include "about_window.h"
#include "announcement.h"
#include "main_window_testing.h"
#include "window_keys.h"

namespace {

// The controls of both windows by their names.
QWidget* controlNamed(TfrmMain& window, TfrmAbout& about, const QString& name)
{
    std::vector<std::pair<const char*, QWidget*>> controls = namedControls(window);
    controls.insert(controls.end(), {{"Image1", about.Image1}, {"Image2", about.Image2}});
    return controlNamed(controls, name);
}

// Every sentence that the window's announcement shows to assistive
// technology from now on. (On the offscreen platform Qt tells assistive
// technology of nothing, so the showing itself is seen by the test with
// Orca.)
struct AnnouncedSentences {
    QStringList sentences;

    explicit AnnouncedSentences(TfrmMain& window)
    {
        QObject::connect(window.findChild<Announcement*>(), &Announcement::announced, window.findChild<Announcement*>(),
                         [this](const QString& sentence) { sentences.append(sentence); });
    }
};

// What the main window does before its announcements are heard.
enum class Then { Nothing, RoundTo3, OpenMenu };

}  // namespace

Q_DECLARE_METATYPE(Then)

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void namesAndRoles_data();
    void namesAndRoles();
    void pressingAPictureClicksIt();
    void windowsNamed_data();
    void windowsNamed();
    void decorationLeftOut_data();
    void decorationLeftOut();
    void aboutTextsReadable_data();
    void aboutTextsReadable();
    void resultToldInTheFocusedField_data();
    void resultToldInTheFocusedField();
    void announcements_data();
    void announcements();
    void nothingAnnouncedAtStart();
};

void TestScreenReader::namesAndRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");  // empty: the home page or download address
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("description");  // how it starts; empty: only that there is one

    const QString two = QStringLiteral(" Zaokrúhľuje sa na 2 desatinné miesta.");
    // clang-format off
    QTest::newRow("imgTop") << "imgTop" << "" << QAccessible::Graphic << "";
    QTest::newRow("imgBottom") << "imgBottom" << "" << QAccessible::Graphic << "";
    QTest::newRow("imgBanner") << "imgBanner" << "home page" << QAccessible::Button
                               << "Otvorí domovskú stránku v prehliadači.";
    QTest::newRow("imgClose") << "imgClose" << "Zavrieť" << QAccessible::Button << "Ukončí program.";
    QTest::newRow("imgMinimalize") << "imgMinimalize" << "Minimalizovať" << QAccessible::Button
                                   << "Minimalizuje okná programu.";
    QTest::newRow("imgAbout") << "imgAbout" << "O programe..." << QAccessible::Button
                              << "Zobrazí okno s informáciami o programe.";
    QTest::newRow("imgOptions") << "imgOptions" << "Zaokrúhliť na..." << QAccessible::Button
                                << "Otvorí ponuku na výber počtu desatinných miest." + two;
    QTest::newRow("edtSK") << "edtSK" << "Sk" << QAccessible::EditableText
                           << "Suma v slovenských korunách, prepočíta sa na eurá." + two;
    QTest::newRow("edtEURO") << "edtEURO" << "Euro" << QAccessible::EditableText
                             << "Suma v eurách, prepočíta sa na slovenské koruny." + two;
    QTest::newRow("Image1") << "Image1" << "Zavrieť" << QAccessible::Button << "";
    QTest::newRow("Image2") << "Image2" << "download page" << QAccessible::Button << "";
    // clang-format on
}

void TestScreenReader::namesAndRoles()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, description);
    auto window = shownMainWindow();
    TfrmAbout about;
    if (name == QLatin1String("home page"))
        name = QStringLiteral(BREVINA_HOME_PAGE);
    else if (name == QLatin1String("download page"))
        name = QStringLiteral(BREVINA_HOME_PAGE "/download");

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(controlNamed(*window, about, control));

    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // Whatever has a name also says what it is for.
    QCOMPARE(accessible->text(QAccessible::Description).isEmpty(), name.isEmpty());
    if (!description.isEmpty())
        QCOMPARE(accessible->text(QAccessible::Description), description);
    const bool pressable = accessible->actionInterface() != nullptr &&
        accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
    QCOMPARE(pressable, role == QAccessible::Button);
}

// Driven by an accessibility tool: pressing the about button shows the about
// window, and pressing its top picture opens the download page.
void TestScreenReader::pressingAPictureClicksIt()
{
    auto window = shownMainWindow();
    TfrmAbout about;
    window->setAboutWindow(&about);
    QList<QUrl> opened;
    about.setUrlOpener([&opened](const QUrl& address) { opened.append(address); });
    const QString press = QAccessibleActionInterface::pressAction();

    QAccessible::queryAccessibleInterface(window->imgAbout)->actionInterface()->doAction(press);
    QVERIFY(about.isVisible());
    QAccessible::queryAccessibleInterface(about.Image2)->actionInterface()->doAction(press);

    QVERIFY(!about.isVisible());
    QCOMPARE(opened, QList<QUrl>{downloadPageUrl()});
}

void TestScreenReader::windowsNamed_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<QString>("name");

    QTest::newRow("main window") << false << "Brevina";
    QTest::newRow("about window") << true << "O programe...";
}

// A window, named, with a sentence on what it is for; not Qt's nameless
// client area ("filler" to AT-SPI).
void TestScreenReader::windowsNamed()
{
    QFETCH(bool, about);
    QFETCH(QString, name);
    auto window = shownMainWindow();
    TfrmAbout aboutWindow;

    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(about ? static_cast<QWidget*>(&aboutWindow) : window.get());

    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
}

void TestScreenReader::decorationLeftOut_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("decoration");

    for (const char* control : {"imgTop", "imgBottom"})
        QTest::newRow(control) << control << true;
    for (const char* control : {"imgBanner", "imgClose", "imgMinimalize", "imgAbout", "imgOptions", "edtSK", "edtEURO"})
        QTest::newRow(control) << control << false;
}

// The pictures that only decorate are neither among the window's children
// nor visible when assistive technology asks them; everything else is there.
void TestScreenReader::decorationLeftOut()
{
    QFETCH(QString, control);
    QFETCH(bool, decoration);
    auto window = shownMainWindow();
    QWidget* widget = controlNamed(namedControls(*window), control);
    QAccessibleInterface* windowAccessible = QAccessible::queryAccessibleInterface(window.get());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);

    bool amongChildren = false;
    for (int index = 0; index < windowAccessible->childCount(); ++index)
        amongChildren = amongChildren || windowAccessible->child(index)->object() == widget;

    QCOMPARE(amongChildren, !decoration);
    QCOMPARE(windowAccessible->indexOfChild(accessible) >= 0, !decoration);
    QCOMPARE(bool(accessible->state().invisible), decoration);
}

void TestScreenReader::aboutTextsReadable_data()
{
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("text");  // the start of the text
    QTest::addColumn<QPoint>("shownAt");  // a point of the picture that shows it

    // clang-format off
    QTest::newRow("slogan") << QAccessible::StaticText << "KORUNY NA EURÁ RÝCHLO A PRESNE" << QPoint(96, 43);
    QTest::newRow("advertisement") << QAccessible::StaticText << "Ďalšie praktické programy pre domácnosť aj kanceláriu" << QPoint(400, 30);
    QTest::newRow("program heading") << QAccessible::Heading << "Brevina 1.0 – prevodník korún na eurá" << QPoint(100, 100);
    QTest::newRow("introduction") << QAccessible::StaticText << "Program prepočítava slovenské koruny na eurá a späť oficiálnym konverzným kurzom 30,126" << QPoint(100, 130);
    QTest::newRow("maker heading") << QAccessible::Heading << "Výrobca:" << QPoint(80, 155);
    QTest::newRow("maker") << QAccessible::StaticText << "Brevina vývoj a predaj softvéru" << QPoint(80, 200);
    QTest::newRow("disclaimer heading") << QAccessible::Heading << "Upozornenie:" << QPoint(240, 155);
    QTest::newRow("disclaimer") << QAccessible::StaticText << "Výrobca nezodpovedá za škody" << QPoint(240, 175);
    QTest::newRow("instructions heading") << QAccessible::Heading << "Použitie programu:" << QPoint(40, 252);
    QTest::newRow("instructions") << QAccessible::StaticText << "Sumu napíšte do poľa Sk alebo Euro. Program ju ihneď" << QPoint(40, 300);
    // clang-format on
}

// Each text of the about window's pictures is there as text, where the
// picture shows it, and lets the mouse through to the picture.
void TestScreenReader::aboutTextsReadable()
{
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, text);
    QFETCH(QPoint, shownAt);
    TfrmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&about);

    QAccessibleInterface* found = nullptr;
    for (int index = 0; index < window->childCount(); ++index) {
        QAccessibleInterface* child = window->child(index);
        if (child->text(QAccessible::Name).startsWith(text))
            found = child;
    }

    QVERIFY(found != nullptr);
    QCOMPARE(found->role(), role);
    QVERIFY(found->rect().contains(about.mapToGlobal(shownAt)));
    QCOMPARE(window->childAt(about.mapToGlobal(shownAt).x(), about.mapToGlobal(shownAt).y()), found);
    QVERIFY(static_cast<QWidget*>(found->object())->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestScreenReader::resultToldInTheFocusedField_data()
{
    QTest::addColumn<QString>("typedInto");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentence");  // in the focused field's description

    QTest::newRow("crowns") << "edtSK"
                            << "1"
                            << " Výsledok: 0,03 €.";
    QTest::newRow("euros") << "edtEURO"
                           << "1"
                           << " Výsledok: 30,13 Sk.";
}

// The result, written into the other field, is the last sentence of the
// focused field's description, and the other field's description is as
// before; moving the focus drops the sentence.
void TestScreenReader::resultToldInTheFocusedField()
{
    QFETCH(QString, typedInto);
    QFETCH(QString, typed);
    QFETCH(QString, sentence);
    auto window = shownMainWindow();
    const auto controls = namedControls(*window);
    QWidget* field = controlNamed(controls, typedInto);
    QWidget* other = field == window->edtSK ? static_cast<QWidget*>(window->edtEURO) : window->edtSK;
    const QString otherDescription = other->accessibleDescription();
    field->setFocus();
    static_cast<QLineEdit*>(field)->selectAll();

    QTest::keyClicks(field, typed);

    QVERIFY2(field->accessibleDescription().endsWith(sentence), qPrintable(field->accessibleDescription()));
    QCOMPARE(other->accessibleDescription(), otherDescription);
    other->setFocus();
    QVERIFY(!field->accessibleDescription().contains(QStringLiteral("Výsledok")));
}

void TestScreenReader::announcements_data()
{
    QTest::addColumn<QString>("typedInto");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Then>("then");
    QTest::addColumn<QStringList>("heard");  // each keystroke's, then the last step's

    QTest::newRow("crowns typed") << "edtSK"
                                  << "100" << Then::Nothing
                                  << QStringList{"Výsledok: 0,03 €.", "Výsledok: 0,33 €.", "Výsledok: 3,32 €."};
    QTest::newRow("euros typed") << "edtEURO"
                                 << "1" << Then::Nothing << QStringList{"Výsledok: 30,13 Sk."};
    QTest::newRow("Ctrl+3 after 100") << "edtSK"
                                      << "100" << Then::RoundTo3
                                      << QStringList{"Výsledok: 0,03 €.", "Výsledok: 0,33 €.", "Výsledok: 3,32 €.",
                                                     "Zaokrúhľuje sa na 3 desatinné miesta. Výsledok: 3,319 €."};
    QTest::newRow("menu opened by its key")
        << "edtSK"
        << "" << Then::OpenMenu << QStringList{"Otvorila sa ponuka Zaokrúhliť na: 2 desatinné miesta."};
}

// Each step is announced once, when the program is idle again: a keystroke
// by its result, a new precision by the precision with its result (and not
// the result alone first), the menu by its heading and highlighted item once
// it is on the screen.
void TestScreenReader::announcements()
{
    QFETCH(QString, typedInto);
    QFETCH(QString, typed);
    QFETCH(Then, then);
    QFETCH(QStringList, heard);
    auto window = shownMainWindow();
    processQueuedEvents();
    AnnouncedSentences announced(*window);
    auto* field = static_cast<QLineEdit*>(controlNamed(namedControls(*window), typedInto));
    field->setFocus();
    field->selectAll();

    for (QChar character : typed) {
        QTest::keyClicks(field, QString(character));
        processQueuedEvents();
    }
    if (then == Then::RoundTo3) {
        QTest::keySequence(field, window_keys::roundTo(brevina::Precision::Three));
        processQueuedEvents();
    } else if (then == Then::OpenMenu) {
        window->openRoundingMenuFromKeyboard();
        QTRY_COMPARE(announced.sentences.size(), heard.size());
        window->PopupMenu1->close();
    }
    processQueuedEvents();

    QCOMPARE(announced.sentences, heard);
}

// The placeholders that start the fields are no results.
void TestScreenReader::nothingAnnouncedAtStart()
{
    TfrmMain window;
    AnnouncedSentences announced(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    processQueuedEvents();

    QCOMPARE(announced.sentences, QStringList{});
}

QTEST_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
