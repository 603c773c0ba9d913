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

QTEST_GUILESS_MAIN(TestWindowProgram)
#include "test_window_program.moc"
