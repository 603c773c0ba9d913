// SPDX-License-Identifier: MIT
// The records of brevina-convert's input wherever the reads cut them: a
// quoted field of delimited text (with line breaks and doubled quotes in
// it), a CRLF and a byte order mark cut at every place, by every read
// size, and at the end of the reader's buffer, which then moves the
// unfinished record to its front or grows.
#include <QByteArrayList>
#include <QtTest>

#include <vector>

#include "byte_streams_testing.h"
#include "record_reader.h"

using brevina::cli::ByteSource;
using brevina::cli::RecordReader;

namespace {

using Framing = RecordReader::Framing;

// clang-format off
// Delimited text with ";": a quoted field holding CRLF, doubled quotes and
// the delimiter; one holding LF; a quote inside an unquoted field (an
// ordinary byte) and a quoted lone CR; empty and quote-only quoted fields;
// a last record without a line end.
const QByteArrayList csvRecords{
    "Tovar;\"Cena\r\n\"\"A\"\";x\"\r\n",
    "\"a\"\"\n\"\"\";29,90\n",
    "b\"c;\"d\r\"\r",
    "\"\";\"\"\"\"\r\n",
    "last;\"1\r\n2\"",
};
// Plain lines after a UTF-8 byte order mark: every line end, a CR before a
// CRLF, and quotes, which are ordinary bytes in plain lines.
const QByteArray lineMark = "\xEF\xBB\xBF";
const QByteArrayList lineRecords{
    "1\r\n", "2\r\n", "\r\n", "3\r", "4\n", "5\r", "\r\n", "\"7\n", "8\"\r\n", "6",
};
// clang-format on

struct ReadRecords {
    QByteArrayList records;
    bool skippedMark = false;
};

ReadRecords readAll(ByteSource& source, Framing framing)
{
    RecordReader reader(source, framing, ';', {});
    ReadRecords read;
    while (const auto record = reader.next())
        read.records.append(QByteArray(record->data(), static_cast<qsizetype>(record->size())));
    read.skippedMark = reader.skippedByteOrderMark();
    return read;
}

QByteArray describe(const QByteArrayList& records)
{
    QByteArrayList shown;
    for (const QByteArray& record : records)
        shown.append(record.toPercentEncoding());
    return shown.join(" | ");
}

}  // namespace

class TestRecordBoundaries : public QObject {
    Q_OBJECT

private slots:
    void everyCut_data()
    {
        QTest::addColumn<int>("framing");
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QByteArrayList>("records");
        QTest::newRow("delimited text") << int(Framing::CsvRecords) << QByteArray() << csvRecords;
        QTest::newRow("plain lines") << int(Framing::Lines) << lineMark << lineRecords;
    }

    // One read boundary at every place, then every read size.
    void everyCut()
    {
        QFETCH(int, framing);
        QFETCH(QByteArray, mark);
        QFETCH(QByteArrayList, records);
        const QByteArray input = mark + records.join();
        const auto length = static_cast<std::size_t>(input.size());
        for (std::size_t cut = 1; cut < length; ++cut) {
            SplitSource source(input, {cut});
            const ReadRecords read = readAll(source, static_cast<Framing>(framing));
            QVERIFY2(read.records == records,
                     qPrintable("cut at " + QByteArray::number(cut) + ": " + describe(read.records)));
            QCOMPARE(read.skippedMark, !mark.isEmpty());
        }
        for (std::size_t pieceSize = 1; pieceSize <= length; ++pieceSize) {
            PieceSource source(input, pieceSize);
            const ReadRecords read = readAll(source, static_cast<Framing>(framing));
            QVERIFY2(read.records == records,
                     qPrintable("reads of " + QByteArray::number(pieceSize) + ": " + describe(read.records)));
        }
    }

    // A first record that fills the buffer up to `readSize - shift`, so that
    // the records after it cross the buffer's end at every place.
    void acrossTheBufferEnd_data() { everyCut_data(); }

    void acrossTheBufferEnd()
    {
        QFETCH(int, framing);
        QFETCH(QByteArray, mark);
        QFETCH(QByteArrayList, records);
        const QByteArray rest = records.join();
        for (qsizetype shift = 1; shift <= rest.size(); ++shift) {
            const QByteArray filler =
                QByteArray(qsizetype{RecordReader::readSize} - shift - mark.size() - 1, 'x') + "\n";
            PieceSource source(mark + filler + rest, RecordReader::readSize);
            const ReadRecords read = readAll(source, static_cast<Framing>(framing));
            QVERIFY2(read.records == QByteArrayList{filler} + records,
                     qPrintable("shift " + QByteArray::number(shift) + ": " + describe(read.records.mid(1))));
        }
    }

    // A quoted field longer than the buffer, full of line breaks and
    // doubled quotes: the buffer grows, and the search goes on where it
    // stopped.
    void recordLongerThanTheBuffer()
    {
        QByteArray field = "\"";
        while (field.size() < qsizetype{3 * RecordReader::readSize})
            field += "ab\r\n\"\"c\rd\n";
        const QByteArrayList records{"1;2\r\n", "x;" + field + "\";3\r\n", "4;5\n"};
        for (const std::size_t pieceSize : {std::size_t{4093}, RecordReader::readSize, RecordReader::readSize + 1}) {
            PieceSource source(records.join(), pieceSize);
            const ReadRecords read = readAll(source, Framing::CsvRecords);
            QVERIFY2(read.records == records, qPrintable("reads of " + QByteArray::number(pieceSize)));
        }
    }
};

QTEST_GUILESS_MAIN(TestRecordBoundaries)
#include "test_record_boundaries.moc"
