// SPDX-License-Identifier: MIT
// --total: after the last record, on standard error only, the rule, the
// exact sum of the amounts converted, that sum converted once, the sum of
// the converted amounts and the difference; none for a run that shows no
// amounts or is cut short. --verbose: the rule alone.
#include <QtTest>

#include "program_run_testing.h"
#include "session/command_line.h"

namespace {

// The rule, as --total and --verbose state it.
QByteArray ruleLine(int decimals = 2)
{
    return "brevina-convert: rule: 1 € = 30,1260 Sk; crowns are divided by it, euros multiplied by it, never by an "
           "inverse rate; rounded once, at the end, to " +
        QByteArray::number(decimals) + " decimals, halves away from zero\n";
}

QByteArray totalLines(const QByteArray& count, const QByteArray& source, const QByteArray& once, const QByteArray& sum,
                      const QByteArray& difference, int decimals = 2)
{
    return ruleLine(decimals) + "brevina-convert: total of the " + count + " converted: " + source +
        "\nbrevina-convert: that total converted once: " + once +
        "\nbrevina-convert: sum of the converted amounts: " + sum +
        "\nbrevina-convert: difference, converted once less the sum: " + difference + "\n";
}

}  // namespace

class TestConvertTotals : public QObject {
    Q_OBJECT

private slots:
    void totals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expectedOut");
        QTest::addColumn<QByteArray>("expectedErr");  // whole

        // Each 0,15063 Sk is 0,005 €, a half cent rounded up; five of them
        // are 0,025 €, rounded once.
        QTest::newRow("halves: the lines' rounding adds up")
            << QStringList{"--total"} << QByteArray("0,15063\n0,15063\n0,15063\n0,15063\n0,15063\n")
            << QByteArray("0,01 €\n0,01 €\n0,01 €\n0,01 €\n0,01 €\n")
            << totalLines("5 amounts", "0,75315 Sk", "0,03 €", "0,05 €", "-0,02 €");
        QTest::newRow("euros with a negative amount, as arguments")
            << QStringList{"--total", "--from", "eur", "1", "2.5", "-3"} << QByteArray()
            << QByteArray("30,13 Sk\n75,32 Sk\n-90,38 Sk\n")
            << totalLines("3 amounts", "0,5 €", "15,06 Sk", "15,07 Sk", "-0,01 Sk");
        QTest::newRow("only what was converted: no empty cell, no refused amount, no header")
            << QStringList{"--total", "--column", "2", "--header", "--no-unit"}
            << QByteArray("Tovar;Cena\na;30,126\nb;\nc;x\nd;1.000\ne;SKK 1.234,56\n")
            << QByteArray("Tovar;Cena;€\na;30,126;1,00\nb;;\nc;x;\nd;1.000;\ne;SKK 1.234,56;40,98\n")
            << "brevina-convert: row 4, column 2 \"Cena\": not an amount: \"x\"\n"
               "brevina-convert: row 5, column 2 \"Cena\": ambiguous amount: \"1.000\"; give --decimal-mark , if "
               "its \".\" groups thousands, or --decimal-mark . if it is decimal\n"
               "brevina-convert: 2 of 5 rows were not converted\n" +
                totalLines("2 amounts", "1264,686 Sk", "41,98 €", "41,98 €", "0,00 €");
        QTest::newRow("four decimals, twenty in the amounts")
            << QStringList{"--total", "--decimals", "4", "0,12345678901234567890", "0,00000000000000000010"}
            << QByteArray() << QByteArray("0,0041 €\n0,0000 €\n")
            << totalLines("2 amounts", "0,12345678901234567900 Sk", "0,0041 €", "0,0041 €", "0,0000 €", 4);
        QTest::newRow("one amount") << QStringList{"--total", "30,126"} << QByteArray() << QByteArray("1,00 €\n")
                                    << totalLines("1 amount", "30,126 Sk", "1,00 €", "1,00 €", "0,00 €");
        QTest::newRow("no amount at all") << QStringList{"--total"} << QByteArray() << QByteArray()
                                          << totalLines("0 amounts", "0 Sk", "0,00 €", "0,00 €", "0,00 €");
        QTest::newRow("--verbose: the rule alone, after the count")
            << QStringList{"--verbose", "--decimals", "3", "--from", "eur", "1", "x"} << QByteArray()
            << QByteArray("30,126 Sk\n\n")
            << "brevina-convert: argument 2, column 1: not an amount: \"x\"\n"
               "brevina-convert: 1 of 2 arguments was not converted\n" +
                ruleLine(3);
        QTest::newRow("help: no totals") << QStringList{"--total", "--help"} << QByteArray()
                                         << QByteArray(brevina::cli::helpText().data()) << QByteArray();
    }

    void totals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expectedOut);
        QFETCH(QByteArray, expectedErr);
        const ProgramRun run = runInProcess(arguments, input);
        QCOMPARE(run.out, expectedOut);
        QCOMPARE(run.err, expectedErr);
    }

    // A sum whose value in crowns exceeds the number range, though each
    // amount's does not: the sums are still exact, the one conversion fails.
    void sumBeyondTheRange()
    {
        const QString amount = "3" + QString(4930, '0');
        const ProgramRun run = runInProcess({"--total", "--from", "eur", "--no-unit", amount, amount}, {});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains("brevina-convert: total of the 2 amounts converted: 6" + QByteArray(4930, '0') +
                                  " €\nbrevina-convert: that total converted once: beyond the number range\n"
                                  "brevina-convert: sum of the converted amounts: 1807"),
                 run.err.left(200).constData());
        QVERIFY(!run.err.contains("difference"));
    }

    // A run cut short by a failure has no totals: they would add up part of the list.
    void noTotalsAfterAFailure()
    {
        const ProgramRun run = runInProcess({"--total", "--encoding", "windows-1250"}, QByteArray("1\n\x98\n"));
        QCOMPARE(run.status, 3);
        QVERIFY2(!run.err.contains("total"), run.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestConvertTotals)
#include "test_convert_totals.moc"
