// SPDX-License-Identifier: MIT
// The arguments of brevina-convert: options, amounts and usage errors.
#include <QtTest>

#include <string>
#include <vector>

#include "argument_vector_testing.h"
#include "command_line.h"

using brevina::Precision;
using brevina::cli::CommandLine;
using brevina::cli::SourceCurrency;

Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(SourceCurrency)
Q_DECLARE_METATYPE(Precision)

namespace {

// The options as one comparable text: "from decimals column delimiter header".
QString optionsText(const brevina::cli::ConvertOptions& options)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(options.from == SourceCurrency::Crowns ? "sk" : "eur")
        .arg(brevina::decimalsOf(options.decimals))
        .arg(options.column)
        .arg(QChar::fromLatin1(options.delimiter))
        .arg(options.header ? "header" : "-");
}

}  // namespace

class TestConvertCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("options");  // as optionsText writes them
        QTest::addColumn<QStringList>("amounts");

        using A = CommandLine::Action;
        const QString defaults = "sk 2 0 ; -";
        QTest::newRow("no arguments: crowns, 2 decimals, standard input")
            << QStringList{} << A::Convert << defaults << QStringList{};
        QTest::newRow("amounts only") << QStringList{"1", "30,126"} << A::Convert << defaults
                                      << QStringList{"1", "30,126"};
        QTest::newRow("from eur, separate value")
            << QStringList{"--from", "eur", "1"} << A::Convert << "eur 2 0 ; -" << QStringList{"1"};
        QTest::newRow("from sk after =") << QStringList{"--from=sk"} << A::Convert << defaults << QStringList{};
        QTest::newRow("decimals 4 after =, options after amounts")
            << QStringList{"5", "--decimals=4", "--from", "eur"} << A::Convert << "eur 4 0 ; -" << QStringList{"5"};
        QTest::newRow("negative amounts and lone minus are amounts")
            << QStringList{"-5", "-,5", "-.5", "-"} << A::Convert << defaults << QStringList{"-5", "-,5", "-.5", "-"};
        QTest::newRow("empty argument is an amount") << QStringList{""} << A::Convert << defaults << QStringList{""};
        QTest::newRow("double dash ends the options")
            << QStringList{"--", "--from", "-h"} << A::Convert << defaults << QStringList{"--from", "-h"};
        QTest::newRow("column with default delimiter")
            << QStringList{"--column", "2"} << A::Convert << "sk 2 2 ; -" << QStringList{};
        QTest::newRow("column, delimiter after =, header") << QStringList{"--column=3", "--delimiter=,", "--header"}
                                                           << A::Convert << "sk 2 3 , header" << QStringList{};
        QTest::newRow("tab as delimiter")
            << QStringList{"--column", "1", "--delimiter", "\t"} << A::Convert << "sk 2 1 \t -" << QStringList{};
        QTest::newRow("help wins over what follows")
            << QStringList{"--help", "--bogus"} << A::ShowHelp << defaults << QStringList{};
        QTest::newRow("-h is help") << QStringList{"5", "-h"} << A::ShowHelp << defaults << QStringList{};
        QTest::newRow("version") << QStringList{"--version"} << A::ShowVersion << defaults << QStringList{};

        const QStringList none;
        QTest::newRow("unknown long option") << QStringList{"--to", "eur"} << A::UsageError << defaults << none;
        QTest::newRow("unknown short option") << QStringList{"-x"} << A::UsageError << defaults << none;
        QTest::newRow("short options are not bundled") << QStringList{"-hv"} << A::UsageError << defaults << none;
        QTest::newRow("unknown currency") << QStringList{"--from", "usd"} << A::UsageError << defaults << none;
        QTest::newRow("currency in capitals") << QStringList{"--from", "EUR"} << A::Convert << "eur 2 0 ; -" << none;
        QTest::newRow("crowns in any case") << QStringList{"--from=Sk"} << A::Convert << defaults << none;
        QTest::newRow("tab by name") << QStringList{"--column", "1", "--delimiter", "tab"} << A::Convert
                                     << "sk 2 1 \t -" << none;
        QTest::newRow("tab as backslash t")
            << QStringList{"--column", "1", "--delimiter=\\t"} << A::Convert << "sk 2 1 \t -" << none;
        QTest::newRow("capital letter after - is an option") << QStringList{"-V"} << A::UsageError << defaults << none;
        QTest::newRow("decimals out of range") << QStringList{"--decimals", "5"} << A::UsageError << defaults << none;
        QTest::newRow("empty decimals after =") << QStringList{"--decimals="} << A::UsageError << defaults << none;
        QTest::newRow("missing value") << QStringList{"1", "--decimals"} << A::UsageError << defaults << none;
        QTest::newRow("column 0") << QStringList{"--column", "0"} << A::UsageError << defaults << none;
        QTest::newRow("column not a number") << QStringList{"--column", "2x"} << A::UsageError << defaults << none;
        QTest::newRow("column far too large")
            << QStringList{"--column", "99999999999999999999"} << A::UsageError << defaults << none;
        QTest::newRow("delimiter of two characters")
            << QStringList{"--column", "1", "--delimiter", ";;"} << A::UsageError << defaults << none;
        QTest::newRow("quote as delimiter")
            << QStringList{"--column", "1", "--delimiter", "\""} << A::UsageError << defaults << none;
        QTest::newRow("delimiter without column")
            << QStringList{"--delimiter", ","} << A::UsageError << defaults << none;
        QTest::newRow("header without column") << QStringList{"--header"} << A::UsageError << defaults << none;
        QTest::newRow("header with a value")
            << QStringList{"--column", "1", "--header=yes"} << A::UsageError << defaults << none;
        QTest::newRow("column with amounts as arguments")
            << QStringList{"--column", "1", "5"} << A::UsageError << defaults << none;
        QTest::newRow("input with amounts as arguments")
            << QStringList{"--input", "a.csv", "5"} << A::UsageError << defaults << none;
        QTest::newRow("decimal mark other than , or .")
            << QStringList{"--decimal-mark", ";"} << A::UsageError << defaults << none;
        QTest::newRow("empty encoding") << QStringList{"--encoding="} << A::UsageError << defaults << none;
        QTest::newRow("empty input name") << QStringList{"--input", ""} << A::UsageError << defaults << none;
        QTest::newRow("no-unit with a value") << QStringList{"--no-unit=yes"} << A::UsageError << defaults << none;
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, options);
        QFETCH(QStringList, amounts);

        const ArgumentVector argv(arguments);

        const CommandLine parsed = brevina::cli::parseCommandLine(argv.span());

        QCOMPARE(parsed.action, action);
        QCOMPARE(parsed.error.empty(), action != CommandLine::Action::UsageError);
        if (action == CommandLine::Action::Convert) {
            QCOMPARE(optionsText(parsed.options), options);
            QStringList parsedAmounts;
            for (const std::string_view amount : parsed.amounts) {
                parsedAmounts << QString::fromUtf8(amount.data(), static_cast<qsizetype>(amount.size()));
            }
            QCOMPARE(parsedAmounts, amounts);
        }
    }

    // The options about the text and the files, as "mark unit encoding input output".
    void fileAndTextOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("options");
        QTest::newRow("defaults") << QStringList{} << "either unit - - -";
        QTest::newRow("decimal comma") << QStringList{"--decimal-mark", ","} << "comma unit - - -";
        QTest::newRow("decimal point after =") << QStringList{"--decimal-mark=."} << "point unit - - -";
        QTest::newRow("no unit") << QStringList{"--no-unit"} << "either - - - -";
        QTest::newRow("encoding") << QStringList{"--encoding", "windows-1250"} << "either unit windows-1250 - -";
        QTest::newRow("long file options")
            << QStringList{"--input", "in.csv", "--output=out.csv"} << "either unit - in.csv out.csv";
        QTest::newRow("short file options")
            << QStringList{"-i", "in.csv", "-o", "out.csv"} << "either unit - in.csv out.csv";
    }

    void fileAndTextOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, options);
        const ArgumentVector argv(arguments);
        const CommandLine parsed = brevina::cli::parseCommandLine(argv.span());
        QCOMPARE(parsed.action, CommandLine::Action::Convert);
        const brevina::cli::ConvertOptions& o = parsed.options;
        const auto text = [](std::string_view value) {
            return value.empty() ? QString("-") : QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
        };
        const char* const marks[] = {"either", "comma", "point"};
        const QString parsedText = QStringList{marks[static_cast<int>(o.decimalMark)], o.unit ? "unit" : "-",
                                               text(o.encoding), text(o.inputFile), text(o.outputFile)}
                                       .join(' ');
        QCOMPARE(parsedText, options);
    }

    // What a user typed wrong is shown escaped, never raw.
    void usageErrorEscapesTheArgument()
    {
        const ArgumentVector argv(QStringList{"--from", "\x1b[31m"});
        const CommandLine parsed = brevina::cli::parseCommandLine(argv.span());
        QCOMPARE(QString::fromStdString(parsed.error), QString("--from takes sk or eur, not \"\\x1b[31m\""));
    }
};

QTEST_APPLESS_MAIN(TestConvertCommandLine)
#include "test_convert_command_line.moc"
