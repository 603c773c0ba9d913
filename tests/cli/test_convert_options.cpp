// SPDX-License-Identifier: MIT
// What each option of brevina-convert, and each combination of them that
// changes the output, writes: on plain lines, on delimited text and on
// arguments, with every line end, byte order mark, blank and quoted cell.
// The digits are the window's, worked out by hand: 1 Sk is 0,0332 €,
// 29,90 Sk is 0,9925 €, 1 € is 30,126 Sk.
#include <QtTest>

#include "program_run_testing.h"

// Three table-driven tests feed the converter plain lines, arguments and delimited text, and hand
// each result to checkRun. Their rows share one layout, set up by addRunColumns: arguments, input,
// expected output, exit status and a piece of the error text, which is empty where no message is
// expected. Output is given to the byte, so line ends, quotes and byte order marks count as much
// as the digits. The same few amounts come back under different options, which lets rows be
// checked against each other.
class TestConvertOptions : public QObject {
    Q_OBJECT

private slots:
    void plainLines_data()
    {
        // Has to come before the first row, as Qt Test takes a row's values in the order in which
        // the columns were added.
        addRunColumns();
        // clang-format off
        QTest::newRow("3 decimals") << QStringList{"--decimals", "3"} << QByteArray("1\n29,90\n")
                                    << QByteArray("0,033 €\n0,992 €\n") << 0 << QByteArray();
        // 29,90 / 30,126 is 0,992498…, which gives 0,9925 here but 0,992 at 3 decimals in the row
        // above. Rounding the 0,9925 once more would give 0,993, so each width has to be rounded
        // from the full quotient.
        QTest::newRow("4 decimals after =") << QStringList{"--decimals=4"} << QByteArray("1\n29,90\n")
                                            << QByteArray("0,0332 €\n0,9925 €\n") << 0 << QByteArray();
        // Two decimals are the default: -0,5 € is -15,063 Sk and is written -15,06.
        QTest::newRow("euros at 2, 3 and 4 decimals: 2") << QStringList{"--from", "eur"} << QByteArray("1\n-0,5\n")
                                                         << QByteArray("30,13 Sk\n-15,06 Sk\n") << 0 << QByteArray();
        QTest::newRow("euros at 2, 3 and 4 decimals: 3")
            << QStringList{"--from", "eur", "--decimals", "3"} << QByteArray("1\n-0,5\n")
            << QByteArray("30,126 Sk\n-15,063 Sk\n") << 0 << QByteArray();
        // Also holds that the currency's name may be in mixed case, that options may come in
        // either order, and that the result is padded with a zero to the width asked for.
        QTest::newRow("euros at 2, 3 and 4 decimals: 4")
            << QStringList{"--decimals", "4", "--from", "Eur"} << QByteArray("1\n-0,5\n")
            << QByteArray("30,1260 Sk\n-15,0630 Sk\n") << 0 << QByteArray();
        QTest::newRow("no unit, negative, 4 decimals")
            << QStringList{"--no-unit", "--decimals", "4"} << QByteArray("-29,90\n") << QByteArray("-0,9925\n") << 0
            << QByteArray();
        // 0,125 × 30,126 is exactly 3,76575, a tie at 4 decimals, and it goes up to 3,7658.
        // --no-unit concerns the output only; the "€" in the input is still accepted.
        QTest::newRow("no unit, euros, a half at 4 decimals")
            << QStringList{"--from", "eur", "--no-unit", "--decimals", "4"} << QByteArray("0,125 €\n")
            << QByteArray("3,7658\n") << 0 << QByteArray();
        // The third line is a single blank: its result is empty, the blank is not copied, and its
        // CR follows the one before directly. The last line has no end and gets none.
        QTest::newRow("no unit keeps CRLF, lone CR and a last line without end")
            << QStringList{"--no-unit"} << QByteArray("1\r\n29,90\r \r1") << QByteArray("0,03\r\n0,99\r\r0,03") << 0
            << QByteArray();
        // Without the option "1.000" would be ambiguous. The result is not grouped: 30126,00.
        QTest::newRow("decimal comma, euros: the point groups")
            << QStringList{"--from", "eur", "--decimal-mark", ","} << QByteArray("1.000 EUR\n")
            << QByteArray("30126,00 Sk\n") << 0 << QByteArray();
        // Read as 29,99, the amount gives 0,9955, which rounds to 1,00; read as 29990 it would
        // give hundreds of euros.
        QTest::newRow("decimal point: three decimals are decimals")
            << QStringList{"--decimal-mark", "."} << QByteArray("29.990\n") << QByteArray("1,00 €\n") << 0
            << QByteArray();
        // The mark does not come back in the output of plain lines, unlike in delimited text,
        // where the input itself is copied.
        QTest::newRow("UTF-8 byte order mark skipped, CRLF kept")
            << QStringList{"--no-unit"} << QByteArray("\xef\xbb\xbf" "1\r\n") << QByteArray("0,03\r\n") << 0
            << QByteArray();
        QTest::newRow("empty input, empty output") << QStringList{} << QByteArray() << QByteArray() << 0
                                                   << QByteArray();
        // Three lines, ended by LF, CRLF and CR: the "\r\n" in the middle must not be taken for
        // two ends.
        QTest::newRow("line ends alone kept") << QStringList{} << QByteArray("\n\r\n\r") << QByteArray("\n\r\n\r")
                                              << 0 << QByteArray();
        // Space, tab, no-break space (U+00A0) and narrow no-break space (U+202F). A blank line is
        // not an error, so the status stays 0.
        QTest::newRow("blanks of every kind give an empty line")
            << QStringList{"--from", "eur"} << QByteArray(" \t\xc2\xa0\xe2\x80\xaf\r\n1")
            << QByteArray("\r\n30,13 Sk") << 0 << QByteArray();
        // clang-format on
    }

    void plainLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        checkRun(runInProcess(arguments, input));
    }

    // Arguments: one output line each, always ending in LF, in the
    // encoding of --encoding; standard input is not read.
    void arguments_data()
    {
        // The first row passes "9" on standard input, and no result for it may appear. Its "-1" is
        // taken for an amount, not an option, even without "--". 0,25 € is 7,5315 Sk, a tie at 3
        // decimals that goes up to 7,532.
        addRunColumns();
        // clang-format off
        QTest::newRow("euros at 3 decimals without unit")
            << QStringList{"--from", "eur", "--decimals", "3", "--no-unit", "0,25", "-1"} << QByteArray("9\n")
            << QByteArray("7,532\n-30,126\n") << 0 << QByteArray();
        QTest::newRow("options after the amounts") << QStringList{"1", "--decimals", "4"} << QByteArray()
                                                   << QByteArray("0,0332 €\n") << 0 << QByteArray();
        // A thousand Sk is 33,19 €; taken as a decimal point, "1.000" would give 0,03.
        QTest::newRow("decimal comma: a thousand")
            << QStringList{"--decimal-mark=,", "1.000"} << QByteArray() << QByteArray("33,19 €\n") << 0 << QByteArray();
        QTest::newRow("negative amount after --") << QStringList{"--", "-5"} << QByteArray()
                                                  << QByteArray("-0,17 €\n") << 0 << QByteArray();
        // ISO-8859-2 has no euro sign, so the unit is spelled EUR instead of the run failing.
        QTest::newRow("encoding without a euro sign")
            << QStringList{"--encoding", "ISO-8859-2", "1"} << QByteArray() << QByteArray("0,03 EUR\n") << 0
            << QByteArray();
        QTest::newRow("windows-1250, no unit: nothing to encode")
            << QStringList{"--encoding", "windows-1250", "--no-unit", "1"} << QByteArray()
            << QByteArray("0,03\n") << 0 << QByteArray();
        // clang-format on
    }

    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        checkRun(runInProcess(arguments, input));
    }

    // The result goes in as a new cell right after the converted column, and the rest of the
    // record is copied as it was, quotes and line end included. A cell that cannot be converted
    // gets an empty result, so records keep an equal number of fields.
    void delimitedText_data()
    {
        addRunColumns();
        const QStringList column2{"--column", "2"};
        // clang-format off
        QTest::newRow("header on column 1: title after it")
            << QStringList{"--column", "1", "--header"} << QByteArray("Cena;Tovar\n29,90;Chlieb\n")
            << QByteArray("Cena;€;Tovar\n29,90;0,99 €;Chlieb\n") << 0 << QByteArray();
        // The new title names the currency converted to, so --from eur gives "Sk".
        QTest::newRow("header of euros: the title Sk")
            << QStringList{"--column", "2", "--header", "--from", "eur"} << QByteArray("Tovar;Cena\nx;1\n")
            << QByteArray("Tovar;Cena;Sk\nx;1;30,13 Sk\n") << 0 << QByteArray();
        // --no-unit takes the unit from the amounts only; with the title left, the column still
        // says what it holds.
        QTest::newRow("header without unit keeps its title")
            << QStringList{"--column", "2", "--header", "--no-unit"} << QByteArray("Tovar;Cena\nx;1\n")
            << QByteArray("Tovar;Cena;€\nx;1;0,03\n") << 0 << QByteArray();
        // The ";" inside the quotes does not split the title, so "Cena" is column 2. Quotes in the
        // input are kept even where they are not needed.
        QTest::newRow("header with quoted titles, CRLF")
            << QStringList{"--column", "2", "--header"} << QByteArray("\"N;ázov\";\"Cena\";ks\r\nx;1;2\r\n")
            << QByteArray("\"N;ázov\";\"Cena\";€;ks\r\nx;1;0,03 €;2\r\n") << 0 << QByteArray();
        QTest::newRow("header alone, without line end")
            << QStringList{"--column", "2", "--header"} << QByteArray("Tovar;Cena")
            << QByteArray("Tovar;Cena;€") << 0 << QByteArray();
        // Both records are the same "1"; only its place makes the first a title. The next row,
        // without --header, converts both.
        QTest::newRow("header record is not converted")
            << QStringList{"--column", "1", "--header"} << QByteArray("1\n1\n")
            << QByteArray("1;€\n1;0,03 €\n") << 0 << QByteArray();
        QTest::newRow("without header the first record is converted")
            << QStringList{"--column", "1"} << QByteArray("1\n1\n")
            << QByteArray("1;0,03 €\n1;0,03 €\n") << 0 << QByteArray();
        // With tab as the delimiter "x;y" is one cell, so the amount is still in column 2.
        QTest::newRow("tab, header") << QStringList{"--column", "2", "--delimiter", "tab", "--header"}
                                     << QByteArray("Tovar\tCena\nx;y\t29,90\n")
                                     << QByteArray("Tovar\tCena\t€\nx;y\t29,90\t0,99 €\n") << 0 << QByteArray();
        // The program receives two characters, a backslash and a "t", as a shell passes them on.
        QTest::newRow("tab written \\t") << QStringList{"--column", "2", "--delimiter=\\t"} << QByteArray("a\t1\n")
                                         << QByteArray("a\t1\t0,03 €\n") << 0 << QByteArray();
        QTest::newRow("TAB in capitals") << QStringList{"--column", "1", "--delimiter", "TAB"}
                                         << QByteArray("1\ta\n") << QByteArray("1\t0,03 €\ta\n") << 0 << QByteArray();
        // The result's decimal comma is itself the delimiter here, so even a number without a unit
        // has to be quoted.
        QTest::newRow("comma delimiter quotes the plain number too")
            << QStringList{"--column", "2", "--delimiter", ",", "--no-unit"} << QByteArray("a,\"29,90\"\n")
            << QByteArray("a,\"29,90\",\"0,99\"\n") << 0 << QByteArray();
        // The blank between amount and unit would split the cell. The next row drops the unit, and
        // the quotes go with it.
        QTest::newRow("space delimiter quotes the amount with its unit")
            << QStringList{"--column", "2", "--delimiter", " "} << QByteArray("a 1 b\n")
            << QByteArray("a 1 \"0,03 €\" b\n") << 0 << QByteArray();
        QTest::newRow("space delimiter, no unit: no quotes")
            << QStringList{"--column", "2", "--delimiter", " ", "--no-unit"} << QByteArray("a 1\n")
            << QByteArray("a 1 0,03\n") << 0 << QByteArray();
        // An unlikely delimiter that shows the rule is general: "Sk" contains a "k", so both the
        // title and the amount are quoted.
        QTest::newRow("delimiter in the header's title quotes it")
            << QStringList{"--column", "1", "--header", "--from", "eur", "--delimiter", "k"}
            << QByteArray("Cena\n1\n") << QByteArray("Cenak\"Sk\"\n1k\"30,13 Sk\"\n") << 0 << QByteArray();
        QTest::newRow("other delimiter: semicolons are text")
            << QStringList{"--column", "2", "--delimiter", "|"} << QByteArray("a;b|1;x\n")
            << QByteArray("a;b|1;x|\n") << 1 << QByteArray("row 1, column 2: not an amount: \"1;x\"");
        // 1234,50 / 30,126 is 40,978, written 40,98.
        QTest::newRow("decimal comma: points group")
            << QStringList{"--column", "2", "--decimal-mark", ","} << QByteArray("a;1.234,50\n")
            << QByteArray("a;1.234,50;40,98 €\n") << 0 << QByteArray();
        // --decimal-mark is about reading only: the result still has a decimal comma, and is
        // quoted because the comma is also the delimiter.
        QTest::newRow("decimal point: commas group in a quoted cell")
            << QStringList{"--column", "2", "--decimal-mark", ".", "--delimiter", ","} << QByteArray("a,\"1,234.50\"\n")
            << QByteArray("a,\"1,234.50\",\"40,98 €\"\n") << 0 << QByteArray();
        // One point with three digits after it could group thousands or be decimal, so the result
        // stays empty instead of being guessed.
        QTest::newRow("ambiguous without --decimal-mark")
            << column2 << QByteArray("a;1.234\n") << QByteArray("a;1.234;\n") << 1 << QByteArray("ambiguous");
        QTest::newRow("quoted cell with blanks and unit")
            << column2 << QByteArray("a;\" 1 000 Sk \";b\n") << QByteArray("a;\" 1 000 Sk \";33,19 €;b\n") << 0
            << QByteArray();
        // Once the doubled quotes are undone the cell holds "1" with its quotes, which is not a
        // number. The message writes those inner quotes as \" to tell them from its own.
        QTest::newRow("quoted cell with doubled quotes around it is no amount")
            << column2 << QByteArray("a;\"\"\"1\"\"\"\n") << QByteArray("a;\"\"\"1\"\"\";\n") << 1
            << QByteArray("row 1, column 2: not an amount: \"\\\"1\\\"\"");
        // A blank cell is not an error, but the delimiter before the empty result is written all
        // the same.
        QTest::newRow("blank cells and empty quoted cells stay empty, no unit")
            << QStringList{"--column", "2", "--no-unit"} << QByteArray("a;\t\nb;\" \"\nc;\r\n")
            << QByteArray("a;\t;\nb;\" \";\nc;;\r\n") << 0 << QByteArray();
        // The new cell goes between columns 3 and 4, not at the end of the record. CRLF is kept,
        // and no end is added to the last record.
        QTest::newRow("column 3 of 4, last record without line end")
            << QStringList{"--column", "3"} << QByteArray("a;b;1;d\r\ne;f;2;g")
            << QByteArray("a;b;1;0,03 €;d\r\ne;f;2;0,07 €;g") << 0 << QByteArray();
        QTest::newRow("euros at 4 decimals, no unit")
            << QStringList{"--column", "2", "--from", "eur", "--decimals", "4", "--no-unit"}
            << QByteArray("a;0,25 €\n") << QByteArray("a;0,25 €;7,5315\n") << 0 << QByteArray();
        // The mark is kept in front of the first title. A lone CR ends a record here just as LF
        // does.
        QTest::newRow("byte order mark, header and lone CR")
            << QStringList{"--column", "2", "--header"} << QByteArray("\xef\xbb\xbf" "T;C\rx;1\r")
            << QByteArray("\xef\xbb\xbf" "T;C;€\rx;1;0,03 €\r") << 0 << QByteArray();
        QTest::newRow("empty input, empty output") << column2 << QByteArray() << QByteArray() << 0 << QByteArray();
        // 日 is 0x467C in JIS X 0208: "F|" after the shift to it, ESC $ B.
        QTest::newRow("encoding with shift states ends in its first state")
            << QStringList{"--column", "1", "--encoding", "ISO-2022-JP"} << QByteArray("1;\x1b$BF|\x1b(B")
            << QByteArray("1;0,03 EUR;\x1b$BF|\x1b(B") << 0 << QByteArray();
        // \x80 is the euro sign in windows-1250: the title is written in the input's encoding, and
        // \xc8 passes through unchanged. The literal is split after \xc8 because the "a" that
        // follows would be read as a hex digit.
        QTest::newRow("windows-1250, lone CR, no unit")
            << QStringList{"--column", "2", "--encoding", "windows-1250", "--header", "--no-unit"}
            << QByteArray("\xc8" "aj;Cena\rx;1\r") << QByteArray("\xc8" "aj;Cena;\x80\rx;1;0,03\r") << 0
            << QByteArray();
        // clang-format on
    }

    void delimitedText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        checkRun(runInProcess(arguments, input));
    }
};

QTEST_GUILESS_MAIN(TestConvertOptions)
#include "test_convert_options.moc"
