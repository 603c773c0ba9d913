// SPDX-License-Identifier: MIT
// The window program's command line: what is parsed, and when the display
// check lets the windows open, on each kind of system.
#include <QtTest>

#include "argument_vector_testing.h"
#include "display_check.h"
#include "window_command_line.h"

// Checks how the window program's arguments become an action, and when a missing display is
// reported, without opening a window. Qt Test runs each slot ending in _data first and then calls
// its partner once per row. The argument lists pass through an ArgumentVector into
// parseWindowCommandLine; displayNamed hands that result on to missingDisplayReason, with the
// display names given as plain strings rather than set in the environment. The enumerations used
// as columns are declared to Qt's type system, which carries the row values.
Q_DECLARE_METATYPE(WindowCommandLine::Action)
Q_DECLARE_METATYPE(WindowSystemKind)

class TestWindowCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void displayNamed_data();
    void displayNamed();
    void helpBeginsWithTheUsage();
};

void TestWindowCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<WindowCommandLine::Action>("action");
    QTest::addColumn<bool>("platformGiven");
    QTest::addColumn<QString>("error");

    using A = WindowCommandLine::Action;
    // The lists hold no program name: their first element is already the first argument, so an
    // empty list is a start without any.
    QTest::newRow("none: the window") << QStringList{} << A::Run << false << "";
    QTest::newRow("help") << QStringList{"--help"} << A::ShowHelp << false << "";
    QTest::newRow("help, short") << QStringList{"-h"} << A::ShowHelp << false << "";
    QTest::newRow("version") << QStringList{"--version"} << A::ShowVersion << false << "";
    // Alone, --nonsense is a usage error, as a later row shows; after --help it changes neither
    // the action nor the error.
    QTest::newRow("help wins over what follows") << QStringList{"--help", "--nonsense"} << A::ShowHelp << false << "";
    QTest::newRow("Qt's platform, one dash") << QStringList{"-platform", "offscreen"} << A::Run << true << "";
    QTest::newRow("Qt's platform, two dashes") << QStringList{"--platform", "xcb"} << A::Run << true << "";
    // Both options take the next argument as their value; otherwise :1 and 10d4 would stand as
    // plain words, which are refused as 100 is below.
    QTest::newRow("display and session") << QStringList{"-display", ":1", "-session", "10d4"} << A::Run << false << "";
    QTest::newRow("unknown option") << QStringList{"--nonsense"} << A::UsageError << false
                                    << "unknown argument '--nonsense'";
    QTest::newRow("a plain word") << QStringList{"100"} << A::UsageError << false << "unknown argument '100'";
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << A::UsageError << false << "-platform needs a value";
    QTest::newRow("a dash alone") << QStringList{"-"} << A::UsageError << false << "unknown argument '-'";
    // The input is five characters: escape, [, 2, J and a backslash. The backslash is escaped as
    // well, so one seen in the message begins an escape and is not one that was typed.
    QTest::newRow("control characters escaped")
        << QStringList{"\x1b[2J\\"} << A::UsageError << false << "unknown argument '\\x1b[2J\\x5c'";
}

void TestWindowCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(WindowCommandLine::Action, action);
    QFETCH(bool, platformGiven);
    QFETCH(QString, error);
    // The span points into argv, which therefore has to outlive the parsing.
    const ArgumentVector argv(arguments);

    const WindowCommandLine line = parseWindowCommandLine(argv.span());

    QCOMPARE(line.action, action);
    QCOMPARE(line.platformGiven, platformGiven);
    QCOMPARE(QString::fromStdString(line.error), error);
}

void TestWindowCommandLine::displayNamed_data()
{
    QTest::addColumn<WindowSystemKind>("kind");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("reason");

    // Unlike the errors in parse_data, this text starts with the program's name. It is compared
    // whole, so a new wording in the program has to be repeated here.
    const QString noServer =
        QStringLiteral("brevina: no display available: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Linux and the BSDs: X11 or Wayland, found through the environment.
    const WindowSystemKind server = WindowSystemKind::DisplayServer;
    // Windows and macOS: the desktop is always there, whatever the environment.
    const WindowSystemKind native = WindowSystemKind::Native;
    // clang-format off
    QTest::newRow("X11/Wayland: nothing anywhere") << server << QStringList{} << "" << "" << "" << noServer;
    // This and the next four rows each add one thing to the row with nothing, which shows that a
    // single source is enough.
    QTest::newRow("X11/Wayland: DISPLAY") << server << QStringList{} << "" << ":0" << "" << "";
    QTest::newRow("X11/Wayland: WAYLAND_DISPLAY") << server << QStringList{} << "" << "" << "wayland-0" << "";
    QTest::newRow("X11/Wayland: QT_QPA_PLATFORM") << server << QStringList{} << "offscreen" << "" << "" << "";
    QTest::newRow("X11/Wayland: -platform") << server << QStringList{"-platform", "offscreen"} << "" << "" << "" << "";
    // The parsed line has to pass this on by something other than platformGiven, which parse_data
    // expects to stay false for -display.
    QTest::newRow("X11/Wayland: -display") << server << QStringList{"-display", ":3"} << "" << "" << "" << "";
    QTest::newRow("native: nothing anywhere") << native << QStringList{} << "" << "" << "" << "";
    QTest::newRow("native: DISPLAY") << native << QStringList{} << "" << ":0" << "" << "";
    QTest::newRow("native: QT_QPA_PLATFORM") << native << QStringList{} << "windows" << "" << "" << "";
    QTest::newRow("native: -platform") << native << QStringList{"-platform", "cocoa"} << "" << "" << "" << "";
    // clang-format on
}

void TestWindowCommandLine::displayNamed()
{
    QFETCH(WindowSystemKind, kind);
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, x11Display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, reason);
    const ArgumentVector argv(arguments);
    const std::string platformName = platform.toStdString();
    const std::string x11Name = x11Display.toStdString();
    const std::string waylandName = waylandDisplay.toStdString();

    // The braces are filled by position: the three names are all strings, so exchanging two of
    // them would still compile.
    const std::string found =
        missingDisplayReason(parseWindowCommandLine(argv.span()), {kind, platformName, x11Name, waylandName});

    QCOMPARE(QString::fromStdString(found), reason);
}

// The usage a wrong command line prints is the help's head, line for line,
// so that the two cannot come to describe different programs.
void TestWindowCommandLine::helpBeginsWithTheUsage()
{
    const std::string_view usage = windowUsageText();
    QVERIFY(usage.starts_with("Usage: brevina "));
    // With a line break at its end, the usage can match only whole lines at the head of the help.
    QVERIFY(usage.ends_with('\n'));
    QVERIFY(windowHelpText().starts_with(usage));
    // Equal texts would pass starts_with too; the size shows that the help goes on after the
    // usage.
    QVERIFY(windowHelpText().size() > usage.size());
}

QTEST_GUILESS_MAIN(TestWindowCommandLine)
#include "test_window_command_line.moc"
