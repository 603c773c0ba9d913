// brevina-convert as a whole: the program run in-process on string streams,
// the converter's fresh window per amount, and the real executable end to end.
#include <QProcess>
#include <QtTest>

#include <sstream>
#include <string>
#include <vector>

#include "argument_vector_testing.h"
#include "converter_program.h"
#include "line_converter.h"

using brevina::cli::LineConverter;
using brevina::cli::LineResult;

namespace {

struct ProgramRun {
    QString out;
    QString err;
    int status = -1;
};

ProgramRun runInProcess(const QStringList& arguments, const QByteArray& input)
{
    const ArgumentVector argv(arguments);
    std::istringstream in(input.toStdString());
    std::ostringstream out;
    std::ostringstream err;
    const int status = brevina::cli::runConverter(argv.span(), in, out, err);
    return {QString::fromStdString(out.str()), QString::fromStdString(err.str()), status};
}

ProgramRun runExecutable(const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(QStringLiteral(BREVINA_CONVERT_PATH), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError()),
            process.exitCode()};
}

void addRunColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expectedOut");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<QString>("expectedErr");  // a part of standard error; empty: nothing at all
}

void checkRun(const ProgramRun& run)
{
    QFETCH(QString, expectedOut);
    QFETCH(int, expectedStatus);
    QFETCH(QString, expectedErr);
    QCOMPARE(run.out, expectedOut);
    QCOMPARE(run.status, expectedStatus);
    if (expectedErr.isEmpty()) {
        QCOMPARE(run.err, QString());
    } else {
        QVERIFY2(run.err.contains(expectedErr), qPrintable(run.err));
    }
}

}  // namespace

class TestConvertProgram : public QObject {
    Q_OBJECT

private slots:
    void inProcess_data()
    {
        addRunColumns();
        const QString sevens(5000, '7');
        QTest::newRow("price list from standard input")
            << QStringList{} << QByteArray("1\n30,126\n0,15063\nabc\n") << "0,03 €\n1,00 €\n0,01 €\n\n" << 1
            << "brevina-convert: line 4: not an amount: \"abc\"\n";
        QTest::newRow("euros") << QStringList{"--from", "eur"} << QByteArray("1\n0,25\n-1\n")
                               << "30,13 Sk\n7,53 Sk\n-30,13 Sk\n" << 0 << "";
        QTest::newRow("3 decimals") << QStringList{"--decimals", "3"} << QByteArray("100\n0,015063\n")
                                    << "3,319 €\n0,001 €\n" << 0 << "";
        QTest::newRow("euros at 4 decimals") << QStringList{"--from", "eur", "--decimals", "4"}
                                             << QByteArray("3,3193\n0,125\n") << "99,9972 Sk\n3,7658 Sk\n" << 0 << "";
        QTest::newRow("CRLF line endings") << QStringList{} << QByteArray("1\r\n30,126\r\n") << "0,03 €\n1,00 €\n" << 0 << "";
        QTest::newRow("last line without line end") << QStringList{} << QByteArray("1\n100") << "0,03 €\n3,32 €\n" << 0 << "";
        QTest::newRow("empty line stays empty, no error") << QStringList{} << QByteArray("1\n\n2\n")
                                                          << "0,03 €\n\n0,07 €\n" << 0 << "";
        QTest::newRow("arguments instead of standard input")
            << QStringList{"1", "x", "1.5e"} << QByteArray("99\n") << "0,03 €\n\n0,05 €\n" << 1
            << "brevina-convert: argument 2: not an amount: \"x\"\n";
        QTest::newRow("euro field turns e into a comma") << QStringList{"--from", "eur", "1e"} << QByteArray()
                                                         << "30,13 Sk\n" << 0 << "";
        QTest::newRow("lone minus rejected") << QStringList{"-"} << QByteArray() << "\n" << 1 << "argument 1";
        QTest::newRow("only the suffix rejected") << QStringList{"--from", "eur", " €"} << QByteArray() << "\n" << 1
                                                  << "not an amount: \" €\"";
        QTest::newRow("large amounts in fixed notation") << QStringList{"30126000000000000000"} << QByteArray()
                                                         << "1000000000000000000,00 €\n" << 0 << "";
        QTest::newRow("overflow, long amount shortened") << QStringList{"1", sevens} << QByteArray() << "0,03 €\n\n" << 1
            << "argument 2: Floating point overflow: \"" + sevens.left(60) + "...\"\n";
        QTest::newRow("version") << QStringList{"--version"} << QByteArray() << "brevina-convert 1.0.0.0\n" << 0 << "";
        QTest::newRow("usage error") << QStringList{"--decimals", "5"} << QByteArray("1\n") << "" << 2
                                     << "--decimals takes 2, 3 or 4";
    }

    void inProcess()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        checkRun(runInProcess(arguments, input));
    }

    void helpGoesToStandardOutput()
    {
        const ProgramRun run = runInProcess({"--help"}, {});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith("Usage: brevina-convert [--from sk|eur] [--decimals 2|3|4] [AMOUNT...]\n"));
        QCOMPARE(run.err, QString());
    }

    // Every amount goes into a window of its own: nothing remembered from
    // the line before is restored.
    void eachAmountStartsAFreshWindow()
    {
        LineConverter converter({brevina::cli::SourceCurrency::Crowns, brevina::Precision::Two});
        QCOMPARE(converter.convert("1").text, std::string_view("0,03 €"));
        QCOMPARE(converter.convert("x").outcome, LineResult::Outcome::Rejected);
        QCOMPARE(converter.convert("").outcome, LineResult::Outcome::Empty);
        const LineResult last = converter.convert("2");
        QCOMPARE(last.outcome, LineResult::Outcome::Converted);
        QCOMPARE(last.text, std::string_view("0,07 €"));
    }

    void executable_data()
    {
        addRunColumns();
        QTest::newRow("price list from standard input")
            << QStringList{} << QByteArray("1\n30,126\n0,15063\nabc\n") << "0,03 €\n1,00 €\n0,01 €\n\n" << 1
            << "brevina-convert: line 4: not an amount: \"abc\"\n";
        QTest::newRow("euro arguments") << QStringList{"--from", "eur", "1", "0,5"} << QByteArray()
                                        << "30,13 Sk\n15,06 Sk\n" << 0 << "";
        QTest::newRow("usage error") << QStringList{"--bogus"} << QByteArray() << "" << 2 << "Usage: brevina-convert";
        QTest::newRow("version") << QStringList{"--version"} << QByteArray() << "brevina-convert 1.0.0.0\n" << 0 << "";
    }

    void executable()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        checkRun(runExecutable(arguments, input));
    }
};

QTEST_GUILESS_MAIN(TestConvertProgram)
#include "test_convert_program.moc"
