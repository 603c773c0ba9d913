// SPDX-License-Identifier: MIT
// The real brevina-convert executable, on the failures only a real system
// gives: a full disk, a closed standard output, a directory or the output
// file itself as standard input, a stop while it waits for input. It starts the program, so it runs only
// where child processes do.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "program_run_testing.h"

class TestConvertExecutable : public QObject {
    Q_OBJECT

private slots:
    void executable_data()
    {
        addRunColumns();
        QTest::addColumn<QString>("redirections");
        QTest::newRow("price list") << QStringList{} << QByteArray("1\nabc\n") << QByteArray("0,03 €\n\n") << 1
                                    << QByteArray("brevina-convert: line 2, column 1: not an amount: \"abc\"\n") << "";
        QTest::newRow("disk full") << QStringList{"1", "2", "3"} << QByteArray() << QByteArray() << 3
                                   << QByteArray("cannot write standard output: No space left on device")
                                   << "> /dev/full";
        QTest::newRow("help to a full disk") << QStringList{"--help"} << QByteArray() << QByteArray() << 3
                                             << QByteArray("No space left on device") << "> /dev/full";
        QTest::newRow("closed standard output")
            << QStringList{"1"} << QByteArray() << QByteArray() << 3
            << QByteArray("cannot write standard output: Bad file descriptor") << ">&-";
        QTest::newRow("directory as standard input")
            << QStringList{} << QByteArray() << QByteArray() << 3
            << QByteArray("cannot read standard input: Is a directory") << "< /";
        QTest::newRow("usage error") << QStringList{"--bogus"} << QByteArray() << QByteArray() << 2
                                     << QByteArray("Usage: brevina-convert") << "";
    }

    void executable()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, redirections);
        checkRun(runExecutable(arguments, redirections, input));
    }

    // Standard input redirected from the file that --output names.
    void outputOntoStandardInputRefused()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString in = folder.filePath("list.txt");
        QVERIFY(writeFile(in, "1\n"));
        const ProgramRun run = runExecutable({"--output", in}, "< '" + in + "'", {});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("--output names the input file"), run.err.constData());
        QCOMPARE(readFile(in), QByteArray("1\n"));
    }

    // Stopped while it waits for input (Ctrl+C, or a kill): no hidden half
    // file stays beside the output, and the old output is as it was.
    void stoppedRunLeavesNoTemporaryFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString out = folder.filePath("out.txt");
        QVERIFY(writeFile(out, "old\n"));
        QProcess process;
        process.start(BREVINA_CONVERT_PATH, {"--output", out});
        QVERIFY(process.waitForStarted());
        process.write("1\n");
        QDir listed(folder.path());
        QTRY_COMPARE(listed.entryList(QDir::Files | QDir::Hidden).size(), 2);
        process.terminate();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(listed.entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
        QCOMPARE(readFile(out), QByteArray("old\n"));
    }
};

QTEST_GUILESS_MAIN(TestConvertExecutable)
#include "test_convert_executable.moc"
