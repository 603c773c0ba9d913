// SPDX-License-Identifier: MIT
// The window program's command line: what is parsed, and what the program
// itself answers without a display (help, version, usage errors, no display).
#include <QProcess>
#include <QtTest>

#include "argument_vector_testing.h"
#include "display_check.h"
#include "window_command_line.h"

Q_DECLARE_METATYPE(WindowCommandLine::Action)

namespace {

// The program's environment with no display of any kind, and `variables`
// ("NAME=value") added.
QProcessEnvironment environmentWithout(const QStringList& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_DEBUG_PLUGINS"})
        environment.remove(QString::fromLatin1(name));
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return environment;
}

// Whether `text` starts with `start`, and is empty exactly when `start` is.
bool startsAs(const QString& text, const QString& start)
{
    return start.isEmpty() ? text.isEmpty() : text.startsWith(start);
}

}  // namespace

class TestWindowCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void displayNamed_data();
    void displayNamed();
    void programAnswers_data();
    void programAnswers();
};

void TestWindowCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<WindowCommandLine::Action>("action");
    QTest::addColumn<bool>("platformGiven");
    QTest::addColumn<QString>("error");

    using A = WindowCommandLine::Action;
    QTest::newRow("none: the window") << QStringList{} << A::Run << false << "";
    QTest::newRow("help") << QStringList{"--help"} << A::ShowHelp << false << "";
    QTest::newRow("help, short") << QStringList{"-h"} << A::ShowHelp << false << "";
    QTest::newRow("version") << QStringList{"--version"} << A::ShowVersion << false << "";
    QTest::newRow("help wins over what follows") << QStringList{"--help", "--nonsense"} << A::ShowHelp << false << "";
    QTest::newRow("Qt's platform, one dash") << QStringList{"-platform", "offscreen"} << A::Run << true << "";
    QTest::newRow("Qt's platform, two dashes") << QStringList{"--platform", "xcb"} << A::Run << true << "";
    QTest::newRow("display and session") << QStringList{"-display", ":1", "-session", "10d4"} << A::Run << false << "";
    QTest::newRow("unknown option") << QStringList{"--nonsense"} << A::UsageError << false
                                    << "unknown argument '--nonsense'";
    QTest::newRow("a plain word") << QStringList{"100"} << A::UsageError << false << "unknown argument '100'";
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << A::UsageError << false << "-platform needs a value";
    QTest::newRow("a dash alone") << QStringList{"-"} << A::UsageError << false << "unknown argument '-'";
    QTest::newRow("control characters escaped")
        << QStringList{"\x1b[2J\\"} << A::UsageError << false << "unknown argument '\\x1b[2J\\x5c'";
}

void TestWindowCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(WindowCommandLine::Action, action);
    QFETCH(bool, platformGiven);
    QFETCH(QString, error);
    const ArgumentVector argv(arguments);

    const WindowCommandLine line = parseWindowCommandLine(argv.span());

    QCOMPARE(line.action, action);
    QCOMPARE(line.platformGiven, platformGiven);
    QCOMPARE(QString::fromStdString(line.error), error);
}

void TestWindowCommandLine::displayNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("missing");

    // clang-format off
    QTest::newRow("nothing anywhere") << QStringList{} << "" << "" << "" << true;
    QTest::newRow("DISPLAY") << QStringList{} << "" << ":0" << "" << false;
    QTest::newRow("WAYLAND_DISPLAY") << QStringList{} << "" << "" << "wayland-0" << false;
    QTest::newRow("QT_QPA_PLATFORM") << QStringList{} << "offscreen" << "" << "" << false;
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << "" << "" << "" << false;
    QTest::newRow("-display") << QStringList{"-display", ":3"} << "" << "" << "" << false;
    // clang-format on
}

void TestWindowCommandLine::displayNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, x11Display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, missing);
    const ArgumentVector argv(arguments);
    const std::string platformName = platform.toStdString();
    const std::string x11Name = x11Display.toStdString();
    const std::string waylandName = waylandDisplay.toStdString();

    const std::string reason =
        missingDisplayReason(parseWindowCommandLine(argv.span()), {platformName, x11Name, waylandName});

    QCOMPARE(!reason.empty(), missing);
}

void TestWindowCommandLine::programAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // how standard output starts
    QTest::addColumn<QString>("err");  // how its one line of standard error starts

    // clang-format off
    QTest::newRow("help without a display")
        << QStringList{"--help"} << QStringList{} << 0 << "Usage: brevina " << "";
    QTest::newRow("short help without a display")
        << QStringList{"-h"} << QStringList{} << 0 << "Usage: brevina " << "";
    QTest::newRow("version without a display")
        << QStringList{"--version"} << QStringList{} << 0 << "brevina 1.0.0.0\n" << "";
    QTest::newRow("help with a window system that cannot start")
        << QStringList{"--help"} << QStringList{"QT_QPA_PLATFORM=xcb"} << 0 << "Usage: brevina "
        << "";
    QTest::newRow("unknown argument: usage error")
        << QStringList{"--nonsense"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 2 << ""
        << "brevina: unknown argument '--nonsense'\nUsage: brevina ";
    QTest::newRow("no display at all")
        << QStringList{} << QStringList{} << 1 << "" << "brevina: no display available";
    QTest::newRow("X display without a server")
        << QStringList{} << QStringList{"DISPLAY=:79"} << 1 << ""
        << "brevina: no display available";
    QTest::newRow("window system chosen that cannot start")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb"} << 1 << ""
        << "brevina: no display available";
    QTest::newRow("unknown window system on the command line")
        << QStringList{"-platform", "nosuch"} << QStringList{} << 1 << ""
        << "brevina: no display available";
    // clang-format on
}

// The real program, with the display taken away; it must end by itself.
void TestWindowCommandLine::programAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    program.setProcessEnvironment(environmentWithout(environment));

    program.start(QStringLiteral(BREVINA_PATH), arguments);

    QVERIFY(program.waitForFinished(30000));
    const QString standardOutput = QString::fromUtf8(program.readAllStandardOutput());
    const QString standardError = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QVERIFY2(startsAs(standardOutput, out), qPrintable(standardOutput));
    QVERIFY2(startsAs(standardError, err), qPrintable(standardError));
    // A display missing is said in one line, not in Qt's page of advice.
    if (status == 1)
        QCOMPARE(standardError.count(u'\n'), 1);
}

QTEST_GUILESS_MAIN(TestWindowCommandLine)
#include "test_window_command_line.moc"
