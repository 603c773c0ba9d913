// SPDX-License-Identifier: MIT
// brevina-convert as a whole: the program run in-process on streams of the
// test's own (which can fail where a test chooses), and the real executable
// on the failures only a real system gives.
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <string>

#include "argument_vector_testing.h"
#include "byte_streams_testing.h"
#include "converter_program.h"

namespace {

struct ProgramRun {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

ProgramRun runInProcess(const QStringList& arguments, const QByteArray& input, std::size_t pieceSize = 7)
{
    const ArgumentVector argv(arguments);
    PieceSource in(input, pieceSize);
    RecordingSink out;
    RecordingSink err;
    const int status = brevina::cli::runConverter(argv.span(), in, out, err);
    return {out.all(), err.all(), status};
}

// The executable started by a shell, so that a test can give it a closed
// standard output or a directory as standard input; `redirections` follow
// the command. The program's path is the shell's $0.
ProgramRun runExecutable(const QStringList& arguments, const QString& redirections, const QByteArray& input)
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

void addRunColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expectedOut");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<QByteArray>("expectedErr");  // a part of standard error; empty: nothing at all
}

void checkRun(const ProgramRun& run)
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

}  // namespace

class TestConvertProgram : public QObject {
    Q_OBJECT

private slots:
    void lines_data()
    {
        addRunColumns();
        QTest::newRow("price list from standard input")
            << QStringList{} << QByteArray("1\n30,126\n0,15063\nabc\n") << QByteArray("0,03 €\n1,00 €\n0,01 €\n\n") << 1
            << QByteArray("brevina-convert: line 4, column 1: not an amount: \"abc\"\n");
        QTest::newRow("euros") << QStringList{"--from", "eur"} << QByteArray("1\n0,25 €\n-1 EUR\n")
                               << QByteArray("30,13 Sk\n7,53 Sk\n-30,13 Sk\n") << 0 << QByteArray();
        QTest::newRow("euros at 4 decimals")
            << QStringList{"--from=eur", "--decimals", "4"} << QByteArray("3,3193\n0,125\n")
            << QByteArray("99,9972 Sk\n3,7658 Sk\n") << 0 << QByteArray();
        QTest::newRow("spreadsheet export: groups, no-break spaces, byte order mark")
            << QStringList{}
            << QByteArray("\xef\xbb\xbf"
                          "1\xc2\xa0"
                          "000,50\n2\xe2\x80\xaf"
                          "000\xc2\xa0Sk\n")
            << QByteArray("33,21 €\n66,39 €\n") << 0 << QByteArray();
        QTest::newRow("byte order mark only at the start")
            << QStringList{}
            << QByteArray("1\n\xef\xbb\xbf"
                          "1\n")
            << QByteArray("0,03 €\n\n") << 1 << QByteArray("line 2, column 1: not an amount: \"\\xef\\xbb\\xbf1\"");
        QTest::newRow("CRLF line endings")
            << QStringList{} << QByteArray("1\r\n30,126\r\n") << QByteArray("0,03 €\n1,00 €\n") << 0 << QByteArray();
        QTest::newRow("last line without line end")
            << QStringList{} << QByteArray("1\n100") << QByteArray("0,03 €\n3,32 €\n") << 0 << QByteArray();
        QTest::newRow("empty line stays empty, no error")
            << QStringList{} << QByteArray("1\n\n2\n") << QByteArray("0,03 €\n\n0,07 €\n") << 0 << QByteArray();
        QTest::newRow("exponent is not an amount") << QStringList{} << QByteArray("1e3\n") << QByteArray("\n") << 1
                                                   << QByteArray("line 1, column 2: not an amount: \"1e3\"");
        QTest::newRow("terminal escape in a line is escaped")
            << QStringList{} << QByteArray("\x1b[2J\n") << QByteArray("\n") << 1
            << QByteArray("not an amount: \"\\x1b[2J\"\n");
        QTest::newRow("arguments instead of standard input")
            << QStringList{"1", "x", "1.5"} << QByteArray("99\n") << QByteArray("0,03 €\n\n0,05 €\n") << 1
            << QByteArray("brevina-convert: argument 2, column 1: not an amount: \"x\"\n");
        QTest::newRow("empty argument rejected") << QStringList{""} << QByteArray() << QByteArray("\n") << 1
                                                 << QByteArray("argument 1, column 1: not an amount: \"\"");
        QTest::newRow("after -- an option is an amount")
            << QStringList{"--", "-h"} << QByteArray() << QByteArray("\n") << 1 << QByteArray("argument 1, column 2");
        QTest::newRow("beyond the range, long amount cut")
            << QStringList{"1", QString(5000, '7')} << QByteArray() << QByteArray("0,03 €\n\n") << 1
            << "argument 2: beyond the number range: \"" + QByteArray(60, '7') + "\xe2\x80\xa6\"\n";
        QTest::newRow("version") << QStringList{"--version"} << QByteArray() << QByteArray("brevina-convert 1.0.0.0\n")
                                 << 0 << QByteArray();
        QTest::newRow("usage error") << QStringList{"--decimals", "5"} << QByteArray("1\n") << QByteArray() << 2
                                     << QByteArray("--decimals takes 2, 3 or 4");
        QTest::newRow("unknown short option")
            << QStringList{"-x", "1"} << QByteArray() << QByteArray() << 2 << QByteArray("unknown option \"-x\"");
    }

    void lines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        checkRun(runInProcess(arguments, input));
    }

    void delimitedText_data()
    {
        addRunColumns();
        const QStringList column2{"--column", "2"};
        QTest::newRow("new column after the amount") << column2 << QByteArray("Chlieb;29,90 Sk;ks\n")
                                                     << QByteArray("Chlieb;29,90 Sk;0,99 €;ks\n") << 0 << QByteArray();
        QTest::newRow("last column, CRLF kept")
            << column2 << QByteArray("Chlieb;29,90\r\nMaslo;45\r\n")
            << QByteArray("Chlieb;29,90;0,99 €\r\nMaslo;45;1,49 €\r\n") << 0 << QByteArray();
        QTest::newRow("quoted fields with delimiters and doubled quotes")
            << column2 << QByteArray("\"Syr \"\"Niva\"\"; 100 g\";\"1 000,50\"\n")
            << QByteArray("\"Syr \"\"Niva\"\"; 100 g\";\"1 000,50\";33,21 €\n") << 0 << QByteArray();
        QTest::newRow("line break inside quotes") << column2 << QByteArray("\"Víno\nbiele\";120\n")
                                                  << QByteArray("\"Víno\nbiele\";120;3,98 €\n") << 0 << QByteArray();
        QTest::newRow("comma as delimiter quotes the new field")
            << QStringList{"--column=2", "--delimiter=,"} << QByteArray("Chlieb,\"29,90\"\n")
            << QByteArray("Chlieb,\"29,90\",\"0,99 €\"\n") << 0 << QByteArray();
        QTest::newRow("header gets a title, byte order mark kept")
            << QStringList{"--column", "2", "--header"} << QByteArray("\xef\xbb\xbfNázov;Cena\nChlieb;29,90\n")
            << QByteArray("\xef\xbb\xbfNázov;Cena;€\nChlieb;29,90;0,99 €\n") << 0 << QByteArray();
        QTest::newRow("byte order mark alone kept")
            << column2 << QByteArray("\xef\xbb\xbf") << QByteArray("\xef\xbb\xbf") << 0 << QByteArray();
        QTest::newRow("euros to crowns") << QStringList{"--column", "1", "--from", "eur"} << QByteArray("0,99 €;x\n")
                                         << QByteArray("0,99 €;29,82 Sk;x\n") << 0 << QByteArray();
        QTest::newRow("not an amount keeps its text and gets an empty column")
            << column2 << QByteArray("Chlieb;29,90\nSyr;x1\nMaslo;45")
            << QByteArray("Chlieb;29,90;0,99 €\nSyr;x1;\nMaslo;45;1,49 €") << 1
            << QByteArray("brevina-convert: line 2, column 5: not an amount: \"x1\"\n");
        QTest::newRow("lines counted across quoted line breaks")
            << column2 << QByteArray("a;\"1\n2\"\nb;z\n") << QByteArray("a;\"1\n2\";\nb;z;\n") << 1
            << QByteArray("line 1, column 5: not an amount: \"1\\x0a2\"\nbrevina-convert: line 3, column 3: not an "
                          "amount: \"z\"\n");
        QTest::newRow("missing column") << QStringList{"--column", "3"} << QByteArray("Chlieb;29,90\n")
                                        << QByteArray("Chlieb;29,90\n") << 1
                                        << QByteArray("line 1: no column 3: \"Chlieb;29,90\"");
        QTest::newRow("empty line kept") << column2 << QByteArray("a;1\n\nb;2\n")
                                         << QByteArray("a;1;0,03 €\n\nb;2;0,07 €\n") << 0 << QByteArray();
        QTest::newRow("quote inside an unquoted field is a byte")
            << QStringList{"--column", "2"} << QByteArray("TV 12\";100\nx;1\n")
            << QByteArray("TV 12\";100;3,32 €\nx;1;0,03 €\n") << 0 << QByteArray();
    }

    void delimitedText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        checkRun(runInProcess(arguments, input));
    }

    // The same input read one byte at a time and in one piece: records and
    // the byte order mark do not depend on how the reads cut the input.
    void readsOfAnySize_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("lines") << QStringList{}
                               << QByteArray("\xef\xbb\xbf"
                                             "1 000\r\n\nx\n5");
        QTest::newRow("delimited") << QStringList{"--column", "2"}
                                   << QByteArray("\xef\xbb\xbf"
                                                 "\"a\n;\";\"1\"\"\"\r\nb;2\n");
    }

    void readsOfAnySize()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        const ProgramRun bytewise = runInProcess(arguments, input, 1);
        const ProgramRun whole = runInProcess(arguments, input, static_cast<std::size_t>(input.size()));
        QCOMPARE(bytewise.out, whole.out);
        QCOMPARE(bytewise.err, whole.err);
        QCOMPARE(bytewise.status, whole.status);
    }

    // Lines converted before the failure come out; the cut last line does not.
    void readFailingMidStream()
    {
        const ArgumentVector argv(QStringList{});
        PieceSource in("1\n2\n3", 2, EIO);
        RecordingSink out;
        RecordingSink err;
        const int status = brevina::cli::runConverter(argv.span(), in, out, err);
        QCOMPARE(status, brevina::cli::exitReadOrWriteFailed);
        QCOMPARE(out.all(), QByteArray("0,03 €\n0,07 €\n"));
        QCOMPARE(err.all(), QByteArray("brevina-convert: cannot read standard input: Input/output error\n"));
    }

    void writeFailing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("amounts") << QStringList{"1", "2"};
        QTest::newRow("help") << QStringList{"--help"};
        QTest::newRow("version") << QStringList{"--version"};
    }

    void writeFailing()
    {
        QFETCH(QStringList, arguments);
        const ArgumentVector argv(arguments);
        PieceSource in("");
        RecordingSink out(1, ENOSPC);
        RecordingSink err;
        const int status = brevina::cli::runConverter(argv.span(), in, out, err);
        QCOMPARE(status, brevina::cli::exitReadOrWriteFailed);
        QCOMPARE(err.all(), QByteArray("brevina-convert: cannot write standard output: No space left on device\n"));
    }

    // Many writers appending to one log: a message is never split between
    // two writes, and no write is longer than a pipe takes at once.
    void everyMessageInOneWrite()
    {
        QByteArray input;
        for (int i = 0; i < 2000; ++i)
            input += QByteArray(i % 70, 'x') + "\n";
        const ArgumentVector argv(QStringList{});
        PieceSource in(input, 4096);
        RecordingSink out;
        RecordingSink err;
        QCOMPARE(brevina::cli::runConverter(argv.span(), in, out, err), brevina::cli::exitSomeNotConverted);
        QVERIFY(err.writes.size() > 1);
        for (const std::string& write : err.writes) {
            QVERIFY(write.starts_with("brevina-convert: line "));
            QVERIFY(write.ends_with('\n'));
            QVERIFY(write.size() <= 4096);
        }
    }

    void helpListsEveryOption()
    {
        const ProgramRun run = runInProcess({"-h"}, {});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        for (const char* option : {"--from", "--decimals", "--column", "--delimiter", "--header", "-h, --help",
                                   "--version", "  --  ", "default: ';'", "3 if reading"})
            QVERIFY2(run.out.contains(option), option);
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
};

QTEST_GUILESS_MAIN(TestConvertProgram)
#include "test_convert_program.moc"
