// SPDX-License-Identifier: MIT
// brevina-convert as a whole: the program run in-process on streams of the
// test's own (which can fail where a test chooses), and the real executable
// on the failures only a real system gives.
#include <QtTest>

#include <cerrno>
#include <string>
#include <vector>

#include "argument_vector_testing.h"
#include "brevina_version.h"
#include "byte_streams_testing.h"
#include "program_run_testing.h"
#include "session/converter_program.h"

namespace {

// Every write holds whole messages only, and no more than a pipe takes at once.
void checkWholeMessages(const std::vector<std::string>& writes)
{
    // A failed QVERIFY2 returns from this helper alone: the calling test is marked as failed but
    // carries on with its next statement.
    for (const std::string& write : writes) {
        // 4096 bytes is PIPE_BUF on Linux, the longest write to a pipe that the kernel does not
        // interleave with those of other processes.
        QVERIFY2(write.size() <= 4096, write.c_str());
        // Must come before the loop below. Without a line end at the end, find gives npos there,
        // npos + 1 wraps to 0 and the loop starts over for ever. An empty write fails here too.
        QVERIFY2(write.ends_with('\n'), write.c_str());
        // Steps from line start to line start; after the last line end, at equals the size and the
        // loop stops. 17 is the length of the program's name with its colon and blank, so a
        // message cut in two shows up as a line without it.
        for (std::size_t at = 0; at < write.size(); at = write.find('\n', at) + 1)
            QVERIFY2(write.compare(at, 17, "brevina-convert: ") == 0, write.c_str());
    }
}

}  // namespace

// Qt Test runs the private slots, and a slot whose name ends in _data supplies the rows of the
// slot it is named after. The table tests hand arguments and input to runInProcess; the others
// build a PieceSource and RecordingSinks themselves, to choose the read size, make a read or write
// fail, or look at single writes.
class TestConvertProgram : public QObject {
    Q_OBJECT

private slots:
    // Each row gives arguments, input, expected output, exit status and expected messages, in that
    // order. Several rows give just a part of the messages, so what they leave out is not checked
    // by them.
    void lines_data()
    {
        // The columns have to exist before the first newRow, and the values streamed into a row
        // must follow their order and types.
        addRunColumns();
        // 0,15063 / 30,126 is exactly 0,005, a half, which rounds away from zero to 0,01. The line
        // that fails leaves an empty line in the output, so output line n still belongs to input
        // line n.
        QTest::newRow("price list from standard input")
            << QStringList{} << QByteArray("1\n30,126\n0,15063\nabc\n") << QByteArray("0,03 €\n1,00 €\n0,01 €\n\n") << 1
            << QByteArray("brevina-convert: line 4, column 1: not an amount: \"abc\"\n");
        QTest::newRow("euros") << QStringList{"--from", "eur"} << QByteArray("1\n0,25 €\n-1 EUR\n")
                               << QByteArray("30,13 Sk\n7,53 Sk\n-30,13 Sk\n") << 0 << QByteArray();
        // 3,3193 x 30,126 = 99,9972318, cut to 99,9972; 0,125 x 30,126 = 3,76575, a half at 4
        // decimals, goes up to 3,7658.
        QTest::newRow("euros at 4 decimals")
            << QStringList{"--from=eur", "--decimals", "4"} << QByteArray("3,3193\n0,125\n")
            << QByteArray("99,9972 Sk\n3,7658 Sk\n") << 0 << QByteArray();
        // The literals are split because a hexadecimal escape takes in all hexadecimal digits that
        // follow: unsplit, the 1 would become part of \xbf. As plain lines the output drops the
        // byte order mark; delimited text keeps it.
        QTest::newRow("spreadsheet export: groups, no-break spaces, byte order mark")
            << QStringList{}
            << QByteArray("\xef\xbb\xbf"
                          "1\xc2\xa0"
                          "000,50\n2\xe2\x80\xaf"
                          "000\xc2\xa0Sk\n")
            << QByteArray("33,21 €\n66,39 €\n") << 0 << QByteArray();
        // On a later line the mark is ordinary text: it makes the amount unreadable, and the
        // message shows its three bytes as escapes.
        QTest::newRow("byte order mark only at the start")
            << QStringList{}
            << QByteArray("1\n\xef\xbb\xbf"
                          "1\n")
            << QByteArray("0,03 €\n\n") << 1 << QByteArray("line 2, column 1: not an amount: \"\\xef\\xbb\\xbf1\"");
        QTest::newRow("CRLF line ends kept") << QStringList{} << QByteArray("1\r\n30,126\r\n")
                                             << QByteArray("0,03 €\r\n1,00 €\r\n") << 0 << QByteArray();
        QTest::newRow("lone CR line ends kept")
            << QStringList{} << QByteArray("1\r30,126\r") << QByteArray("0,03 €\r1,00 €\r") << 0 << QByteArray();
        QTest::newRow("each line keeps its own end")
            << QStringList{} << QByteArray("1\r\n2\r3\n\r\n") << QByteArray("0,03 €\r\n0,07 €\r0,10 €\n\r\n") << 0
            << QByteArray();
        // The output ends as the input does: 100 / 30,126 gives 3,32 € with no line end added.
        QTest::newRow("last line without line end")
            << QStringList{} << QByteArray("1\n100") << QByteArray("0,03 €\n3,32 €") << 0 << QByteArray();
        // The blanks themselves are not copied; the output line is empty.
        QTest::newRow("line of blanks stays empty, no error")
            << QStringList{} << QByteArray("1\n \t\n") << QByteArray("0,03 €\n\n") << 0 << QByteArray();
        // The length 3 is needed: without it QByteArray would stop at the NUL and hold just the 5.
        // Column 2 is the place of the NUL, the first character that cannot belong to the amount.
        QTest::newRow("NUL byte escaped in the message")
            << QStringList{} << QByteArray("5\0\n", 3) << QByteArray("\n") << 1
            << QByteArray("brevina-convert: line 1, column 2: not an amount: \"5\\x00\"\n");
        // 1.000 may be one crown (0,03 €) or a thousand (33,19 €). The whole amount is in doubt,
        // not one character, so the message names no column.
        QTest::newRow("ambiguous point refused")
            << QStringList{} << QByteArray("1.000\n29,90\n") << QByteArray("\n0,99 €\n") << 1
            << QByteArray("brevina-convert: line 1: ambiguous amount: \"1.000\"; give --decimal-mark , if its \".\" "
                          "groups thousands, or --decimal-mark . if it is decimal\n");
        QTest::newRow("decimal comma: the point groups")
            << QStringList{"--decimal-mark", ","} << QByteArray("1.000\n29.990 Sk\n1.234,50\n")
            << QByteArray("33,19 €\n995,49 €\n40,98 €\n") << 0 << QByteArray();
        // The same 1.000 is now one crown. In 0,99 the comma must group thousands, but two digits
        // follow it instead of three, so the error is at column 5, just past the text's four
        // characters.
        QTest::newRow("decimal point: the comma groups")
            << QStringList{"--decimal-mark=."} << QByteArray("1.000\n1,234.50\n0,99\n")
            << QByteArray("0,03 €\n40,98 €\n\n") << 1 << QByteArray("line 3, column 5: not an amount: \"0,99\"");
        QTest::newRow("no unit") << QStringList{"--no-unit"} << QByteArray("29,90\n") << QByteArray("0,99\n") << 0
                                 << QByteArray();
        QTest::newRow("no unit, to crowns") << QStringList{"--no-unit", "--from", "EUR"} << QByteArray("1\n")
                                            << QByteArray("30,13\n") << 0 << QByteArray();
        // Expects the closing count alone; the messages for x and y come before it and are not
        // compared here.
        QTest::newRow("count of lines not converted")
            << QStringList{} << QByteArray("x\n1\ny\n") << QByteArray("\n0,03 €\n\n") << 1
            << QByteArray("brevina-convert: 2 of 3 lines were not converted\n");
        QTest::newRow("one line not converted") << QStringList{} << QByteArray("x\n1\n") << QByteArray("\n0,03 €\n")
                                                << 1 << QByteArray("brevina-convert: 1 of 2 lines was not converted\n");
        // The second and third lines are both bad, \x80 being a continuation byte with no start
        // and \xc8 a start with no continuation. Both leave an empty line, but the advice is given
        // once, for the first.
        QTest::newRow("bytes that are not UTF-8: one message")
            << QStringList{} << QByteArray("1\n\x80\n\xc8\n") << QByteArray("0,03 €\n\n\n") << 1
            << QByteArray(
                   "brevina-convert: line 2, column 1: not UTF-8; if the file is in Windows-1250, as spreadsheets "
                   "on Windows write it, give --encoding windows-1250\n");
        QTest::newRow("empty line stays empty, no error")
            << QStringList{} << QByteArray("1\n\n2\n") << QByteArray("0,03 €\n\n0,07 €\n") << 0 << QByteArray();
        QTest::newRow("exponent is not an amount") << QStringList{} << QByteArray("1e3\n") << QByteArray("\n") << 1
                                                   << QByteArray("line 1, column 2: not an amount: \"1e3\"");
        // Written raw, the escape byte would make a terminal act on the quoted text, here by
        // clearing the screen.
        QTest::newRow("terminal escape in a line is escaped")
            << QStringList{} << QByteArray("\x1b[2J\n") << QByteArray("\n") << 1
            << QByteArray("not an amount: \"\\x1b[2J\"\n");
        // The 99 on standard input must not appear in the output. 1.5 is accepted without
        // --decimal-mark, unlike 1.000, since a single digit after the point cannot be a group of
        // thousands.
        QTest::newRow("arguments instead of standard input")
            << QStringList{"1", "x", "1.5"} << QByteArray("99\n") << QByteArray("0,03 €\n\n0,05 €\n") << 1
            << QByteArray("brevina-convert: argument 2, column 1: not an amount: \"x\"\n");
        // Unlike an empty line of input, which passes quietly, an empty argument counts as an
        // amount that failed.
        QTest::newRow("empty argument rejected") << QStringList{""} << QByteArray() << QByteArray("\n") << 1
                                                 << QByteArray("argument 1, column 1: not an amount: \"\"");
        // The minus is taken as a sign, so the error is at column 2, the h.
        QTest::newRow("after -- an option is an amount")
            << QStringList{"--", "-h"} << QByteArray() << QByteArray("\n") << 1 << QByteArray("argument 1, column 2");
        // The message quotes the first 60 digits followed by an ellipsis, so 5000 digits do not
        // flood the terminal.
        QTest::newRow("beyond the range, long amount cut")
            << QStringList{"1", QString(5000, '7')} << QByteArray() << QByteArray("0,03 €\n\n") << 1
            << "argument 2: beyond the number range: \"" + QByteArray(60, '7') + "\xe2\x80\xa6\"\n";
        QTest::newRow("version") << QStringList{"--version"} << QByteArray()
                                 << QByteArray("brevina-convert " BREVINA_VERSION "\n") << 0 << QByteArray();
        // Status 2 comes with empty output: the arguments are checked before anything is
        // converted, so the valid 1 on the input yields nothing.
        QTest::newRow("usage error") << QStringList{"--decimals", "5"} << QByteArray("1\n") << QByteArray() << 2
                                     << QByteArray("--decimals takes 2, 3 or 4");
        QTest::newRow("unknown short option")
            << QStringList{"-x", "1"} << QByteArray() << QByteArray() << 2 << QByteArray("unknown option \"-x\"");
        // A letter after the minus makes it an option; a digit there makes a negative amount.
        QTest::newRow("capital letter after - is an option, not an amount")
            << QStringList{"-V"} << QByteArray() << QByteArray() << 2
            << QByteArray("brevina-convert: unknown option \"-V\"\nUsage: ");
        // The path is that of the built executable, a file sure to exist. It differs between
        // machines, so the expected text starts after it, at its closing quote.
        QTest::newRow("argument naming a file gets a hint")
            << QStringList{BREVINA_CONVERT_PATH} << QByteArray() << QByteArray("\n") << 1
            << QByteArray("\" is a file; to convert the file, use --input FILE\nbrevina-convert: 1 of 1 arguments was "
                          "not converted\n");
    }

    void lines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        checkRun(runInProcess(arguments, input));
    }

    // Rows as in lines_data, but with --column: records are copied with their own quotes and line
    // ends, and the converted amount goes into a new field right after the chosen one. Columns
    // count from 1.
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
        // With a comma as delimiter, the decimal comma in 0,99 € would split the new field in two,
        // so it is written in quotes.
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
        // The failed row still gets its new field, left empty, so that its later fields stay under
        // the right columns. The last record has no line end and gets none.
        QTest::newRow("not an amount keeps its text and gets an empty column")
            << column2 << QByteArray("Chlieb;29,90\nSyr;x1\nMaslo;45")
            << QByteArray("Chlieb;29,90;0,99 €\nSyr;x1;\nMaslo;45;1,49 €") << 1
            << QByteArray("brevina-convert: row 2, column 2: not an amount: \"x1\"\n");
        QTest::newRow("lines counted across quoted line breaks")
            << column2 << QByteArray("a;\"1\n2\"\nb;z\n") << QByteArray("a;\"1\n2\";\nb;z;\n") << 1
            << QByteArray("row 1, column 2: not an amount: \"1\\x0a2\"\nbrevina-convert: row 2 (line 3), column 2: "
                          "not an amount: \"z\"\n");
        // The first record decides whether --column fits the input. If not, the run ends as a
        // usage error before any output, even though the second record has a third field.
        QTest::newRow("first record without the column: nothing written")
            << QStringList{"--column", "3"} << QByteArray("Chlieb;29,90\nMaslo;45;x\n") << QByteArray() << 2
            << QByteArray("brevina-convert: --column 3 is beyond the first record, which has 2 fields; check --column "
                          "and --delimiter\n");
        QTest::newRow("header without the column: nothing written")
            << QStringList{"--column", "2", "--header"} << QByteArray("\xef\xbb\xbfN\xc3\xa1zov\r\nChlieb;29,90\r\n")
            << QByteArray() << 2 << QByteArray("the first record, which has 1 field;");
        // After a good first record, a short one is an error of that row: it is copied unchanged,
        // with no field added, and the run goes on with status 1.
        QTest::newRow("later record without the column")
            << column2 << QByteArray("a;1\nb\n") << QByteArray("a;1;0,03 €\nb\n") << 1
            << QByteArray("brevina-convert: row 2, column 2: no such cell: \"b\"\nbrevina-convert: 1 of 2 rows was not "
                          "converted\n");
        // Nothing, a blank and a pair of quotes all count as an empty cell: the row gets an empty
        // new field and no message.
        QTest::newRow("empty cells get empty cells, quietly")
            << column2 << QByteArray("a;\nb; \nc;\"\"\nd;1\n") << QByteArray("a;;\nb; ;\nc;\"\";\nd;1;0,03 €\n") << 0
            << QByteArray();
        QTest::newRow("lone CR record ends, header named")
            << QStringList{"--column", "2", "--header"} << QByteArray("Tovar;Cena\rChlieb;25,90\r")
            << QByteArray("Tovar;Cena;€\rChlieb;25,90;0,86 €\r") << 0 << QByteArray();
        QTest::newRow("line ends of every kind kept")
            << column2 << QByteArray("a;1\rb;2\r\nc;3\nd;4")
            << QByteArray("a;1;0,03 €\rb;2;0,07 €\r\nc;3;0,10 €\nd;4;0,13 €") << 0 << QByteArray();
        QTest::newRow("CR inside quotes is part of the field")
            << column2 << QByteArray("\"a\rb\";1\r") << QByteArray("\"a\rb\";1;0,03 €\r") << 0 << QByteArray();
        QTest::newRow("message names the line of the field, LF")
            << column2 << QByteArray("\"a\nb\";x\n") << QByteArray("\"a\nb\";x;\n") << 1
            << QByteArray("brevina-convert: row 1 (line 2), column 2: not an amount: \"x\"\n");
        QTest::newRow("message names the line of the field, CR and CRLF")
            << column2 << QByteArray("z;1\r\"a\rb\r\nc\";x\r") << QByteArray("z;1;0,03 €\r\"a\rb\r\nc\";x;\r") << 1
            << QByteArray("brevina-convert: row 2 (line 4), column 2: not an amount: \"x\"\n");
        QTest::newRow("ambiguous amount in a field")
            << column2 << QByteArray("a;1.000\n") << QByteArray("a;1.000;\n") << 1
            << QByteArray("brevina-convert: row 1, column 2: ambiguous amount: \"1.000\"; give --decimal-mark ,");
        QTest::newRow("tab as delimiter by name")
            << QStringList{"--column", "2", "--delimiter", "tab"} << QByteArray("a\t1\n")
            << QByteArray("a\t1\t0,03 €\n") << 0 << QByteArray();
        QTest::newRow("no unit: a number a spreadsheet reads")
            << QStringList{"--column", "2", "--no-unit"} << QByteArray("a;29,90\n") << QByteArray("a;29,90;0,99\n") << 0
            << QByteArray();
        // The bad bytes are outside the amount's column, so they are copied as they are and 29,90
        // is still converted; the status is 1 all the same. The literal is split so that d and a
        // are not read as digits of \xe1.
        QTest::newRow("bytes that are not UTF-8 in a record")
            << column2
            << QByteArray("\xc8okol\xe1"
                          "da;29,90\n")
            << QByteArray("\xc8okol\xe1"
                          "da;29,90;0,99 €\n")
            << 1 << QByteArray("brevina-convert: line 1, character 1: not UTF-8;");
        // An empty line has no second field either, but it is copied without a message, unlike the
        // record b in the row about a missing column.
        QTest::newRow("empty line kept") << column2 << QByteArray("a;1\n\nb;2\n")
                                         << QByteArray("a;1;0,03 €\n\nb;2;0,07 €\n") << 0 << QByteArray();
        // A quote opens a quoted field only at the field's start. If the inch mark opened one, the
        // line end and the row after it would be swallowed.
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

    // Every read size, from one byte to the whole input at once, gives the
    // expected bytes: records, quotes, line ends and the byte order mark do
    // not depend on how the reads cut the input.
    void readsOfAnySize_data()
    {
        addRunColumns();
        const QStringList column2{"--column", "2"};
        QTest::newRow("lines") << QStringList{}
                               << QByteArray("\xef\xbb\xbf"
                                             "1 000\r\n\rx\r5")
                               << QByteArray("33,19 €\r\n\r\r0,17 €") << 1
                               << QByteArray(
                                      "brevina-convert: line 3, column 1: not an amount: \"x\"\nbrevina-convert: 1 "
                                      "of 4 lines was not converted\n");
        // The second field reads as 1 and a quote once its doubled quote is undone; the message
        // escapes that quote, while the output keeps the field as it was written.
        QTest::newRow("delimited") << column2
                                   << QByteArray("\xef\xbb\xbf"
                                                 "\"a\n;\";\"1\"\"\"\r\nb;2\r")
                                   << QByteArray("\xef\xbb\xbf"
                                                 "\"a\n;\";\"1\"\"\";\r\nb;2;0,07 €\r")
                                   << 1
                                   << QByteArray("brevina-convert: row 1 (line 2), column 2: not an amount: \"1\\\"\"\n"
                                                 "brevina-convert: 1 of 2 rows was not converted\n");
        QTest::newRow("quote in an unquoted field, then a quoted line break")
            << column2 << QByteArray("a;1;TV 12\"\n\"b\nc\";2;x")
            << QByteArray("a;1;0,03 €;TV 12\"\n\"b\nc\";2;0,07 €;x") << 0 << QByteArray();
        QTest::newRow("doubled quotes and a line break in a quoted field")
            << column2 << QByteArray("\"Syr \"\"Niva\"\"\n100 g\";5\nx;1\n")
            << QByteArray("\"Syr \"\"Niva\"\"\n100 g\";5;0,17 €\nx;1;0,03 €\n") << 0 << QByteArray();
        // Read 4 bytes at a time, the first piece ends in the CR and the next begins with the LF.
        // The CR alone does not tell which line end it is until the next byte is seen.
        QTest::newRow("CR then LF in another read")
            << column2 << QByteArray("a;1\r\nb;\"2\r\n\"\r") << QByteArray("a;1;0,03 €\r\nb;\"2\r\n\";\r") << 1
            << QByteArray("row 2, column 2: not an amount: \"2\\x0d\\x0a\"");
    }

    void readsOfAnySize()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expectedOut);
        QFETCH(int, expectedStatus);
        QFETCH(QByteArray, expectedErr);
        // An input of n bytes is run n times, so rows should stay short; an empty input would run
        // no check at all.
        for (qsizetype pieceSize = 1; pieceSize <= input.size(); ++pieceSize) {
            const ProgramRun run = runInProcess(arguments, input, static_cast<std::size_t>(pieceSize));
            const QByteArray context = "read size " + QByteArray::number(pieceSize);
            QVERIFY2(run.out == expectedOut, context + ": " + run.out);
            QVERIFY2(run.status == expectedStatus, context);
            // An empty expectation demands silence; any other is satisfied by a part of the
            // messages.
            QVERIFY2(expectedErr.isEmpty() ? run.err.isEmpty() : run.err.contains(expectedErr),
                     context + ": " + run.err);
        }
    }

    // Amounts given as arguments: the input is never read, so that a
    // terminal is not kept waiting; --encoding still sets the output's.
    void argumentsLeaveTheInputAlone_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expectedOut");
        QTest::newRow("UTF-8") << QStringList{"1"} << QByteArray("0,03 €\n");
        QTest::newRow("Windows-1250") << QStringList{"--encoding", "windows-1250", "1"} << QByteArray("0,03 \x80\n");
        // Seven characters of two bytes, low byte first and without a byte order mark. The length
        // is given because of the NUL bytes, and the literals are split because \0 followed by a
        // digit would be read as a longer octal escape.
        QTest::newRow("UTF-16") << QStringList{"--encoding", "UTF-16", "1"}
                                << QByteArray("0\0,\0"
                                              "0\0"
                                              "3\0 \0\xac\x20\n\0",
                                              14);
    }

    void argumentsLeaveTheInputAlone()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expectedOut);
        const ArgumentVector argv(arguments);
        // Input that would be noticed: reading it just to look for a byte order mark already
        // counts as a read, which a terminal would keep waiting for.
        PieceSource in("\xff\xfe"
                       "5\n");
        RecordingSink out;
        RecordingSink err;
        QCOMPARE(brevina::cli::runConverter(argv.span(), in, out, err), 0);
        QCOMPARE(in.reads, std::size_t{0});
        QCOMPARE(out.all(), expectedOut);
        QCOMPARE(err.all(), QByteArray());
    }

    // Lines converted before the failure come out; the cut last line does not.
    void readFailingMidStream()
    {
        const ArgumentVector argv(QStringList{});
        // Pieces of two bytes give both whole lines and then the 3, after which the read fails
        // with EIO. At a true end of input the unended 3 would be converted; after a failure
        // nobody knows whether more digits were to follow.
        PieceSource in("1\n2\n3", 2, EIO);
        RecordingSink out;
        RecordingSink err;
        const int status = brevina::cli::runConverter(argv.span(), in, out, err);
        QCOMPARE(status, brevina::cli::exitReadOrWriteFailed);
        QCOMPARE(out.all(), QByteArray("0,03 €\n0,07 €\n"));
        QCOMPARE(err.all(), QByteArray("brevina-convert: cannot read standard input: Input/output error\n"));
    }

    // Help and version go to standard output as well, so a full disk must end them with the same
    // message and status as a conversion.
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
        // The number says which write fails: here the first, so nothing gets out.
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
        // Lengths run from 0 to 69, so the messages differ in size and the ends of writes fall at
        // varying places in them. The empty lines cause no message.
        QByteArray input;
        for (int i = 0; i < 2000; ++i)
            input += QByteArray(i % 70, 'x') + "\n";
        const ArgumentVector argv(QStringList{});
        PieceSource in(input, 4096);
        RecordingSink out;
        RecordingSink err;
        QCOMPARE(brevina::cli::runConverter(argv.span(), in, out, err), brevina::cli::exitSomeNotConverted);
        // Makes sure the check below has a boundary between writes to look at. The shortest
        // message has 54 bytes, so a hundred of them already exceed 4096.
        QVERIFY(err.writes.size() > 1);
        checkWholeMessages(err.writes);
    }

    // Messages that fill the buffer to the byte, and one past it: 43 lines
    // of 40 bad bytes and a last one of 1 to 80, read in one piece.
    void messagesFillingTheBufferExactly()
    {
        // The 43 messages take 9 x 93 + 34 x 94 = 4033 bytes, the line number having one digit and
        // then two. The last takes 54 bytes plus its text, so 9 characters make exactly 4096 and
        // 10 make one too many. A change to the message's wording moves this point; the range up
        // to 80 leaves room for that.
        for (int last = 1; last <= 80; ++last) {
            QByteArray input;
            for (int i = 0; i < 43; ++i)
                input += QByteArray(40, 'x') + "\n";
            input += QByteArray(last, 'y') + "\n";
            const ArgumentVector argv(QStringList{});
            PieceSource in(input, static_cast<std::size_t>(input.size()));
            RecordingSink out;
            RecordingSink err;
            QCOMPARE(brevina::cli::runConverter(argv.span(), in, out, err), brevina::cli::exitSomeNotConverted);
            checkWholeMessages(err.writes);
            // The closing count must come out too, whether or not the buffer was just full.
            QVERIFY(err.all().endsWith("brevina-convert: 44 of 44 lines were not converted\n"));
        }
    }

    // A list where nothing converts says so in a few lines, not a million.
    void atMostAHundredMessages()
    {
        QByteArray input;
        for (int i = 0; i < 150; ++i)
            input += "x\n";
        const ProgramRun run = runInProcess({}, input, 4096);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err.count("not an amount"), 100);
        QVERIFY(run.err.contains("brevina-convert: line 100, column 1: not an amount"));
        // The messages kept are the first hundred, not the last.
        QVERIFY(!run.err.contains("line 101"));
        // The count goes on after the messages stop: it says 150, not 100.
        QVERIFY(run.err.endsWith("brevina-convert: more lines were not converted; their messages are left out\n"
                                 "brevina-convert: 150 of 150 lines were not converted\n"));
    }

    // A piece larger than the output buffer goes out by itself; its failed
    // write after a good one still ends the run with the system's message.
    void largePieceFailingAfterAGoodWrite()
    {
        const ArgumentVector argv(QStringList{"--column", "1"});
        PieceSource in("1;" + QByteArray(70'000, 'a') + "\n", 4096);
        // Lets the first write through and fails the second.
        RecordingSink out(2, ENOSPC);
        RecordingSink err;
        const int status = brevina::cli::runConverter(argv.span(), in, out, err);
        QCOMPARE(status, brevina::cli::exitReadOrWriteFailed);
        // One recorded write means that the failed one was not stored and that no later write
        // succeeded after it.
        QCOMPARE(out.writes.size(), std::size_t{1});
        QCOMPARE(err.all(), QByteArray("brevina-convert: cannot write standard output: No space left on device\n"));
    }

    // Looks for fixed pieces of the help text, so a new option needs its entry added here by hand.
    // The blanks around -- matter: without them any long option would match.
    void helpListsEveryOption()
    {
        const ProgramRun run = runInProcess({"-h"}, {});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        for (const char* option : {"--from", "--decimals", "--decimal-mark", "--no-unit", "--column", "--delimiter",
                                   "'tab'", "--header", "-i, --input FILE", "-o, --output FILE", "--encoding NAME",
                                   "windows-1250", "-h, --help", "--version", "  --  ", "default: ';'", "3 if reading"})
            QVERIFY2(run.out.contains(option), option);
    }
};

// Runs without a GUI, so no display is needed. The .moc file is included after the class because
// Q_OBJECT stands in a source file, and the generated code needs the full class definition.
QTEST_GUILESS_MAIN(TestConvertProgram)
#include "test_convert_program.moc"
