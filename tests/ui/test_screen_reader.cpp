// SPDX-License-Identifier: MIT
// What a screen reader finds in the two windows: every hinted control named
// by its hint with a word on what it does, the hinted pictures as buttons that
// accessibility tools can press, and the plain artwork as graphics.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QUrl>

#include <vector>

#include "about_window.h"
#include "main_window_testing.h"

namespace {

// The controls of both windows by their names.
QWidget* controlNamed(TfrmMain& window, TfrmAbout& about, const QString& name)
{
    std::vector<std::pair<const char*, QWidget*>> controls = namedControls(window);
    controls.insert(controls.end(), {{"Image1", about.Image1}, {"Image2", about.Image2}});
    return controlNamed(controls, name);
}

}  // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void namesAndRoles_data();
    void namesAndRoles();
    void pressingAPictureClicksIt();
};

void TestScreenReader::namesAndRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");  // empty: the home page or download address
    QTest::addColumn<QAccessible::Role>("role");

    // clang-format off
    QTest::newRow("imgTop") << "imgTop" << "" << QAccessible::Graphic;
    QTest::newRow("imgBottom") << "imgBottom" << "" << QAccessible::Graphic;
    QTest::newRow("imgBanner") << "imgBanner" << "home page" << QAccessible::Button;
    QTest::newRow("imgClose") << "imgClose" << "Zavrieť" << QAccessible::Button;
    QTest::newRow("imgMinimalize") << "imgMinimalize" << "Minimalizovať" << QAccessible::Button;
    QTest::newRow("imgAbout") << "imgAbout" << "O programe..." << QAccessible::Button;
    QTest::newRow("imgOptions") << "imgOptions" << "Zaokrúhliť na..." << QAccessible::Button;
    QTest::newRow("edtSK") << "edtSK" << "Sk" << QAccessible::EditableText;
    QTest::newRow("edtEURO") << "edtEURO" << "Euro" << QAccessible::EditableText;
    QTest::newRow("Image1") << "Image1" << "Zavrieť" << QAccessible::Button;
    QTest::newRow("Image2") << "Image2" << "download page" << QAccessible::Button;
    // clang-format on
}

void TestScreenReader::namesAndRoles()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    auto window = shownMainWindow();
    TfrmAbout about;
    if (name == QLatin1String("home page"))
        name = homePageAddress();
    else if (name == QLatin1String("download page"))
        name = downloadPageAddress();

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(controlNamed(*window, about, control));

    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // Whatever has a name also says what it is for.
    QCOMPARE(accessible->text(QAccessible::Description).isEmpty(), name.isEmpty());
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

QTEST_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
