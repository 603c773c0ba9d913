// SPDX-License-Identifier: MIT
// The executable's messages, summary and help in the user's language: Slovak
// where the locale (or LANGUAGE) asks for it, through the catalogue that the
// build puts beside it, English otherwise; the converted bytes and the exit
// status the same in both.
#include <QProcess>
#include <QtTest>

#include <clocale>

namespace {

// What one finished process left behind: its two output streams as raw bytes and its exit status.
struct Run {
    QByteArray out;
    QByteArray err;
    // Stays -1 when the process did not start, crashed or ran out of time. A normal exit gives 0
    // to 255, so this cannot be mistaken for one.
    int status = -1;
};

// The program with only the locale variables given, none inherited.
Run runIn(const QStringList& locale, const QStringList& arguments, const QByteArray& input)
{
    // The rest of the environment is kept. Only the four locale variables go, because one left
    // over from the developer's session, LANGUAGE above all, could outrank the setting under test.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(name);
    // Splits at the first "=": "LC_ALL=C.UTF-8" gives the name "LC_ALL" and the value "C.UTF-8". A
    // further "=" would stay in the value.
    for (const QString& setting : locale)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BREVINA_CONVERT_PATH), arguments);
    process.write(input);
    // Sends end of input once the written bytes are through. Without it a program reading standard
    // input would wait for more until the time limit below.
    process.closeWriteChannel();
    // A start that failed also ends here, as waitForFinished() then returns false. The caller gets
    // the default Run, with empty streams and status -1.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

// Two ways to ask for Slovak: LANGUAGE over a locale that is not Slovak, and the Slovak locale
// alone. The second works only where that locale is installed, which initTestCase() checks.
const QStringList slovakByLanguage{"LANGUAGE=sk", "LC_ALL=C.UTF-8"};
const QStringList slovakLocale{"LC_ALL=sk_SK.UTF-8"};
const QStringList englishLocale{"LANG=C.UTF-8"};

const QStringList csvWithHeader{"--column", "2", "--header"};
// A header, a record over two lines, an ambiguous amount, a record without
// the price.
const QByteArray priceList("Názov;Cena\n\"Syr\nNiva\";x\nChlieb;1.000\nMlieko\n");

}  // namespace

// Starts the built executable as a child process for every run, so that each gets its own locale
// variables and this process keeps its own. The table test compares three runs of each row, one in
// English and two in Slovak; the other tests cover the help text and a language that has no
// catalogue.
class TestConvertLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The second way to ask for Slovak needs the locale itself.
        if (std::setlocale(LC_ALL, "sk_SK.UTF-8") == nullptr)
            QFAIL("the locale sk_SK.UTF-8 is missing: `make deps-test` builds it with localedef");
        // The call above was only a probe; this puts the test process back into the "C" locale, in
        // which it started.
        std::setlocale(LC_ALL, "C");
    }

    void messagesInTheUsersLanguage_data()
    {
        // A row holds one command line and the beginning of the error text in both languages. It
        // has no columns for output and status, since those are compared between the runs.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expectedSlovak");
        QTest::addColumn<QByteArray>("expectedEnglish");

        QTest::newRow("rows as a spreadsheet numbers them, the file's line where it differs")
            << csvWithHeader << priceList
            << QByteArray("brevina-convert: riadok 2 (v súbore riadok 3), stĺpec 2 \"Cena\": nie je suma: \"x\"\n"
                          "brevina-convert: riadok 3 (v súbore riadok 4), stĺpec 2 \"Cena\": nejednoznačná suma: "
                          "\"1.000\"; zadajte --decimal-mark , ak jej „.“ oddeľuje tisíce, alebo --decimal-mark . "
                          "ak je desatinná\n"
                          "brevina-convert: riadok 4 (v súbore riadok 5), stĺpec 2 \"Cena\": bunka chýba: "
                          "\"Mlieko\"\n"
                          "brevina-convert: neprevedené riadky: 3 z 3\n")
            << QByteArray("brevina-convert: row 2 (line 3), column 2 \"Cena\": not an amount: \"x\"\n"
                          "brevina-convert: row 3 (line 4), column 2 \"Cena\": ambiguous amount: \"1.000\"; give "
                          "--decimal-mark , if its \".\" groups thousands, or --decimal-mark . if it is decimal\n"
                          "brevina-convert: row 4 (line 5), column 2 \"Cena\": no such cell: \"Mlieko\"\n"
                          "brevina-convert: 3 of 3 rows were not converted\n");
        // Here row and line number agree, so the message gives the row alone. With no --header the
        // first line is data and counts towards the 2.
        QTest::newRow("a row on its own line, no header")
            << QStringList{"--column", "1"} << QByteArray("1\n2 x\n")
            << QByteArray("brevina-convert: riadok 2, stĺpec 1: nie je suma: \"2 x\"\n"
                          "brevina-convert: neprevedené riadky: 1 z 2\n")
            << QByteArray("brevina-convert: row 2, column 1: not an amount: \"2 x\"\n"
                          "brevina-convert: 1 of 2 rows was not converted\n");
        QTest::newRow("plain lines, the encoding's remedy")
            << QStringList{}
            << QByteArray("\xc8"
                          "aj\n1\n")
            << QByteArray("brevina-convert: riadok 1, znak 1: nie je UTF-8; ak je súbor vo Windows-1250, ako ho "
                          "zapisujú tabuľkové procesory vo Windows, zadajte --encoding windows-1250\n"
                          "brevina-convert: riadok 1, znak 1: nie je suma: \"\\xc8"
                          "aj\"\n"
                          "brevina-convert: neprevedené riadky: 1 z 2\n")
            << QByteArray("brevina-convert: line 1, column 1: not UTF-8; if the file is in Windows-1250, as "
                          "spreadsheets on Windows write it, give --encoding windows-1250\n"
                          "brevina-convert: line 1, column 1: not an amount: \"\\xc8"
                          "aj\"\n"
                          "brevina-convert: 1 of 2 lines was not converted\n");
        // The bad byte is in the name cell, outside the price column, so the position is a line
        // and a character of the file and not a row and a column.
        QTest::newRow("delimited text not in UTF-8: the file's line and character, not a column")
            << csvWithHeader
            << QByteArray("Názov;Cena\n"
                          "\xc8"
                          "aj;1\n")
            << QByteArray("brevina-convert: riadok 2, znak 1: nie je UTF-8; ak je súbor vo Windows-1250, ako ho "
                          "zapisujú tabuľkové procesory vo Windows, zadajte --encoding windows-1250\n")
            << QByteArray("brevina-convert: line 2, character 1: not UTF-8; if the file is in Windows-1250, as "
                          "spreadsheets on Windows write it, give --encoding windows-1250\n");
        // The position is that of the offending character within the argument: the "e" is the
        // second one of "2e".
        QTest::newRow("arguments") << QStringList{"1", "2e"} << QByteArray()
                                   << QByteArray("brevina-convert: argument 2, znak 2: nie je suma: \"2e\"\n"
                                                 "brevina-convert: neprevedené argumenty: 1 z 2\n")
                                   << QByteArray("brevina-convert: argument 2, column 2: not an amount: \"2e\"\n"
                                                 "brevina-convert: 1 of 2 arguments was not converted\n");
        // 0,15063 / 30,1260 is exactly 0,005, a half, which rounds away from zero to 0,01. Two
        // such results add up to 0,02, while the total 0,30126 converted once is 0,01, so the
        // difference is 0,01 - 0,02 = -0,01. Any other rounding of halves would change these
        // lines.
        QTest::newRow("totals")
            << QStringList{"--total", "0,15063", "0,15063"} << QByteArray()
            << QByteArray("brevina-convert: pravidlo: 1 € = 30,1260 Sk; koruny sa ním delia, eurá násobia, nikdy nie "
                          "obráteným kurzom; zaokrúhľuje sa raz, na konci, na 2 desatinné miesta, polovica smerom od "
                          "nuly\n"
                          "brevina-convert: súčet pôvodných súm (2): 0,30126 Sk\n"
                          "brevina-convert: súčet prevedený naraz: 0,01 €\n"
                          "brevina-convert: súčet prevedených súm: 0,02 €\n"
                          "brevina-convert: rozdiel, prevedené naraz mínus súčet prevedených: -0,01 €\n")
            << QByteArray("brevina-convert: rule: 1 € = 30,1260 Sk; crowns are divided by it, euros multiplied by it, "
                          "never by an inverse rate; rounded once, at the end, to 2 decimals, halves away from zero\n"
                          "brevina-convert: total of the 2 amounts converted: 0,30126 Sk\n"
                          "brevina-convert: that total converted once: 0,01 €\n"
                          "brevina-convert: sum of the converted amounts: 0,02 €\n"
                          "brevina-convert: difference, converted once less the sum: -0,01 €\n");
        QTest::newRow("a wrong command line: the reason and the usage")
            << QStringList{"--from", "usd"} << QByteArray()
            << QByteArray("brevina-convert: --from berie sk alebo eur, nie \"usd\"\nPoužitie: brevina-convert "
                          "[VOĽBA...] [--] SUMA...\n")
            << QByteArray("brevina-convert: --from takes sk or eur, not \"usd\"\nUsage: brevina-convert "
                          "[OPTION...] [--] AMOUNT...\n");
        // Slovak has separate plural forms for 2 to 4 and for 5 and more; two fields need "polia".
        QTest::newRow("a --column beyond the first record, by the number of fields")
            << QStringList{"--column", "3"} << QByteArray("a;b\n")
            << QByteArray("brevina-convert: --column 3 je za koncom prvého záznamu, ktorý má 2 polia; skontrolujte "
                          "--column a --delimiter\n")
            << QByteArray("brevina-convert: --column 3 is beyond the first record, which has 2 fields; check "
                          "--column and --delimiter\n");
    }

    // The same run in each language: the same output and status, each
    // language's own words.
    void messagesInTheUsersLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expectedSlovak);
        QFETCH(QByteArray, expectedEnglish);
        // The English run comes first because the Slovak runs below are measured against its
        // output and status.
        const Run english = runIn(englishLocale, arguments, input);
        // Only the beginning is compared, as more may follow the expected text, such as the rest
        // of the usage.
        QVERIFY2(english.err.startsWith(expectedEnglish), english.err.constData());
        for (const QStringList& slovak : {slovakByLanguage, slovakLocale}) {
            const Run run = runIn(slovak, arguments, input);
            // The message names the locale setting, since the same check runs for both.
            QVERIFY2(run.err.startsWith(expectedSlovak), qPrintable(slovak.join(' ') + ": " + run.err));
            // Two runs that never finished would be equal here as well, both with no output and
            // status -1. The check of the error text before it rules that out, because no row
            // expects an empty text.
            QCOMPARE(run.out, english.out);
            QCOMPARE(run.status, english.status);
        }
    }

    void helpInTheUsersLanguage()
    {
        // Help is looked for on standard output, not among the messages, and with status 0.
        const Run slovak = runIn(slovakLocale, {"--help"}, {});
        QVERIFY2(slovak.out.startsWith("Použitie: brevina-convert [VOĽBA...] [--] SUMA...\n"), slovak.out.constData());
        QVERIFY2(slovak.out.contains("Návratový kód: 0, ak sa previedli všetky sumy"), slovak.out.constData());
        // The expected text runs over a line break, so the place where the translated paragraph
        // wraps is checked too.
        QVERIFY2(slovak.out.contains("Pravidlo: 1 € = 30,1260 Sk. Koruny sa ním delia a eurá násobia, nikdy nie\n"
                                     "obráteným kurzom; výsledok sa zaokrúhli raz, na konci,"),
                 slovak.out.constData());
        QCOMPARE(slovak.status, 0);
        const Run english = runIn(englishLocale, {"--help"}, {});
        QVERIFY2(english.out.startsWith("Usage: brevina-convert [OPTION...] [--] AMOUNT...\n"),
                 english.out.constData());
    }

    // Another language with no catalogue of its own falls back to English.
    void otherLanguagesInEnglish()
    {
        // LANGUAGE asks for German over a locale that is itself not German. The whole error text
        // is compared here, not just its beginning, so nothing may follow the summary line.
        const Run run = runIn({"LANGUAGE=de", "LC_ALL=C.UTF-8"}, {"x"}, {});
        QCOMPARE(run.err,
                 QByteArray("brevina-convert: argument 1, column 1: not an amount: \"x\"\n"
                            "brevina-convert: 1 of 1 arguments was not converted\n"));
    }
};

// No GUI is needed: waitForFinished() handles the child's input and output itself, without a
// running event loop.
QTEST_GUILESS_MAIN(TestConvertLanguages)
#include "test_convert_languages.moc"
