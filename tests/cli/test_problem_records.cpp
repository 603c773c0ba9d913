// SPDX-License-Identifier: MIT
// The problem records and the summary that a front end gets instead of the
// command line's messages: the row as a spreadsheet numbers it beside the
// file's line, the field by number and title, the cell's text, the remedy,
// and the counts by kind.
#include <QtTest>

#include "argument_vector_testing.h"
#include "byte_streams_testing.h"
#include "session/converter_program.h"

using brevina::cli::Problem;
using brevina::cli::ProblemKind;
using brevina::cli::RunSummary;
using brevina::cli::UsageReason;

namespace {

// One problem as a line of text, so that a table compares them whole:
// kind row/first line/line:column field "title" "text" remedy.
QByteArray describe(const Problem& problem)
{
    // Indexed by the numeric value of ProblemKind, so the names must stay in the enumerators'
    // order, and a new kind needs a name here or the index runs past the array.
    static const char* const kinds[] = {"not-an-amount", "ambiguous", "beyond-range", "missing-field", "not-utf8"};
    // Title and text go in as they are, without escaping, so a quote in the text appears bare.
    // With no remedy, option and value are both empty and the line ends in two blanks, which the
    // expected strings must keep.
    return QByteArray(kinds[static_cast<int>(problem.kind)]) + " " + QByteArray::number(problem.record) + "/" +
        QByteArray::number(problem.firstLine) + "/" + QByteArray::number(problem.line) + ":" +
        QByteArray::number(problem.column) + " " + QByteArray::number(problem.field) + " \"" +
        QByteArray(problem.title.data(), static_cast<qsizetype>(problem.title.size())) + "\" \"" +
        QByteArray(problem.text.data(), static_cast<qsizetype>(problem.text.size())) + "\" " +
        QByteArray(problem.remedy.option.data(), static_cast<qsizetype>(problem.remedy.option.size())) + " " +
        QByteArray(problem.remedy.value.data(), static_cast<qsizetype>(problem.remedy.value.size()));
}

// read converted empty | not converted by kind
QByteArray describe(const RunSummary& summary)
{
    // In the tables below, the first number is the sum of the others: "4 0 1 | 2 1 0 0 0" is 4
    // read, 0 converted, 1 empty and 3 not converted.
    QByteArray text = QByteArray::number(summary.read) + " " + QByteArray::number(summary.converted) + " " +
        QByteArray::number(summary.empty) + " |";
    for (const std::size_t count : summary.notConverted)
        text += " " + QByteArray::number(count);
    return text;
}

// Turns each record into text inside the callback. The bytes are copied there, so the lists can be
// compared after the run without relying on what the records referred to.
class RecordingListener : public brevina::cli::ProblemListener {
public:
    void problem(const Problem& problem) override { problems.append(describe(problem)); }
    void summary(const RunSummary& summary) override { summaries.append(describe(summary)); }
    // option reason fields
    void usageProblem(const brevina::cli::UsageProblem& problem) override
    {
        usageProblems.append(QByteArray(problem.option.data(), static_cast<qsizetype>(problem.option.size())) + " " +
                             QByteArray::number(static_cast<int>(problem.reason)) + " " +
                             QByteArray::number(problem.fields));
    }

    QList<QByteArray> problems;
    // A list and not a single value, so that a missing or repeated summary shows up in the tests.
    QList<QByteArray> summaries;
    QList<QByteArray> usageProblems;
};

}  // namespace

// Runs the whole converter on sources and sinks in memory and judges it by what the listener
// received; the text written to the two sinks is not compared.
class TestProblemRecords : public QObject {
    Q_OBJECT

private slots:
    void recordsOfARun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QList<QByteArray>>("expectedProblems");
        QTest::addColumn<QByteArray>("expectedSummary");

        const QStringList csvWithHeader{"--column", "2", "--header"};
        QTest::newRow("rows after a record of three lines: the row, its first line and the problem's line")
            << csvWithHeader << QByteArray("Názov;Cena\n\"a\nb\nc\";x1\nd;\"1\n2\"\ne;1.000\nf;;\n")
            << QList<QByteArray>{"not-an-amount 2/2/4:4 2 \"Cena\" \"x1\"  ",
                                 "not-an-amount 3/5/5:5 2 \"Cena\" \"1\n2\"  ",
                                 "ambiguous 4/7/7:0 2 \"Cena\" \"1.000\" --decimal-mark ,"}
            << QByteArray("4 0 1 | 2 1 0 0 0");
        // A record without the field gives its own text, "x", in place of a cell's. The empty line
        // counts as read and empty.
        QTest::newRow("a quoted title, a record without the field, an empty line")
            << csvWithHeader << QByteArray("N;\"Cena;s DPH\"\nx\n\ny;5\n")
            << QList<QByteArray>{"missing-field 2/2/2:0 2 \"Cena;s DPH\" \"x\"  "} << QByteArray("3 1 1 | 0 0 0 1 0");
        // The column counts the opening quote too: in "1 e" the e is the fourth character of the
        // line.
        QTest::newRow("no header: rows from the first record, no title")
            << QStringList{"--column", "1"} << QByteArray("1\n\"1 e\"\n")
            << QList<QByteArray>{"not-an-amount 2/2/2:4 1 \"\" \"1 e\"  "} << QByteArray("2 1 0 | 1 0 0 0 0");
        QTest::newRow("not UTF-8: the record about to be read, the encoding as remedy")
            << csvWithHeader << QByteArray("N;C\n\"x\ny\xff\";1\n")
            << QList<QByteArray>{"not-utf8 2/2/3:2 0 \"\" \"y\xff\";1\" --encoding windows-1250"}
            << QByteArray("1 1 0 | 0 0 0 0 0");
        // Without --column there are no fields, so the field is 0 and the title empty. The
        // problem's text is cut: 256 of the 5000 nines remain.
        QTest::newRow("plain lines: row and line are one")
            << QStringList{} << QByteArray("1\n\n" + QByteArray(5000, '9') + "\nab\n")
            << QList<QByteArray>{"beyond-range 3/3/3:0 0 \"\" \"" + QByteArray(256, '9') + "\"  ",
                                 "not-an-amount 4/4/4:1 0 \"\" \"ab\"  "}
            << QByteArray("4 1 1 | 1 0 1 0 0");
        // Arguments have no lines, so both line numbers are 0. Unlike an empty input line, an
        // empty argument is a problem, at column 1.
        QTest::newRow("arguments: their numbers, an empty one not an amount")
            << QStringList{"1", "", "2x"} << QByteArray()
            << QList<QByteArray>{"not-an-amount 2/0/0:1 0 \"\" \"\"  ", "not-an-amount 3/0/0:2 0 \"\" \"2x\"  "}
            << QByteArray("3 1 0 | 2 0 0 0 0");
    }

    void recordsOfARun()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QList<QByteArray>, expectedProblems);
        QFETCH(QByteArray, expectedSummary);
        const ArgumentVector argv(arguments);
        // Reads of 5 bytes make the longer inputs arrive in several pieces, with records cut
        // between them.
        PieceSource in(input, 5);
        RecordingSink out;
        RecordingSink err;
        RecordingListener listener;
        brevina::cli::runConverter(argv.span(), in, out, err, listener);
        QCOMPARE(listener.problems, expectedProblems);
        QCOMPARE(listener.summaries, QList<QByteArray>{expectedSummary});
    }

    // A wrong command line reaches the listener as data, with no problem
    // and the one summary; so does a --column that the first record does
    // not reach.
    void usageProblemsOfARun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        // The same cast as in RecordingListener, so both sides write a reason as the same number.
        const auto reason = [](UsageReason r) { return QByteArray::number(static_cast<int>(r)); };
        QTest::newRow("a value refused") << QStringList{"--column", "1", "--delimiter", "ab"} << QByteArray("1\n")
                                         << "--delimiter " + reason(UsageReason::BadValue) + " 0";
        QTest::newRow("a short option by its long name")
            << QStringList{"-i"} << QByteArray() << "--input " + reason(UsageReason::NeedsValue) + " 0";
        // The first record decides: it has 2 fields, which is the number reported, although the
        // second record does have a third.
        QTest::newRow("beyond the first record, with its fields")
            << QStringList{"--column", "3"} << QByteArray("a;1\nb;2;x\n")
            << "--column " + reason(UsageReason::BeyondFirstRecord) + " 2";
    }

    void usageProblemsOfARun()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        const ArgumentVector argv(arguments);
        PieceSource in(input, 5);
        RecordingSink out;
        RecordingSink err;
        RecordingListener listener;
        QCOMPARE(brevina::cli::runConverter(argv.span(), in, out, err, listener), brevina::cli::exitUsageError);
        QCOMPARE(listener.usageProblems, QList<QByteArray>{expected});
        QVERIFY(listener.problems.isEmpty());
        QCOMPARE(listener.summaries.size(), 1);
    }

    // A file named as an amount gets --input with its name as the remedy.
    void aFileGivenAsAnAmount()
    {
        // open() creates the file and gives it its name, so it must come before fileName().
        QTemporaryFile file;
        QVERIFY(file.open());
        const QByteArray name = file.fileName().toLocal8Bit();
        const ArgumentVector argv(QStringList{file.fileName()});
        PieceSource in(QByteArray(), 5);
        RecordingSink out;
        RecordingSink err;
        RecordingListener listener;
        brevina::cli::runConverter(argv.span(), in, out, err, listener);
        QCOMPARE(listener.problems.size(), 1);
        // Only the end is compared, because the reported column and text depend on the temporary
        // file's generated name. The size check above returns on failure, which keeps the index
        // valid.
        QVERIFY2(listener.problems[0].endsWith(" --input " + name), listener.problems[0].constData());
    }
};

QTEST_GUILESS_MAIN(TestProblemRecords)
#include "test_problem_records.moc"
