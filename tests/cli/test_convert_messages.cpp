// SPDX-License-Identifier: MIT
// brevina-convert's messages, whole: each kind with the line and column it
// names, one message per record that is not converted, the limit on their
// number and the closing count, the exit status that goes with each, and
// no byte of the input that a terminal would act on.
#include <QStringDecoder>
#include <QtTest>

#include "program_run_testing.h"

namespace {

// Runs the converter through runInProcess and holds its standard error against expected text. Two
// table-driven tests compare that text whole; a third looks for a quoted fragment and then scans
// everything around it; a fourth builds its input from Unicode's own categories. The scan and the
// fourth test's choice of characters share hiddenOnTerminal, so both change together if that rule
// does. Rows about the limit build input and expected messages from helpers given matching counts,
// so a change of wording in the program touches the helpers here as well as the rows.
constexpr char usage[] = "Usage: brevina-convert [OPTION...] [--] AMOUNT...\n"
                         "       brevina-convert [OPTION...] [--input FILE] [--output FILE]\n"
                         "       brevina-convert [OPTION...] --column N [--delimiter C] [--header]\n"
                         "                       [--input FILE] [--output FILE]\n"
                         "Try 'brevina-convert --help' for more.\n";

// Begins with its own "; " and ends with the line feed, because rows append it straight after "not
// UTF-8" and go on with the next message.
constexpr char notUtf8Advice[] =
    "; if the file is in Windows-1250, as spreadsheets on Windows write it, give --encoding windows-1250\n";

// Why `text` is not safe to show on a terminal: bytes that are not UTF-8,
// a control character other than the line feed, or an invisible one that
// changes how the text around it shows (by Unicode's own categories, as
// Qt knows them).
bool hiddenOnTerminal(char32_t c)
{
    // Other_Control takes in the C0 and C1 ranges and DEL, and so the line feed too;
    // unsafeForTerminal has to let that one through itself.
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Format || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph || category == QChar::Other_Control;
}

// The result is the reason as text, and an empty one means nothing was found; callers test
// isEmpty() and print the rest when a check fails.
QByteArray unsafeForTerminal(const QByteArray& text)
{
    // Stateless makes a sequence cut off at the end of the text an error; a decoder that keeps
    // state would wait for the missing bytes and report nothing.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(text);
    // Can only be asked after the conversion to QString above, since that is what runs the
    // decoder.
    if (decoder.hasError())
        return "not UTF-8";
    // Goes by whole code points, not UTF-16 units: a format character beyond U+FFFF would
    // otherwise show up as two surrogates, whose category is not among the hidden ones.
    for (const char32_t c : decoded.toUcs4()) {
        if (c != U'\n' && hiddenOnTerminal(c))
            return "U+" + QByteArray::number(static_cast<uint>(c), 16);
    }
    return {};
}

// A line of input for each of `count` records that are not amounts.
QByteArray linesNotAmounts(int count)
{
    // "x" can begin neither a number nor a unit, so each line fails at its first character, as
    // messagesNotAmounts expects with its "column 1".
    QByteArray input;
    for (int i = 0; i < count; ++i)
        input += "x\n";
    return input;
}

// The messages for the first `count` lines of linesNotAmounts. Callers pass at most 100, the
// limit, and add leftOut() for what lies beyond it.
QByteArray messagesNotAmounts(int count)
{
    QByteArray messages;
    // Starts at 1 because messages count lines from 1.
    for (int i = 1; i <= count; ++i)
        messages += "brevina-convert: line " + QByteArray::number(i) + ", column 1: not an amount: \"x\"\n";
    return messages;
}

// `what` is the word the closing count uses for the same records: lines, rows for delimited text,
// or arguments.
QByteArray leftOut(const char* what = "lines")
{
    return "brevina-convert: more " + QByteArray(what) + " were not converted; their messages are left out\n";
}

}  // namespace

class TestConvertMessages : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before messages() and then runs that once per row. The values after each
    // row's name follow the order and types of the columns added here. In the first row the
    // no-break space takes two bytes, so "x" is the eighth byte but the seventh character, and
    // column 7 is expected. Literals are split after such escapes because a hex escape would
    // swallow the digits that follow it.
    void messages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expectedOut");
        QTest::addColumn<int>("expectedStatus");
        QTest::addColumn<QByteArray>("expectedErr");  // all of standard error
        // No --delimiter goes with it, so the rows that use it also rely on ";" being the default.
        const QStringList column2{"--column", "2"};
        // clang-format off
        QTest::newRow("column counted in characters")
            << QStringList{} << QByteArray("1\xc2\xa0" "000 x\n") << QByteArray("\n") << 1
            << QByteArray("brevina-convert: line 1, column 7: not an amount: \"1\xc2\xa0" "000 x\"\n"
                          "brevina-convert: 1 of 1 lines was not converted\n");
        // Amounts are in Sk unless --from says otherwise, so the "€" at character 3 is what does
        // not fit. The empty third line gives an empty line and no message, yet counts among the
        // 3.
        QTest::newRow("the other currency's unit, line 2 of 3")
            << QStringList{} << QByteArray("1\n1 \xe2\x82\xac\n\n") << QByteArray("0,03 €\n\n\n") << 1
            << QByteArray("brevina-convert: line 2, column 3: not an amount: \"1 €\"\n"
                          "brevina-convert: 1 of 3 lines was not converted\n");
        // The column is that of the "3", not of the "E": at character 2 the text could still go on
        // as "1EUR", and only character 3 rules that out.
        QTest::newRow("exponent in euros: its E may begin EUR") << QStringList{"--from", "eur"} << QByteArray("1E3\n") << QByteArray("\n") << 1
            << QByteArray("brevina-convert: line 1, column 3: not an amount: \"1E3\"\n"
                          "brevina-convert: 1 of 1 lines was not converted\n");
        // The quoted text leaves out the line's CR, while the output keeps CRLF after the empty
        // result.
        QTest::newRow("ambiguous amount names no column")
            << QStringList{} << QByteArray("1\n-12.500 Sk\r\n") << QByteArray("0,03 €\n\r\n") << 1
            << QByteArray("brevina-convert: line 2: ambiguous amount: \"-12.500 Sk\"; give --decimal-mark , if its "
                          "\".\" groups thousands, or --decimal-mark . if it is decimal\n"
                          "brevina-convert: 1 of 2 lines was not converted\n");
        // An argument that is not converted still gets its empty output line, so output lines stay
        // in step with arguments.
        QTest::newRow("ambiguous argument")
            << QStringList{"1", "999.999"} << QByteArray() << QByteArray("0,03 €\n\n") << 1
            << QByteArray("brevina-convert: argument 2: ambiguous amount: \"999.999\"; give --decimal-mark , if its "
                          "\".\" groups thousands, or --decimal-mark . if it is decimal\n"
                          "brevina-convert: 1 of 2 arguments was not converted\n");
        // A quotation is cut after 60 characters and ends in an ellipsis (U+2026), so one huge
        // number cannot fill the screen. No column is named, as the whole number is at fault.
        QTest::newRow("beyond the range in euros")
            << QStringList{"--from", "eur"} << "1\n" + QByteArray(4932, '9') + "\n" << QByteArray("30,13 Sk\n\n") << 1
            << "brevina-convert: line 2: beyond the number range: \"" + QByteArray(60, '9') + "\xe2\x80\xa6\"\n"
               "brevina-convert: 1 of 2 lines was not converted\n";
        QTest::newRow("not UTF-8: once, with its column, and converted still")
            << QStringList{} << QByteArray("1\nab\xff\n\xc8" "5\n2\n") << QByteArray("0,03 €\n\n\n0,07 €\n") << 1
            << "brevina-convert: line 2, column 3: not UTF-8" + QByteArray(notUtf8Advice) +
               "brevina-convert: line 2, column 1: not an amount: \"ab\\xff\"\n"
               "brevina-convert: line 3, column 1: not an amount: \"\\xc8" "5\"\n"
               "brevina-convert: 2 of 4 lines were not converted\n";
        // The bad byte is in a cell that is only copied, so the amount converts and the byte comes
        // out unchanged. With every record converted there is no count to give, but the status is
        // still 1. "character" stands where plain lines say "column", which here means a cell.
        QTest::newRow("not UTF-8 alone: status 1, no count")
            << column2 << QByteArray("\xc8" "aj;1\n") << QByteArray("\xc8" "aj;1;0,03 €\n") << 1
            << "brevina-convert: line 1, character 1: not UTF-8" + QByteArray(notUtf8Advice);
        QTest::newRow("not UTF-8 on the second line of a record")
            << column2 << QByteArray("a;1\n\"x\ny\xff\";1\n") << QByteArray("a;1;0,03 €\n\"x\ny\xff\";1;0,03 €\n") << 1
            << "brevina-convert: line 3, character 2: not UTF-8" + QByteArray(notUtf8Advice);
        QTest::newRow("one message for a record of three lines")
            << column2 << QByteArray("a;\"1\r\n2\r3\"\nb;x\n") << QByteArray("a;\"1\r\n2\r3\";\nb;x;\n") << 1
            << QByteArray("brevina-convert: row 1, column 2: not an amount: \"1\\x0d\\x0a2\\x0d3\"\n"
                          "brevina-convert: row 2 (line 4), column 2: not an amount: \"x\"\n"
                          "brevina-convert: 2 of 2 rows were not converted\n");
        QTest::newRow("ambiguous in a record after a quoted line break: its own line")
            << column2 << QByteArray("\"a\nb\";1.000\n") << QByteArray("\"a\nb\";1.000;\n") << 1
            << QByteArray("brevina-convert: row 1 (line 2), column 2: ambiguous amount: \"1.000\"; give --decimal-mark , "
                          "if its \".\" groups thousands, or --decimal-mark . if it is decimal\n"
                          "brevina-convert: 1 of 1 rows was not converted\n");
        // The header is row 1 in the numbering, which makes "y" row 3, but it is left out of the
        // count: 4 rows, not 5. The empty record passes without a message, and "C" comes from the
        // header's title.
        QTest::newRow("record without the column, after a header")
            << QStringList{"--column", "2", "--header"} << QByteArray("T;C\nx;1\ny\n\nz;2\n")
            << QByteArray("T;C;€\nx;1;0,03 €\ny\n\nz;2;0,07 €\n") << 1
            << QByteArray("brevina-convert: row 3, column 2 \"C\": no such cell: \"y\"\n"
                          "brevina-convert: 1 of 4 rows was not converted\n");
        // The width of the first record is checked before anything is written. A later record that
        // is too short, as in the row above, costs only a message and status 1.
        QTest::newRow("first record too short: nothing written, status 2, no count")
            << QStringList{"--column", "4", "--delimiter", "tab"} << QByteArray("a\tb\tc\nx\n") << QByteArray() << 2
            << QByteArray("brevina-convert: --column 4 is beyond the first record, which has 3 fields; check "
                          "--column and --delimiter\n");
        QTest::newRow("input not in its encoding: status 3, after the count of the rest")
            << QStringList{"--column", "2", "--encoding", "windows-1250"} << QByteArray("a;x\nb;\"1\n2\"\n\x98\n")
            << QByteArray("a;x;\nb;\"1\n2\";\n") << 3
            << QByteArray("brevina-convert: row 1, column 2: not an amount: \"x\"\n"
                          "brevina-convert: row 2, column 2: not an amount: \"1\\x0a2\"\n"
                          "brevina-convert: line 4 of standard input is not windows-1250: \"\\x98\"; the lines from "
                          "there on were not converted\n"
                          "brevina-convert: 2 of 2 rows were not converted\n");
        QTest::newRow("UTF-16 input cut: the line named")
            << QStringList{"--encoding", "UTF-16LE"} << QByteArray("1\0\n\0\n\0x", 7)
            << QByteArray("0\0,\0" "0\0" "3\0 \0\xac\x20\n\0\n\0", 16)
            << 3 << QByteArray("brevina-convert: line 3 of standard input is not UTF-16LE: \"x\"; the lines from there on "
                               "were not converted\n");
        // The usage follows only some errors of status 2: a value that cannot be read brings it,
        // an unknown encoding or a column beyond the first record does not.
        QTest::newRow("usage error: the message, the usage, status 2")
            << QStringList{"--column", "x"} << QByteArray("1\n") << QByteArray() << 2
            << "brevina-convert: --column takes a column number from 1, not \"x\"\n" + QByteArray(usage);
        QTest::newRow("encoding the system does not know: status 2")
            << QStringList{"--encoding", "windows-9999", "1"} << QByteArray() << QByteArray() << 2
            << QByteArray("brevina-convert: unknown encoding \"windows-9999\" (`iconv -l` lists the known ones)\n");
        QTest::newRow("encoding named by a blank is no encoding")
            << QStringList{"--encoding", " "} << QByteArray("1\n") << QByteArray() << 2
            << QByteArray("brevina-convert: unknown encoding \" \" (`iconv -l` lists the known ones)\n");
        QTest::newRow("encoding named by a parenthesis is no encoding")
            << QStringList{"--encoding", "(", "1"} << QByteArray() << QByteArray() << 2
            << QByteArray("brevina-convert: unknown encoding \"(\" (`iconv -l` lists the known ones)\n");
        // The euro sign is harmless on a terminal, so it is quoted as it is and not as \xNN bytes.
        QTest::newRow("encoding named by a euro sign is no encoding")
            << QStringList{"--encoding=€", "1"} << QByteArray() << QByteArray() << 2
            << QByteArray("brevina-convert: unknown encoding \"€\" (`iconv -l` lists the known ones)\n");
        // clang-format on
    }

    void messages()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expectedOut);
        QFETCH(int, expectedStatus);
        QFETCH(QByteArray, expectedErr);
        const ProgramRun run = runInProcess(arguments, input);
        // Comes first because a failed QCOMPARE leaves the function: the messages then tell more
        // than a difference in output or status would.
        QCOMPARE(run.err, expectedErr);
        QCOMPARE(run.out, expectedOut);
        QCOMPARE(run.status, expectedStatus);
    }

    // At most 100 records get a message of their own, of every kind alike;
    // the note that more were left out comes once, the count last.
    void limitOnMessages_data()
    {
        // There is no column for the status: in each row some record fails and nothing worse
        // happens, so limitOnMessages() expects 1 throughout.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expectedErr");
        QTest::newRow("99") << QStringList{} << linesNotAmounts(99)
                            << messagesNotAmounts(99) + "brevina-convert: 99 of 99 lines were not converted\n";
        // The hundredth message is still printed and no note follows; the note depends on a record
        // actually being left out.
        QTest::newRow("100: all of them")
            << QStringList{} << linesNotAmounts(100)
            << messagesNotAmounts(100) + "brevina-convert: 100 of 100 lines were not converted\n";
        // The record without a message is still counted: 100 messages, but 101 of 101.
        QTest::newRow("101: one left out")
            << QStringList{} << linesNotAmounts(101)
            << messagesNotAmounts(100) + leftOut() + "brevina-convert: 101 of 101 lines were not converted\n";
        QTest::newRow("ambiguous amounts count too") << QStringList{} << linesNotAmounts(99) + "1.000\n2.000\n1\n"
                                                     << messagesNotAmounts(99) +
                "brevina-convert: line 100: ambiguous amount: \"1.000\"; give --decimal-mark , if its \".\" groups "
                "thousands, or --decimal-mark . if it is decimal\n" +
                leftOut() + "brevina-convert: 101 of 102 lines were not converted\n";
        // The first record, "a|x", needs its second cell: were it too short for --column 2, the
        // run would end with status 2 and no messages per row. Its failing cell takes message 1.
        QByteArray shortRecords = "brevina-convert: row 1, column 2: not an amount: \"x\"\n";
        // Rows 2 to 100 bring the messages to 100, so row 101, the last of the hundred "x" lines,
        // is the one left out.
        for (int row = 2; row <= 100; ++row)
            shortRecords += "brevina-convert: row " + QByteArray::number(row) + ", column 2: no such cell: \"x\"\n";
        QTest::newRow("records without the column count too")
            << QStringList{"--column", "2", "--delimiter", "|"} << "a|x\n" + linesNotAmounts(100)
            << shortRecords + leftOut("rows") + "brevina-convert: 101 of 101 rows were not converted\n";
        // "brevina-convert *.csv": the hint to use --input goes with the
        // argument's own message, within the limit.
        QStringList files(101, QStringLiteral(BREVINA_CONVERT_PATH));
        // The path has to name a file that exists when the test runs, or the hint would not be
        // given.
        QByteArray fileMessages;
        // The macro has to expand to a string literal, since it is joined to the quotes by literal
        // concatenation.
        const QByteArray quotedPath = "\"" BREVINA_CONVERT_PATH "\"";
        // Each argument gives two lines here, yet they count as one message against the limit: 100
        // arguments make 200 lines before the note.
        for (int i = 1; i <= 100; ++i)
            fileMessages += "brevina-convert: argument " + QByteArray::number(i) +
                ", column 1: not an amount: " + quotedPath + "\nbrevina-convert: " + quotedPath +
                " is a file; to convert the file, use --input FILE\n";
        QTest::newRow("arguments naming files")
            << files << QByteArray()
            << fileMessages + leftOut("arguments") + "brevina-convert: 101 of 101 arguments were not converted\n";
        QTest::newRow("not UTF-8 is told even after the limit")
            << QStringList{} << linesNotAmounts(101) + "\xff\n"
            << messagesNotAmounts(100) + leftOut() + "brevina-convert: line 102, column 1: not UTF-8" + notUtf8Advice +
                "brevina-convert: 102 of 102 lines were not converted\n";
    }

    void limitOnMessages()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expectedErr);
        const ProgramRun run = runInProcess(arguments, input, 4096);
        QCOMPARE(run.err, expectedErr);
        QCOMPARE(run.status, 1);
    }

    // Every message that quotes what it was given, given what a terminal
    // would act on: escapes, C1 controls, direction overrides, line
    // separators, byte order marks, bytes that are not UTF-8.
    void nothingForTheTerminalToActOn_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        // Only a fragment of the message, as the wording around it is pinned elsewhere; the scan
        // in the test covers the rest.
        QTest::addColumn<QByteArray>("expectedInErr");
        // (No ";": it would end the cell.)
        const QByteArray hostile = "\x1b[31mx\x07\xc2\x9b"
                                   "2J\xe2\x80\xae\xe2\x80\xa8\xef\xbb\xbf\x7f\xff\r";
        // Has no \xff, because a QString holds characters and fromUtf8 would put U+FFFD in place
        // of the stray byte.
        const QString hostileArgument = QString::fromUtf8("\x1b[31mx\x07\xc2\x9b"
                                                          "2J\xe2\x80\xae\xe2\x80\xa8\x7f\r");
        // Has no \x0d, since the final CR joins the "\n" the rows add and becomes part of the line
        // end. Each byte of a hidden character is escaped on its own, so U+202E becomes
        // \xe2\x80\xae. This text is 67 characters long and is still expected whole: the cut at 60
        // does not go by the escaped length.
        const QByteArray escaped = "\\x1b[31mx\\x07\\xc2\\x9b2J\\xe2\\x80\\xae\\xe2\\x80\\xa8\\xef\\xbb\\xbf\\x7f\\xff";
        // Ends in \x0d, as nothing follows an argument that could make its CR a line end.
        const QByteArray escapedArgument = "\\x1b[31mx\\x07\\xc2\\x9b2J\\xe2\\x80\\xae\\xe2\\x80\\xa8\\x7f\\x0d";
        // clang-format off
        QTest::newRow("line") << QStringList{} << hostile + "\n" << "not an amount: \"" + escaped + "\"\n";
        QTest::newRow("cell") << QStringList{"--column", "2"} << "a;" + hostile + "\n"
                              << "not an amount: \"" + escaped + "\"\n";
        // The first record needs two fields for the run to get as far as the hostile one.
        QTest::newRow("record without the column") << QStringList{"--column", "2"} << "a;1\n" + hostile + "\n"
                                                   << "no such cell: \"" + escaped + "\"\n";
        QTest::newRow("argument") << QStringList{"--", hostileArgument} << QByteArray()
                                  << "not an amount: \"" + escapedArgument + "\"\n";
        // The quotation stops after four bytes, before the "J". The ESC is a valid byte in
        // windows-1250 but is escaped all the same.
        QTest::newRow("bytes not in the encoding")
            << QStringList{"--encoding", "windows-1250"} << QByteArray("1\n\x98\x1b[2J\n")
            << QByteArray("is not windows-1250: \"\\x98\\x1b[2\"");
        // The byte order mark alone selects UTF-16LE here. \x00\xdc is a low surrogate with no
        // high one before it, which no valid UTF-16 holds. The fragment has no closing quote, so
        // how much more is quoted is left open.
        QTest::newRow("bytes not in UTF-16") << QStringList{} << QByteArray("\xff\xfe" "1\0\n\0\x00\xdc\x1b\0", 10)
                                             << QByteArray("is not UTF-16LE: \"\\x00\\xdc");
        QTest::newRow("unknown option") << QStringList{"--" + hostileArgument} << QByteArray()
                                        << "unknown option \"--" + escapedArgument + "\"\n";
        QTest::newRow("value of an option") << QStringList{"--from", hostileArgument} << QByteArray()
                                            << "--from takes sk or eur, not \"" + escapedArgument + "\"\n";
        QTest::newRow("column") << QStringList{"--column=" + hostileArgument} << QByteArray()
                                << "not \"" + escapedArgument + "\"\n";
        QTest::newRow("delimiter") << QStringList{"--column", "1", "--delimiter", "\x1b\x1b"} << QByteArray()
                                   << QByteArray("not \"\\x1b\\x1b\"\n");
        QTest::newRow("decimals") << QStringList{"--decimals", "\xc2\x9b"} << QByteArray()
                                  << QByteArray("not \"\\xc2\\x9b\"\n");
        QTest::newRow("encoding") << QStringList{"--encoding", hostileArgument, "1"} << QByteArray()
                                  << "unknown encoding \"" + escapedArgument + "\"";
        QTest::newRow("missing input file") << QStringList{"--input", hostileArgument} << QByteArray()
                                            << "cannot read \"" + escapedArgument + "\": No such file or directory\n";
        // clang-format on
    }

    // Each such character of Unicode, after a letter, in lines of fewer
    // than the limit of messages.
    void everyHiddenCharacterEscaped()
    {
        QByteArray input;
        int lines = 0;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            // Either would end the line instead of standing in it.
            const bool lineEnd = c == U'\n' || c == U'\r';
            // Surrogates are code units, not characters, and have no UTF-8 form to put into the
            // input.
            if (lineEnd || (c >= 0xD800 && c <= 0xDFFF) || !hiddenOnTerminal(c))
                continue;
            // The letter keeps the line from being blank: a tab alone would give an empty result
            // and no message to look at.
            input += "x" + QString::fromUcs4(&c, 1).toUtf8() + "\n";
            if (++lines % 90 != 0 && c != 0x10FFFF)
                continue;
            const ProgramRun run = runInProcess({}, input, 4096);
            const QByteArray unsafe = unsafeForTerminal(run.err);
            QVERIFY2(unsafe.isEmpty(), unsafe);
            // A batch of 90 lines stays under the limit of 100, so each line has a message of its
            // own and the two counts must agree. A smaller count would mean a character was
            // dropped or taken for a line end.
            QCOMPARE(run.err.count("not an amount"), input.count('\n'));
            input.clear();
        }
        // Guards the test itself: if hiddenOnTerminal matched next to nothing, the loop would pass
        // without having tried much.
        QVERIFY(lines > 200);
    }

    void nothingForTheTerminalToActOn()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expectedInErr);
        const ProgramRun run = runInProcess(arguments, input);
        QVERIFY2(run.err.contains(expectedInErr), run.err.constData());
        // Scans the whole of standard error, so a hostile byte repeated outside the expected
        // fragment fails the row too.
        const QByteArray unsafe = unsafeForTerminal(run.err);
        // The hex dump shows which byte got through without sending it to the terminal of whoever
        // runs the test.
        QVERIFY2(unsafe.isEmpty(), unsafe + ": " + run.err.toHex(' '));
        // Only tells failure from success, since the rows end in different ways: 1 for a failed
        // record, 2 for a usage error, 3 for input not in its encoding.
        QVERIFY(run.status != 0);
    }
};

// Runs the slots under a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestConvertMessages)
#include "test_convert_messages.moc"
