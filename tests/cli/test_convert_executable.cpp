// SPDX-License-Identifier: MIT
// The real brevina-convert executable, on the failures only a real system
// gives: a full disk, a closed standard output or standard error, a device
// as --output, a directory or the output file itself as standard input, a
// signal while it waits for input. It starts the program, so it runs only
// where child processes do; it runs as an ordinary user
// (tests/as_ordinary_user.sh), so that the files' permissions count.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <sys/stat.h>

#include "program_run_testing.h"

namespace {

// The files of `folder`, hidden ones too.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// The one file of `folder` other than `name`, or an empty string.
QString otherFileIn(const QString& folder, const QString& name)
{
    QStringList files = filesIn(folder);
    files.removeAll(name);
    return files.size() == 1 ? files.front() : QString();
}

}  // namespace

class TestConvertExecutable : public QObject {
    Q_OBJECT

private slots:
    // The usual umask, also for a run by hand: a new output's mode is 0644.
    void initTestCase()
    {
        QVERIFY2(!notAnOrdinaryUser(), notAnOrdinaryUser());
        ::umask(022);
    }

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
        QTest::newRow("a device as --output: written, not replaced")
            << QStringList{"--output", "/dev/full", "1"} << QByteArray() << QByteArray() << 3
            << QByteArray("brevina-convert: cannot write \"/dev/full\": No space left on device\n") << "";
        QTest::newRow("standard output as --output") << QStringList{"--output", "/dev/stdout", "1"} << QByteArray()
                                                     << QByteArray("0,03 €\n") << 0 << QByteArray() << "";
        QTest::newRow("standard error full: a message lost")
            << QStringList{"abc"} << QByteArray() << QByteArray("\n") << 3 << QByteArray() << "2> /dev/full";
        QTest::newRow("standard error full, nothing to say")
            << QStringList{"1"} << QByteArray() << QByteArray("0,03 €\n") << 0 << QByteArray() << "2> /dev/full";
        QTest::newRow("closed standard error: a message lost")
            << QStringList{"--input", "no-such-file"} << QByteArray() << QByteArray() << 3 << QByteArray() << "2>&-";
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

    // --output /dev/stdout while standard output goes to a file: the file
    // gets the output (the link /dev/stdout stays as it is).
    void standardOutputAsOutputIntoAFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString out = folder.filePath("out.txt");
        const ProgramRun run = runExecutable({"--output", "/dev/stdout", "1"}, "> '" + out + "'", {});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(readFile(out), QByteArray("0,03 €\n"));
        QCOMPARE(filesIn(folder.path()), QStringList{"out.txt"});
    }

    // A full disk while the output file is written, and a disk that fails
    // when it is synced or closed: one message naming the error, status 3,
    // the old output as it was and no temporary file left.
    void outputFileCallFailing_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("write") << "write" << QByteArray("No space left on device");
        QTest::newRow("fsync") << "fsync" << QByteArray("Input/output error");
        QTest::newRow("close") << "close" << QByteArray("Input/output error");
    }

    void outputFileCallFailing()
    {
        QFETCH(QString, call);
        QFETCH(QByteArray, error);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString out = folder.filePath("out.txt");
        QVERIFY(writeFile(out, "old\n"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", BREVINA_FAILING_CALLS_PATH);
        environment.insert("BREVINA_FAIL_CALL", call);
        environment.insert("BREVINA_FAIL_PATH", "/.out.txt.");
        // The sanitizers' build wants its run-time first among the libraries.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(BREVINA_CONVERT_PATH, {"--output", out, "1", "2"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.readAllStandardError(),
                 "brevina-convert: cannot write \"" + out.toUtf8() + "\": " + error + "\n");
        QCOMPARE(process.exitCode(), 3);
        QCOMPARE(readFile(out), QByteArray("old\n"));
        QCOMPARE(filesIn(folder.path()), QStringList{"out.txt"});
    }

    // Started with standard error or standard input closed: no file takes
    // its place (the messages would go into the output, the input would be
    // the output); it fails as a closed one does.
    void closedStandardStreamWithOutput_data()
    {
        QTest::addColumn<QString>("redirections");
        QTest::addColumn<QByteArray>("expectedOutput");
        QTest::addColumn<QByteArray>("expectedErr");
        QTest::newRow("standard error") << "2>&-" << QByteArray("\n0,03 €\n") << QByteArray();
        QTest::newRow("standard input") << "<&-" << QByteArray("(missing)")
                                        << QByteArray(
                                               "brevina-convert: cannot read standard input: Bad file descriptor\n");
    }

    void closedStandardStreamWithOutput()
    {
        QFETCH(QString, redirections);
        QFETCH(QByteArray, expectedOutput);
        QFETCH(QByteArray, expectedErr);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString out = folder.filePath("out.txt");
        const ProgramRun run = runExecutable({"--output", out}, redirections, "abc\n1\n");
        QCOMPARE(run.err, expectedErr);
        QCOMPARE(run.status, 3);
        QCOMPARE(readFile(out), expectedOutput);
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

    // Stopped while it waits for input (Ctrl+C, a hang-up, a kill, a broken
    // pipe): the temporary file is hidden beside the output with the
    // output's mode while it exists, and gone after; the old output is as
    // it was.
    void stoppedRunLeavesNoTemporaryFile_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("oldMode");  // -1: no output file before
        QTest::newRow("Ctrl+C") << int(SIGINT) << 0640;
        QTest::newRow("hang-up") << int(SIGHUP) << 0600;
        QTest::newRow("kill") << int(SIGTERM) << 0664;
        // As when the reader of its messages has gone (2>&1 | head -n 1).
        QTest::newRow("broken pipe") << int(SIGPIPE) << 0644;
        QTest::newRow("Ctrl+C, new output") << int(SIGINT) << -1;
    }

    void stoppedRunLeavesNoTemporaryFile()
    {
        QFETCH(int, signalNumber);
        QFETCH(int, oldMode);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString out = folder.filePath("out.txt");
        if (oldMode >= 0) {
            QVERIFY(writeFile(out, "old\n"));
            QVERIFY(::chmod(QFile::encodeName(out).constData(), static_cast<mode_t>(oldMode)) == 0);
        }
        QProcess process;
        process.start(BREVINA_CONVERT_PATH, {"--output", out});
        QVERIFY(process.waitForStarted());
        process.write("1\n");
        // The first line written out means the program waits for the next.
        QTRY_COMPARE(readFile(folder.filePath(otherFileIn(folder.path(), "out.txt"))), QByteArray("0,03 €\n"));
        const QString temporary = otherFileIn(folder.path(), "out.txt");
        QVERIFY2(QRegularExpression("^\\.out\\.txt\\.[A-Za-z0-9]{6}$").match(temporary).hasMatch(),
                 qPrintable(temporary));
        QCOMPARE(fileMode(folder.filePath(temporary)), oldMode >= 0 ? oldMode : 0644);
        QVERIFY(::kill(static_cast<pid_t>(process.processId()), signalNumber) == 0);
        QVERIFY(process.waitForFinished(30000));
        // Stopped by the signal itself, as the shell that started it expects.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(filesIn(folder.path()), oldMode >= 0 ? QStringList{"out.txt"} : QStringList{});
        if (oldMode >= 0)
            QCOMPARE(readFile(out), QByteArray("old\n"));
    }

    // Under nohup (a hang-up ignored), a hang-up does not stop the run.
    void ignoredHangUpStaysIgnored()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString out = folder.filePath("out.txt");
        QProcess process;
        process.start("/bin/sh", {"-c", "trap '' HUP; exec \"$0\" \"$@\"", BREVINA_CONVERT_PATH, "--output", out});
        QVERIFY(process.waitForStarted());
        process.write("1\n");
        QTRY_COMPARE(readFile(folder.filePath(otherFileIn(folder.path(), "out.txt"))), QByteArray("0,03 €\n"));
        QVERIFY(::kill(static_cast<pid_t>(process.processId()), SIGHUP) == 0);
        process.write("2\n");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(readFile(out), QByteArray("0,03 €\n0,07 €\n"));
        QCOMPARE(filesIn(folder.path()), QStringList{"out.txt"});
    }
};

QTEST_GUILESS_MAIN(TestConvertExecutable)
#include "test_convert_executable.moc"
