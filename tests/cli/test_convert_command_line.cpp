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

class TestConvertCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<SourceCurrency>("from");
        QTest::addColumn<Precision>("decimals");
        QTest::addColumn<QStringList>("amounts");

        using A = CommandLine::Action;
        const auto sk = SourceCurrency::Crowns;
        const auto eur = SourceCurrency::Euros;
        QTest::newRow("no arguments: crowns, 2 decimals, standard input")
            << QStringList{} << A::Convert << sk << Precision::Two << QStringList{};
        QTest::newRow("amounts only") << QStringList{"1", "30,126"} << A::Convert << sk << Precision::Two << QStringList{"1", "30,126"};
        QTest::newRow("from eur, separate value") << QStringList{"--from", "eur", "1"} << A::Convert << eur << Precision::Two << QStringList{"1"};
        QTest::newRow("from sk after =") << QStringList{"--from=sk"} << A::Convert << sk << Precision::Two << QStringList{};
        QTest::newRow("decimals 3") << QStringList{"--decimals", "3"} << A::Convert << sk << Precision::Three << QStringList{};
        QTest::newRow("decimals 4 after =, options after amounts")
            << QStringList{"5", "--decimals=4", "--from", "eur"} << A::Convert << eur << Precision::Four << QStringList{"5"};
        QTest::newRow("negative amount and lone minus are amounts")
            << QStringList{"-5", "-"} << A::Convert << sk << Precision::Two << QStringList{"-5", "-"};
        QTest::newRow("double dash ends the options")
            << QStringList{"--", "--from"} << A::Convert << sk << Precision::Two << QStringList{"--from"};
        QTest::newRow("help wins over what follows") << QStringList{"--help", "--bogus"} << A::ShowHelp << sk << Precision::Two << QStringList{};
        QTest::newRow("version") << QStringList{"--version"} << A::ShowVersion << sk << Precision::Two << QStringList{};
        QTest::newRow("unknown option") << QStringList{"--to", "eur"} << A::UsageError << sk << Precision::Two << QStringList{};
        QTest::newRow("unknown currency") << QStringList{"--from", "usd"} << A::UsageError << sk << Precision::Two << QStringList{};
        QTest::newRow("currency in capitals") << QStringList{"--from", "EUR"} << A::UsageError << sk << Precision::Two << QStringList{};
        QTest::newRow("decimals out of range") << QStringList{"--decimals", "5"} << A::UsageError << sk << Precision::Two << QStringList{};
        QTest::newRow("empty decimals after =") << QStringList{"--decimals="} << A::UsageError << sk << Precision::Two << QStringList{};
        QTest::newRow("missing value") << QStringList{"1", "--decimals"} << A::UsageError << sk << Precision::Two << QStringList{};
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(SourceCurrency, from);
        QFETCH(Precision, decimals);
        QFETCH(QStringList, amounts);

        const ArgumentVector argv(arguments);

        const CommandLine parsed = brevina::cli::parseCommandLine(argv.span());

        QCOMPARE(parsed.action, action);
        QCOMPARE(parsed.error.empty(), action != CommandLine::Action::UsageError);
        if (action == CommandLine::Action::Convert) {
            QCOMPARE(parsed.options.from, from);
            QCOMPARE(parsed.options.decimals, decimals);
            QStringList parsedAmounts;
            for (const std::string_view amount : parsed.amounts) {
                parsedAmounts << QString::fromUtf8(amount.data(), static_cast<qsizetype>(amount.size()));
            }
            QCOMPARE(parsedAmounts, amounts);
        }
    }
};

QTEST_APPLESS_MAIN(TestConvertCommandLine)
#include "test_convert_command_line.moc"
