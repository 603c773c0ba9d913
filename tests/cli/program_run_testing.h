// SPDX-License-Identifier: MIT
// brevina-convert run for a test: in-process on streams of the test's own
// (which can fail where a test chooses), or the real executable where only
// a real system fails; and the columns and check of a table of runs.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "argument_vector_testing.h"
#include "byte_streams_testing.h"
#include "session/converter_program.h"

// A whole file's bytes, or "(missing)" when it cannot be read.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(missing)";
    return file.readAll();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Where the tests on files run: as root, who reads and writes every file,
// permissions would mean nothing. Gives why not, or nullptr.
inline const char* notAnOrdinaryUser()
{
    return ::geteuid() == 0 ? "root reads and writes every file: run this test as an ordinary user, "
                              "through tests/as_ordinary_user.sh as CTest does"
                            : nullptr;
}

// The permission bits of a file (as 0644), or -1 when it is missing.
inline int fileMode(const QString& path)
{
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return static_cast<int>(status.st_mode & 07777);
}

struct ProgramRun {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

inline ProgramRun runInProcess(const QStringList& arguments, brevina::cli::ByteSource& in)
{
    const ArgumentVector argv(arguments);
    RecordingSink out;
    RecordingSink err;
    const int status = brevina::cli::runConverter(argv.span(), in, out, err);
    return {out.all(), err.all(), status};
}

inline ProgramRun runInProcess(const QStringList& arguments, const QByteArray& input, std::size_t pieceSize = 7)
{
    PieceSource in(input, pieceSize);
    return runInProcess(arguments, in);
}

// The executable started by a shell, so that a test can give it a closed
// standard output or a directory as standard input; `redirections` follow
// the command. The program's path is the shell's $0.
inline ProgramRun runExecutable(const QStringList& arguments, const QString& redirections, const QByteArray& input)
{
    QStringList shellArguments{"-c", "\"$0\" \"$@\" " + redirections, QStringLiteral(BREVINA_CONVERT_PATH)};
    shellArguments += arguments;
    QProcess process;
    process.start("/bin/sh", shellArguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

inline void addRunColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expectedOut");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<QByteArray>("expectedErr");  // a part of standard error; empty: nothing at all
}

inline void checkRun(const ProgramRun& run)
{
    QFETCH(QByteArray, expectedOut);
    QFETCH(int, expectedStatus);
    QFETCH(QByteArray, expectedErr);
    QCOMPARE(run.out, expectedOut);
    QCOMPARE(run.status, expectedStatus);
    if (expectedErr.isEmpty())
        QCOMPARE(run.err, QByteArray());
    else
        QVERIFY2(run.err.contains(expectedErr), run.err.constData());
}
