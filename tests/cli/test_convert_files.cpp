// SPDX-License-Identifier: MIT
// brevina-convert on files and in the encodings offices keep their price
// lists in: --input and --output (the output written whole or not at all),
// Windows-1250 through --encoding, UTF-16 by its byte order mark.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "program_run_testing.h"

namespace {

// UTF-16 of a UTF-8 text, little- or big-endian, with its byte order mark.
QByteArray utf16(const QByteArray& utf8, bool bigEndian)
{
    // U+FEFF in the chosen byte order. Neither literal holds a zero byte, so the constructor from
    // a C string takes both bytes.
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    // A QString is already UTF-16, so the loop walks code units, not characters: 😀 comes as two
    // surrogates, high one first in either byte order.
    for (const QChar c : QString::fromUtf8(utf8)) {
        // € is U+20AC: high is 0x20 and low 0xAC, written 20 AC big-endian and AC 20
        // little-endian. The explicit length 1 below matters, as high is 0 for ASCII and neither
        // variable is followed by a terminator.
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

}  // namespace

// Runs the converter through runInProcess() and checks its output, messages, exit status and the
// files it leaves. Where a test X has an X_data, Qt Test calls that first and then X once for each
// row, with init() before each run of X, so no row sees files of another. The exit statuses
// expected here are 0 for success, 1 for a finished run with something to report, 2 for a refused
// command line and 3 for a failure to read, decode or write.
class TestConvertFiles : public QObject {
    Q_OBJECT

private slots:
    // Some tests expect "Permission denied", which root would not get. A failure here keeps Qt
    // Test from running any of the test functions.
    void initTestCase() { QVERIFY2(!notAnOrdinaryUser(), notAnOrdinaryUser()); }

    // A folder of its own for every test and row.
    void init()
    {
        // emplace() destroys the folder of the previous test, which deletes it with its contents,
        // before it makes the new one.
        folder_.emplace();
        QVERIFY(folder_->isValid());
    }

    // Each row gives arguments, input, expected output, exit status and expected message, in that
    // order. Literals are split after a hex escape when the next letter is itself a hex digit:
    // "\xe1da" would be read as one overlong escape. Prices are divided by 30,1260, so 29,90 gives
    // 0,9925, rounded to 0,99.
    void encodings_data()
    {
        addRunColumns();
        const QStringList column2{"--column", "2", "--header"};
        // "Čokoláda" in Windows-1250: Č is 0xC8, á is 0xE1; its euro sign is 0x80.
        QTest::newRow("Windows-1250 stays Windows-1250")
            << QStringList{"--column", "2", "--header", "--encoding", "windows-1250"}
            << QByteArray("Tovar;Cena\r\n\xc8okol\xe1"
                          "da;29,90 Sk\r\n")
            << QByteArray("Tovar;Cena;\x80\r\n\xc8okol\xe1"
                          "da;29,90 Sk;0,99 \x80\r\n")
            << 0 << QByteArray();
        // Without --column each line is one amount, and the output line holds just its result.
        // 0xA0 is the no-break space, accepted here between number and currency: 1000 / 30,1260 =
        // 33,19.
        QTest::newRow("Windows-1250 by its other name, plain lines")
            << QStringList{"--encoding=CP1250"} << QByteArray("29,90\n1 000\xa0Sk\n")
            << QByteArray("0,99 \x80\n33,19 \x80\n") << 0 << QByteArray();
        // The undecodable bytes pass to the output unchanged and the price beside them is still
        // converted, but the status is 1. The added euro sign is written in UTF-8, the encoding
        // assumed when none is named.
        QTest::newRow("Windows-1250 read as UTF-8: a message, status 1")
            << column2
            << QByteArray("Tovar;Cena\n\xc8okol\xe1"
                          "da;29,90\n")
            << QByteArray("Tovar;Cena;€\n\xc8okol\xe1"
                          "da;29,90;0,99 €\n")
            << 1 << QByteArray("brevina-convert: line 2, character 1: not UTF-8; if the file is in Windows-1250");
        QTest::newRow("byte with no character in Windows-1250")
            << QStringList{"--encoding", "windows-1250"} << QByteArray("1\n2\n\x98\n3\n")
            << QByteArray("0,03 \x80\n0,07 \x80\n") << 3
            << QByteArray("brevina-convert: line 3 of standard input is not windows-1250: \"\\x98\"; the lines from "
                          "there on were not converted\n");
        // ISO 8859-2 cannot hold €, so the header cell and the amount both fall back to the three
        // letters, which any ASCII-based encoding can.
        QTest::newRow("encoding without a euro sign writes EUR")
            << QStringList{"--column", "2", "--header", "--encoding", "iso-8859-2"}
            << QByteArray("N\xe1zov;Cena\n\xc8"
                          "aj;29,90\n")
            << QByteArray("N\xe1zov;Cena;EUR\n\xc8"
                          "aj;29,90;0,99 EUR\n")
            << 0 << QByteArray();
        // utf16() puts the mark on the expected text too, so the row also requires that the output
        // begins with the input's mark and keeps its byte order and CRLF line ends.
        QTest::newRow("UTF-16 little-endian by its mark")
            << column2 << utf16("Tovar;Cena\r\nČokoláda;29,90\r\n", false)
            << utf16("Tovar;Cena;€\r\nČokoláda;29,90;0,99 €\r\n", false) << 0 << QByteArray();
        QTest::newRow("UTF-16 big-endian by its mark, plain lines")
            << QStringList{} << utf16("29,90\r\n1\r\n", true) << utf16("0,99 €\r\n0,03 €\r\n", true) << 0
            << QByteArray();
        // The name "utf-16" leaves the byte order open; the input is big-endian, so a reader that
        // simply assumed little-endian would fail here.
        QTest::newRow("UTF-16 named, byte order by the mark")
            << QStringList{"--encoding", "utf-16"} << utf16("1\n", true) << utf16("0,03 €\n", true) << 0
            << QByteArray();
        QTest::newRow("UTF-16 named in any case, with _ for -")
            << QStringList{"--encoding", "Utf_16"} << utf16("1\n", true) << utf16("0,03 €\n", true) << 0
            << QByteArray();
        // The output stays in UTF-16 while the message is UTF-8. The amount that fails leaves an
        // empty line, so output lines still match input lines.
        QTest::newRow("UTF-16 messages in UTF-8")
            << QStringList{} << utf16("x€\n", false) << utf16("\n", false) << 1
            << QByteArray("brevina-convert: line 1, column 1: not an amount: \"x€\"\n");
        QTest::newRow("UTF-16 cut inside a character")
            << QStringList{} << utf16("1\n", false) + "5" << utf16("0,03 €\n", false) << 3
            << QByteArray("line 2 of standard input is not UTF-16LE: \"5\"");
        QTest::newRow("UTF-8 named: no mark looked for")
            << QStringList{"--encoding", "utf8"} << QByteArray("1\n") << QByteArray("0,03 €\n") << 0 << QByteArray();
        // Status 2 with no output: the name is refused before any of the input is converted.
        QTest::newRow("unknown encoding")
            << QStringList{"--encoding", "no-such-code"} << QByteArray("1\n") << QByteArray() << 2
            << QByteArray("brevina-convert: unknown encoding \"no-such-code\"");
        // With iconv, the //IGNORE suffix asks for characters that do not fit to be left out
        // silently. The name must be refused as a whole, not accepted for its "ascii" part.
        QTest::newRow("encoding that would drop characters")
            << QStringList{"--encoding", "ascii//IGNORE"} << QByteArray("1\n") << QByteArray() << 2
            << QByteArray("unknown encoding");
    }

    void encodings()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        // In pieces of 1, 2 and 3 bytes, so that characters are cut between reads.
        for (const std::size_t pieceSize : {1, 2, 3, 4096}) {
            checkRun(runInProcess(arguments, input, pieceSize));
            // A failed check inside checkRun() returns only from checkRun(), so the loop has to
            // ask. It stops at the first failing size, which the warning names, instead of
            // repeating the failure for the others.
            if (QTest::currentTestFailed()) {
                qWarning("read size %zu", pieceSize);
                return;
            }
        }
    }

    // A UTF-16 list cut by the reads at every place: inside its byte order
    // mark, a code unit, a surrogate pair and a quoted line break.
    void utf16CutAtEveryPlace_data()
    {
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("little-endian") << false;
        QTest::newRow("big-endian") << true;
    }

    void utf16CutAtEveryPlace()
    {
        QFETCH(bool, bigEndian);
        // The quoted cell holds a line break, a doubled quote and a semicolon, so the record spans
        // two lines and its ";" must not split it. The price is still column 2.
        const QByteArray input = utf16("Tovar;Cena\r\n\"😀 x\r\ny\"\";z\";29,90\r\n", bigEndian);
        const QByteArray expected = utf16("Tovar;Cena;€\r\n\"😀 x\r\ny\"\";z\";29,90;0,99 €\r\n", bigEndian);
        // The cut runs from 1 to one byte before the end, so neither piece is empty. Cut 1 splits
        // the byte order mark, odd cuts split a code unit, and one of the even cuts parts the
        // surrogates of 😀.
        for (std::size_t cut = 1; cut < static_cast<std::size_t>(input.size()); ++cut) {
            SplitSource in(input, {cut});
            const ProgramRun run = runInProcess({"--column", "2", "--header"}, in);
            // One combined check instead of three comparisons, so that any failure reports the cut
            // at which it happened.
            QVERIFY2(run.out == expected && run.status == 0 && run.err.isEmpty(),
                     qPrintable("cut at " + QByteArray::number(cut) + ": " + run.err));
        }
    }

    // The input is only read: a read-only list converts.
    void inputAndOutputFiles()
    {
        const QString in = folder_->filePath("cennik.csv");
        const QString out = folder_->filePath("cennik-eur.csv");
        QVERIFY(writeFile(in, "Tovar;Cena\r\nChlieb;29,90\r\n"));
        // An ordinary user is denied opening this file for writing, so a program that asked for
        // more than reading would fail here.
        QVERIFY(::chmod(QFile::encodeName(in).constData(), 0444) == 0);
        // The last argument is what standard input would give. It is no amount, so reading it in
        // place of the file would show in the status or the output.
        const ProgramRun run = runInProcess({"--column", "2", "--header", "-i", in, "--output", out}, "ignored");
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(readFile(out), QByteArray("Tovar;Cena;€\r\nChlieb;29,90;0,99 €\r\n"));
        // Hidden files are listed too, so a leftover temporary file with a dot name would be seen.
        // The list is sorted by name, and "-" comes before ".".
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"cennik-eur.csv", "cennik.csv"}));
    }

    // A new output gets the mode the user's umask gives a new file, so that
    // its owner (and whom the umask lets) can read it.
    void newOutputGetsTheUmasksMode_data()
    {
        QTest::addColumn<int>("mask");
        // The mode is 0666 without the bits of the mask: 0666 less 022 is 0644, less 077 is 0600,
        // less 002 is 0664.
        QTest::addColumn<int>("expectedMode");
        QTest::newRow("usual umask") << 022 << 0644;
        QTest::newRow("private umask") << 077 << 0600;
        QTest::newRow("group umask") << 002 << 0664;
    }

    void newOutputGetsTheUmasksMode()
    {
        QFETCH(int, mask);
        QFETCH(int, expectedMode);
        const QString out = folder_->filePath("new.csv");
        // The umask belongs to the whole process, and the program runs inside this one. It is put
        // back right after the run, before the comparisons, because a failing QCOMPARE returns at
        // once and would leave the mask to later tests.
        const mode_t before = ::umask(static_cast<mode_t>(mask));
        const ProgramRun run = runInProcess({"--output", out, "1"}, {});
        ::umask(before);
        QCOMPARE(run.status, 0);
        QCOMPARE(readFile(out), QByteArray("0,03 €\n"));
        QCOMPARE(fileMode(out), expectedMode);
    }

    // The file that is replaced keeps its permissions, a read-only one too
    // (its folder is writable, so it is replaced as a rename replaces it);
    // the temporary file's own (private) ones never reach the output.
    void replacedOutputKeepsItsPermissions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("shared") << 0644;
        QTest::newRow("private") << 0600;
        QTest::newRow("group") << 0640;
        QTest::newRow("read-only") << 0444;
    }

    void replacedOutputKeepsItsPermissions()
    {
        QFETCH(int, mode);
        const QString out = folder_->filePath("shared.csv");
        QVERIFY(writeFile(out, "old\n"));
        // chmod() sets the mode exactly, whereas the mode writeFile() leaves can depend on the
        // umask of whoever runs the tests.
        QVERIFY(::chmod(QFile::encodeName(out).constData(), static_cast<mode_t>(mode)) == 0);
        const ProgramRun run = runInProcess({"--output", out, "1"}, {});
        QCOMPARE(run.status, 0);
        QCOMPARE(readFile(out), QByteArray("0,03 €\n"));
        QCOMPARE(fileMode(out), mode);
    }

    // An output that is a symbolic link stays one: the file it leads to is
    // replaced, and keeps its mode.
    void outputThroughALink()
    {
        const QString target = folder_->filePath("real.csv");
        const QString link = folder_->filePath("link.csv");
        QVERIFY(writeFile(target, "old\n"));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        // The link holds the bare name "real.csv", which counts from the link's own folder and not
        // from the working directory. The program must resolve it that way to find the target.
        QVERIFY(QFile::link("real.csv", link));
        const ProgramRun run = runInProcess({"--output", link, "1"}, {});
        QCOMPARE(run.status, 0);
        // A rename onto the link's own name would have put a plain file in its place.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(target), QByteArray("0,03 €\n"));
        QCOMPARE(fileMode(target), 0640);
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"link.csv", "real.csv"}));
    }

    // A run that fails leaves the file that was there as it was, and no
    // temporary file beside it.
    void failedRunKeepsTheOldOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("expectedStatus");
        QTest::addColumn<QByteArray>("expectedErr");
        // The expected messages are fragments, looked for anywhere in the error text. Opening "/"
        // gives the program a folder, which cannot be read as a file.
        QTest::newRow("read failure") << QStringList{"--input", "/"} << QByteArray() << 3
                                      << QByteArray("cannot read \"/\": Is a directory");
        QTest::newRow("missing column") << QStringList{"--column", "3"} << QByteArray("a;1\n") << 2
                                        << QByteArray("--column 3 is beyond the first record");
        // The first line converts before 0x98 on the second stops the run, so part of the new
        // output already exists when it fails. None of it may reach the old file.
        QTest::newRow("input not in its encoding") << QStringList{"--encoding", "windows-1250"}
                                                   << QByteArray("1\n\x98\n") << 3 << QByteArray("not windows-1250");
    }

    void failedRunKeepsTheOldOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, expectedStatus);
        QFETCH(QByteArray, expectedErr);
        const QString out = folder_->filePath("out.txt");
        QVERIFY(writeFile(out, "old\n"));
        const ProgramRun run = runInProcess(arguments + QStringList{"--output", out}, input);
        QCOMPARE(run.status, expectedStatus);
        QVERIFY2(run.err.contains(expectedErr), run.err.constData());
        QCOMPARE(readFile(out), QByteArray("old\n"));
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
    }

    void outputOntoTheInputRefused()
    {
        const QString in = folder_->filePath("list.txt");
        QVERIFY(writeFile(in, "1\n"));
        // The same file under another spelling: comparing the two names as text would not notice
        // that they are one.
        const QString sameFile = folder_->path() + "/./list.txt";
        const ProgramRun run = runInProcess({"--input", in, "--output", sameFile}, {});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("--output names the input file"), run.err.constData());
        QCOMPARE(readFile(in), QByteArray("1\n"));
    }

    // Relative names are in the test's folder; "locked/" is a folder its
    // owner may read but not write, "secret.csv" a file nobody may read.
    void filesThatCannotBeOpened_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expectedErr");
        // 74 characters with the extension; the message must quote the name without shortening it.
        const QString longName = QString(70, 'a') + ".csv";
        // clang-format off
        QTest::newRow("missing input") << QStringList{"--input", "no-such-file.csv"}
            << QByteArray("brevina-convert: cannot read \"no-such-file.csv\": No such file or directory\n");
        QTest::newRow("missing input, a long name in full") << QStringList{"--input", longName}
            << "brevina-convert: cannot read \"" + longName.toUtf8() + "\": No such file or directory\n";
        QTest::newRow("unreadable input") << QStringList{"--input", "secret.csv"}
            << QByteArray("brevina-convert: cannot read \"secret.csv\": Permission denied\n");
        QTest::newRow("input a folder") << QStringList{"--input", "locked"}
            << QByteArray("brevina-convert: cannot read \"locked\": Is a directory\n");
        QTest::newRow("output in a missing folder") << QStringList{"--output", "no-such-folder/out.csv"}
            << QByteArray("brevina-convert: cannot write \"no-such-folder/out.csv\": No such file or directory\n");
        // Mode 0555 lets the folder be entered and listed, but no file can be created in it.
        QTest::newRow("output in an unwritable folder") << QStringList{"--output", "locked/out.csv"}
            << QByteArray("brevina-convert: cannot write \"locked/out.csv\": Permission denied\n");
        // clang-format on
    }

    void filesThatCannotBeOpened()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expectedErr);
        // Relative names keep the expected messages fixed, since the path of the temporary folder
        // differs from run to run.
        QVERIFY(QDir::setCurrent(folder_->path()));
        QVERIFY(writeFile("secret.csv", "1\n"));
        QVERIFY(::chmod("secret.csv", 0) == 0);
        QVERIFY(QDir().mkdir("locked"));
        QVERIFY(::chmod("locked", 0555) == 0);
        const ProgramRun run = runInProcess(arguments, "1\n");
        // Both undo steps come before the comparisons, which may leave the function early. Without
        // write permission on "locked", a file left in it could not be deleted with the test's
        // folder. "secret.csv" needs no such step: deleting a file depends on its folder's mode,
        // not its own.
        QVERIFY(::chmod("locked", 0755) == 0);
        // The working directory is shared by the whole process, and the next init() deletes this
        // folder.
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        QCOMPARE(run.status, 3);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, expectedErr);
    }

    // Renaming the finished file onto a folder fails: the message names the
    // output, and the temporary file is gone.
    void outputThatCannotTakeItsName()
    {
        const QString out = folder_->filePath("taken");
        QVERIFY(QDir(folder_->path()).mkdir("taken"));
        // "taken" is now a folder with something in it, and rename() cannot put a plain file in a
        // folder's place.
        QVERIFY(writeFile(folder_->filePath("taken/x"), "x"));
        const ProgramRun run = runInProcess({"--output", out, "1"}, {});
        QCOMPARE(run.status, 3);
        // Only the start is compared; the system's own reason follows the colon.
        QVERIFY2(run.err.startsWith("brevina-convert: cannot write \"" + out.toUtf8() + "\": "), run.err.constData());
        // QDir::Files leaves folders out, so "taken" is not listed and the list is empty unless a
        // temporary file remains.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

private:
    // Empty until the first init(). A QTemporaryDir cannot be copied, so the optional is what lets
    // each test replace it in place.
    std::optional<QTemporaryDir> folder_;
};

// The moc file is included below because the Q_OBJECT class is defined in this source file, and
// the generated code needs that definition before it.
QTEST_GUILESS_MAIN(TestConvertFiles)
#include "test_convert_files.moc"
