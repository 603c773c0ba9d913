// SPDX-License-Identifier: MIT
// The arguments of brevina-convert: options, amounts and usage errors, with
// the option at fault and why.
#include <QtTest>

#include <string>
#include <string_view>
#include <vector>

#include "argument_vector_testing.h"
#include "session/command_line.h"

using brevina::ConversionDirection;
using brevina::Precision;
using brevina::cli::CommandLine;
using brevina::cli::UsageReason;

// Runs parseCommandLine on lists of arguments and compares the action, options, amounts or usage
// error it returns, then holds the help text and the manual page to the same rules. Most tests
// come in pairs: a _data method fills a table, and Qt Test calls the method of the same name once
// per row, where QFETCH reads the columns by name. Each list goes through an ArgumentVector held
// in a named local, so it lasts as long as the parsed result read after it. These declarations let
// the enums be table columns.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(UsageReason)
Q_DECLARE_METATYPE(ConversionDirection)
Q_DECLARE_METATYPE(Precision)

namespace {

// The options as one comparable text: "from decimals column delimiter header".
QString optionsText(const brevina::cli::ConvertOptions& options)
{
    // Each arg() fills the lowest numbered marker left, so the order of the calls is the order of
    // the words. Column 0 stands for no column and "-" for no header. The delimiter goes in as it
    // is, so a tab shows as a real tab: "sk 2 1 \t -".
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(options.direction == ConversionDirection::CrownsToEuros ? "sk" : "eur")
        .arg(brevina::decimalsOf(options.decimals))
        .arg(options.column)
        .arg(QChar::fromLatin1(options.delimiter))
        .arg(options.header ? "header" : "-");
}

}  // namespace

// The class has no fields, so no test depends on what another one left behind. Qt Test finds the
// tests as private slots, and a slot whose name ends in _data only supplies rows.
class TestConvertCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Rows for command lines that are accepted, help and version included. For those two, the
    // options and amounts columns are only fillers, as parse() compares them for Convert alone.
    void parse_data()
    {
        // Every row must stream its values in the order and with the types of these columns, and
        // the QFETCH lines in parse() must use the same names and types. A mismatch shows only
        // when the test runs.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("options");  // as optionsText writes them
        QTest::addColumn<QStringList>("amounts");

        using A = CommandLine::Action;
        // Crowns to euros, two decimals, no column, semicolon, no header. Rows that expect this
        // text show that their arguments change none of the five.
        const QString defaults = "sk 2 0 ; -";
        QTest::newRow("no arguments: crowns, 2 decimals, standard input")
            << QStringList{} << A::Convert << defaults << QStringList{};
        // The amounts are expected as typed: the comma in "30,126" neither splits the argument nor
        // is converted at this stage.
        QTest::newRow("amounts only") << QStringList{"1", "30,126"} << A::Convert << defaults
                                      << QStringList{"1", "30,126"};
        QTest::newRow("from eur, separate value")
            << QStringList{"--from", "eur", "1"} << A::Convert << "eur 2 0 ; -" << QStringList{"1"};
        QTest::newRow("from sk after =") << QStringList{"--from=sk"} << A::Convert << defaults << QStringList{};
        QTest::newRow("decimals 4 after =, options after amounts")
            << QStringList{"5", "--decimals=4", "--from", "eur"} << A::Convert << "eur 4 0 ; -" << QStringList{"5"};
        // A minus followed by a digit, a comma, a point or nothing begins an amount. A minus
        // followed by a letter is an option, as the "-x" and "-V" rows of usageErrors_data show.
        QTest::newRow("negative amounts and lone minus are amounts")
            << QStringList{"-5", "-,5", "-.5", "-"} << A::Convert << defaults << QStringList{"-5", "-,5", "-.5", "-"};
        QTest::newRow("empty argument is an amount") << QStringList{""} << A::Convert << defaults << QStringList{""};
        // The "--" itself is not among the amounts. After it "-h" is plain text, so the action
        // stays Convert instead of ShowHelp.
        QTest::newRow("double dash ends the options")
            << QStringList{"--", "--from", "-h"} << A::Convert << defaults << QStringList{"--from", "-h"};
        QTest::newRow("column with default delimiter")
            << QStringList{"--column", "2"} << A::Convert << "sk 2 2 ; -" << QStringList{};
        QTest::newRow("column, delimiter after =, header") << QStringList{"--column=3", "--delimiter=,", "--header"}
                                                           << A::Convert << "sk 2 3 , header" << QStringList{};
        // The argument here is a real tab character. The rows further down give the word "tab" and
        // the two characters backslash and t, and all three must yield the same delimiter.
        QTest::newRow("tab as delimiter")
            << QStringList{"--column", "1", "--delimiter", "\t"} << A::Convert << "sk 2 1 \t -" << QStringList{};
        // "--bogus" alone would be a usage error. After --help it must not be reported, and
        // parse() also checks that the error text is empty.
        QTest::newRow("help wins over what follows")
            << QStringList{"--help", "--bogus"} << A::ShowHelp << defaults << QStringList{};
        QTest::newRow("-h is help") << QStringList{"5", "-h"} << A::ShowHelp << defaults << QStringList{};
        QTest::newRow("version") << QStringList{"--version"} << A::ShowVersion << defaults << QStringList{};

        const QStringList none;
        QTest::newRow("currency in capitals") << QStringList{"--from", "EUR"} << A::Convert << "eur 2 0 ; -" << none;
        QTest::newRow("crowns in any case") << QStringList{"--from=Sk"} << A::Convert << defaults << none;
        QTest::newRow("tab by name") << QStringList{"--column", "1", "--delimiter", "tab"} << A::Convert
                                     << "sk 2 1 \t -" << none;
        QTest::newRow("tab as backslash t")
            << QStringList{"--column", "1", "--delimiter=\\t"} << A::Convert << "sk 2 1 \t -" << none;
    }

    // Each usage error with its own message, so that a row refused for
    // another reason fails.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("option");
        QTest::addColumn<UsageReason>("reason");
        using R = UsageReason;
        // clang-format off
        QTest::newRow("unknown long option")
            << QStringList{"--to", "eur"} << QString("unknown option \"--to\"") << "--to" << R::UnknownOption;
        QTest::newRow("unknown short option")
            << QStringList{"-x"} << QString("unknown option \"-x\"") << "-x" << R::UnknownOption;
        // "-hv" is not read as -h followed by -v: the whole argument is reported as one unknown
        // option.
        QTest::newRow("short options are not bundled")
            << QStringList{"-hv"} << QString("unknown option \"-hv\"") << "-hv" << R::UnknownOption;
        QTest::newRow("unknown currency")
            << QStringList{"--from", "usd"} << QString("--from takes sk or eur, not \"usd\"") << "--from" << R::BadValue;
        QTest::newRow("capital letter after - is an option")
            << QStringList{"-V"} << QString("unknown option \"-V\"") << "-V" << R::UnknownOption;
        QTest::newRow("decimals out of range")
            << QStringList{"--decimals", "5"} << QString("--decimals takes 2, 3 or 4, not \"5\"") << "--decimals" << R::BadValue;
        // An equals sign with nothing after it does give a value, an empty one, so the reason is
        // BadValue. In the next row --decimals is the last argument with nothing to take, which is
        // NeedsValue.
        QTest::newRow("empty decimals after =")
            << QStringList{"--decimals="} << QString("--decimals takes 2, 3 or 4, not \"\"") << "--decimals" << R::BadValue;
        QTest::newRow("missing value")
            << QStringList{"1", "--decimals"} << QString("--decimals needs a value") << "--decimals" << R::NeedsValue;
        QTest::newRow("column 0")
            << QStringList{"--column", "0"} << QString("--column takes a column number from 1, not \"0\"") << "--column" << R::BadValue;
        // The whole value must be a number: the leading 2 of "2x" is not enough.
        QTest::newRow("column not a number")
            << QStringList{"--column", "2x"} << QString("--column takes a column number from 1, not \"2x\"") << "--column" << R::BadValue;
        // Twenty nines exceed the largest unsigned 64-bit number, 18446744073709551615, so the
        // value must be refused and not wrapped round to some valid column.
        QTest::newRow("column far too large")
            << QStringList{"--column", "99999999999999999999"} << QString("--column takes a column number from 1, not \"99999999999999999999\"") << "--column" << R::BadValue;
        // --column is given here so that the delimiter's value is the only fault. Without it the
        // row could fail with NeedsColumn instead.
        QTest::newRow("delimiter of two characters")
            << QStringList{"--column", "1", "--delimiter", ";;"} << QString("--delimiter takes one ASCII character other than a quote or a line end, or tab, not \";;\"") << "--delimiter" << R::BadValue;
        // The message shows the quote with a backslash before it, so it can be told from the
        // quotes around the value.
        QTest::newRow("quote as delimiter")
            << QStringList{"--column", "1", "--delimiter", "\""} << QString("--delimiter takes one ASCII character other than a quote or a line end, or tab, not \"\\\"\"") << "--delimiter" << R::BadValue;
        // This row and the next share one message, so only the option column tells which of the
        // two was at fault.
        QTest::newRow("delimiter without column")
            << QStringList{"--delimiter", ","} << QString("--delimiter and --header go with --column") << "--delimiter" << R::NeedsColumn;
        QTest::newRow("header without column")
            << QStringList{"--header"} << QString("--delimiter and --header go with --column") << "--header" << R::NeedsColumn;
        QTest::newRow("header with a value")
            << QStringList{"--column", "1", "--header=yes"} << QString("--header takes no value") << "--header" << R::TakesNoValue;
        // The option that rules out amounts is reported, not the stray "5".
        QTest::newRow("column with amounts as arguments")
            << QStringList{"--column", "1", "5"} << QString("--column reads the input; give no amounts as arguments") << "--column" << R::NoAmountsWanted;
        QTest::newRow("input with amounts as arguments")
            << QStringList{"--input", "a.csv", "5"} << QString("--input reads amounts from a file; give no amounts as arguments") << "--input" << R::NoAmountsWanted;
        QTest::newRow("decimal mark other than , or .")
            << QStringList{"--decimal-mark", ";"} << QString("--decimal-mark takes , or ., not \";\"") << "--decimal-mark" << R::BadValue;
        QTest::newRow("empty encoding")
            << QStringList{"--encoding="} << QString("--encoding needs the name of an encoding, such as windows-1250") << "--encoding" << R::BadValue;
        // An empty separate argument still counts as the value of --input, hence BadValue and not
        // NeedsValue.
        QTest::newRow("empty input name")
            << QStringList{"--input", ""} << QString("--input needs a file name") << "--input" << R::BadValue;
        QTest::newRow("no-unit with a value")
            << QStringList{"--no-unit=yes"} << QString("--no-unit takes no value") << "--no-unit" << R::TakesNoValue;
        // clang-format on
    }

    // --decimals takes the digit of every precision of the list and no
    // other, and the help and the manual page list exactly those digits.
    void decimalsOfEveryPrecision()
    {
        // The digits come from precisionRows, so a precision added there is expected of the
        // parser, the help and the manual without a change here.
        QStringList digits;
        for (const brevina::PrecisionRow& row : brevina::precisionRows)
            digits.append(QString::number(brevina::decimalsOf(row.precision)));
        // Trying all ten digits checks both sides: a listed digit must parse to that same number
        // of decimals, and an unlisted one must be a usage error.
        for (int digit = 0; digit <= 9; ++digit) {
            const QString value = QString::number(digit);
            const ArgumentVector argv({"--decimals", value});
            const CommandLine parsed = brevina::cli::parseCommandLine(argv.span());
            if (!digits.contains(value)) {
                QVERIFY2(parsed.action == CommandLine::Action::UsageError, qPrintable(value));
                continue;
            }
            QVERIFY2(parsed.action == CommandLine::Action::Convert, qPrintable(value));
            QCOMPARE(brevina::decimalsOf(parsed.options.decimals), digit);
        }
        const std::string_view help = brevina::cli::helpText();
        // With the digits 2, 3 and 4 this is "  --decimals 2|3|4 ". The space at the end matters:
        // a help line that went on with "|5" would not match.
        const QString helpLine = QStringLiteral("  --decimals %1 ").arg(digits.join(u'|'));
        // A string_view need not end in a null character, so the length is passed along with the
        // pointer.
        QVERIFY2(QString::fromUtf8(help.data(), static_cast<qsizetype>(help.size())).contains(helpLine),
                 qPrintable(helpLine));
        QFile manual(QStringLiteral(BREVINA_SOURCE_DIR "/cli/brevina-convert.1.in"));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        // Gives the roff line .BR \-\-decimals " " 2 | 3 | 4 for the same digits. The line end
        // closes the list, as the space does in the help.
        const QString manualLine =
            QStringLiteral(".BR \\-\\-decimals \" \" %1\n").arg(digits.join(QStringLiteral(" | ")));
        QVERIFY2(QString::fromUtf8(manual.readAll()).contains(manualLine), qPrintable(manualLine));
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QFETCH(QString, option);
        QFETCH(UsageReason, reason);
        const ArgumentVector argv(arguments);

        const CommandLine parsed = brevina::cli::parseCommandLine(argv.span());

        // The action comes first, since QCOMPARE leaves the test at the first difference and the
        // other fields matter only for a usage error.
        QCOMPARE(parsed.action, CommandLine::Action::UsageError);
        QCOMPARE(QString::fromStdString(parsed.error), error);
        QCOMPARE(QString::fromUtf8(parsed.usage.option.data(), static_cast<qsizetype>(parsed.usage.option.size())),
                 option);
        QCOMPARE(parsed.usage.reason, reason);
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
        QVERIFY(parsed.error.empty());
        // Help and version rows stop here: in the row "5", "-h" the expected amounts are empty
        // although an amount was typed.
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
        // A "-" means no unit in the second place and an empty text in the last three.
        QTest::newRow("defaults") << QStringList{} << "either unit - - -";
        QTest::newRow("decimal comma") << QStringList{"--decimal-mark", ","} << "comma unit - - -";
        QTest::newRow("decimal point after =") << QStringList{"--decimal-mark=."} << "point unit - - -";
        QTest::newRow("no unit") << QStringList{"--no-unit"} << "either - - - -";
        QTest::newRow("encoding") << QStringList{"--encoding", "windows-1250"} << "either unit windows-1250 - -";
        QTest::newRow("long file options")
            << QStringList{"--input", "in.csv", "--output=out.csv"} << "either unit - in.csv out.csv";
        // Expects the same text as the row above, so -i and -o must act just as --input and
        // --output do.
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
        // Indexed by the value of the decimalMark enum: 0 is either, 1 comma, 2 point. The names
        // must stay in the enum's order, and a new enumerator needs an entry here, or the index
        // runs past the end.
        const char* const marks[] = {"either", "comma", "point"};
        const QString parsedText = QStringList{marks[static_cast<int>(o.decimalMark)], o.unit ? "unit" : "-",
                                               text(o.encoding), text(o.inputFile), text(o.outputFile)}
                                       .join(' ');
        QCOMPARE(parsedText, options);
    }

    // What a user typed wrong is shown escaped, never raw.
    void usageErrorEscapesTheArgument()
    {
        // The value begins with the escape character, which would start a terminal colour sequence
        // if printed raw. The error must hold the four visible characters \x1b in its place.
        const ArgumentVector argv(QStringList{"--from", "\x1b[31m"});
        const CommandLine parsed = brevina::cli::parseCommandLine(argv.span());
        QCOMPARE(QString::fromStdString(parsed.error), QString("--from takes sk or eur, not \"\\x1b[31m\""));
    }

    // The usage a wrong command line prints is the help's head, line for
    // line, so that the two cannot come to describe different programs.
    void helpBeginsWithTheUsage()
    {
        const std::string_view usage = brevina::cli::usageText();
        QVERIFY(usage.starts_with("Usage: brevina-convert "));
        // As the usage ends with a line end, the prefix check below matches whole lines and cannot
        // stop in the middle of one.
        QVERIFY(usage.ends_with('\n'));
        QVERIFY(brevina::cli::helpText().starts_with(usage));
        QVERIFY(brevina::cli::helpText().size() > usage.size());
    }

    // The rule an auditor asks for first, in --help and in the manual page,
    // each part of it as it is written there (lines joined, the manual's
    // euro sign as roff writes it).
    void helpAndManualStateTheRule()
    {
        const std::string_view help = brevina::cli::helpText();
        QFile manualFile(QStringLiteral(BREVINA_SOURCE_DIR "/cli/brevina-convert.1.in"));
        QVERIFY(manualFile.open(QIODevice::ReadOnly));
        // Each line end becomes one space, so a phrase broken as "divided" and "by" over two lines
        // is still found. A continuation line that is indented would leave extra spaces and not
        // match.
        const QString manual = QString::fromUtf8(manualFile.readAll()).replace(u'\n', u' ');
        const QString helpText =
            QString::fromUtf8(help.data(), static_cast<qsizetype>(help.size())).replace(u'\n', u' ');
        for (const QString& part : {QStringLiteral("= 30,1260 Sk"), QStringLiteral("divided by"),
                                    QStringLiteral("multiplied by it, never by an inverse rate"),
                                    QStringLiteral("rounded once, at the end, to the chosen decimals, halves away "
                                                   "from zero")}) {
            // The phrase goes into the failure message with its source, as the loop would not
            // otherwise show which part is missing or where.
            QVERIFY2(helpText.contains(part), qPrintable("--help: " + part));
            QVERIFY2(manual.contains(part), qPrintable("manual: " + part));
        }
        // The full equation is checked apart from the loop because the euro sign differs: the
        // character itself in the help, \[Eu] in the manual.
        QVERIFY(helpText.contains(QStringLiteral("1 € = 30,1260 Sk")));
        QVERIFY(manual.contains(QStringLiteral("1 \\[Eu] = 30,1260 Sk")));
    }
};

// Creates no application object, which suffices as the tests only parse text and read files. The
// moc file is included after it because the Q_OBJECT class is defined in this source file, not in
// a header.
QTEST_APPLESS_MAIN(TestConvertCommandLine)
#include "test_convert_command_line.moc"
