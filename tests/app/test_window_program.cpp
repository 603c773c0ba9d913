// SPDX-License-Identifier: MIT
// What the window program itself answers before its windows open: help,
// version, usage errors and no display, with the display taken away. It
// starts the real program, so it runs only where child processes do.
#include <QProcess>
#include <QtTest>

#include "brevina_version.h"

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

class TestWindowProgram : public QObject {
    Q_OBJECT

private slots:
    void programAnswers_data();
    void programAnswers();
    void lostWritesFail_data();
    void lostWritesFail();
};

void TestWindowProgram::programAnswers_data()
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
        << QStringList{"--version"} << QStringList{} << 0 << "brevina " BREVINA_VERSION "\n" << "";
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
void TestWindowProgram::programAnswers()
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

void TestWindowProgram::lostWritesFail_data()
{
    QTest::addColumn<QString>("redirections");  // as a shell writes them
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");  // how standard error starts; none when it is lost

    const QString cannotWrite = QStringLiteral("brevina: cannot write to standard output: ");
    // clang-format off
    QTest::newRow("help to a full disk")
        << ">/dev/full" << QStringList{"--help"} << 1 << cannotWrite + "No space left on device\n";
    QTest::newRow("version to a full disk")
        << ">/dev/full" << QStringList{"--version"} << 1 << cannotWrite + "No space left on device\n";
    QTest::newRow("help to a closed standard output")
        << ">&-" << QStringList{"-h"} << 1 << cannotWrite + "Bad file descriptor\n";
    QTest::newRow("version to a closed standard output")
        << ">&-" << QStringList{"--version"} << 1 << cannotWrite + "Bad file descriptor\n";
    QTest::newRow("help and its error both lost")
        << ">/dev/full 2>/dev/full" << QStringList{"--help"} << 1 << "";
    QTest::newRow("usage error to a full standard error")
        << "2>/dev/full" << QStringList{"--nonsense"} << 2 << "";
    QTest::newRow("no display, to a full standard error")
        << "2>/dev/full" << QStringList{} << 1 << "";
    // clang-format on
}

// Help or version that did not reach standard output is a failure, said on
// standard error; a message that could not be written still leaves its
// failing status. The shell makes the redirections, as a user's would.
void TestWindowProgram::lostWritesFail()
{
    QFETCH(QString, redirections);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    QProcess program;
    program.setProcessEnvironment(environmentWithout({}));
    const QString script = QStringLiteral("exec \"$0\" \"$@\" ") + redirections;

    program.start(QStringLiteral("/bin/sh"),
                  QStringList{QStringLiteral("-c"), script, QStringLiteral(BREVINA_PATH)} + arguments);

    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString standardError = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(standardError, err);
}

QTEST_GUILESS_MAIN(TestWindowProgram)
#include "test_window_program.moc"
