// SPDX-License-Identifier: MIT
// brevina-convert's input wherever the reads cut it: a quoted field of
// delimited text (with line breaks and doubled quotes in it), a CRLF and a
// byte order mark cut at every place, by every read size, and at the end of
// the reader's buffer, which then moves the unfinished record to its front
// or grows; UTF-16 cut inside a code unit and inside a surrogate pair.
#include <QByteArrayList>
#include <QtTest>

#include <vector>

#include "byte_streams_testing.h"
#include "encodings/utf16_transcoder.h"
#include "records/record_reader.h"
#include "streams/transcoding_streams.h"

using brevina::cli::ByteSource;
using brevina::cli::DecodingSource;
using brevina::cli::RecordReader;
using brevina::cli::TextTranscoder;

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

// A text with characters of one, two and three UTF-8 bytes and two beyond
// the 16-bit range (a surrogate pair in UTF-16 each, the last one at the
// end), and a line break inside quotes.
const QString utf16Text = QString::fromUtf8("Tovar;Cena\r\n\"\xF0\x9F\x98\x80 \xC4\x8C\r\ny\"\"\";29,90 \xE2\x82\xAC"
                                            "\n\xF0\x9D\x84\x9E");

QByteArray utf16Bytes(const QString& text, bool bigEndian)
{
    QByteArray bytes;
    for (const QChar unit : text) {
        const char high = static_cast<char>(unit.unicode() >> 8);
        const char low = static_cast<char>(unit.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

struct Decoded {
    QByteArray text;
    int error = 0;
};

Decoded decodeAll(ByteSource& source, std::unique_ptr<TextTranscoder> toUtf8)
{
    DecodingSource decoding(source, std::move(toUtf8));
    Decoded decoded;
    char buffer[7];
    for (;;) {
        const brevina::cli::ReadResult got = decoding.read(buffer, sizeof buffer);
        decoded.error = got.error;
        if (got.bytes == 0)
            return decoded;
        decoded.text.append(buffer, static_cast<qsizetype>(got.bytes));
    }
}

QByteArray describe(const QByteArrayList& records)
{
    QByteArrayList shown;
    for (const QByteArray& record : records)
        shown.append(record.toPercentEncoding());
    return shown.join(" | ");
}

}  // namespace

class TestReadBoundaries : public QObject {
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

    // The system's decoder (iconv) and the program's own (where the system
    // has none, as on Windows), each cut at every place.
    void utf16CutAtEveryPlace_data()
    {
        QTest::addColumn<bool>("ownDecoder");
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("system's, little-endian") << false << false;
        QTest::newRow("system's, big-endian") << false << true;
        QTest::newRow("own, little-endian") << true << false;
        QTest::newRow("own, big-endian") << true << true;
    }

    void utf16CutAtEveryPlace()
    {
        QFETCH(bool, ownDecoder);
        QFETCH(bool, bigEndian);
        const char* const name = bigEndian ? "UTF-16BE" : "UTF-16LE";
        // Ending with a surrogate pair, and with a unit of its own.
        for (const QString& text : {utf16Text, utf16Text + "\n"}) {
            const QByteArray input = utf16Bytes(text, bigEndian);
            for (std::size_t cut = 1; cut < static_cast<std::size_t>(input.size()); ++cut) {
                SplitSource source(input, {cut});
                auto decoder = ownDecoder ? brevina::cli::openUtf16Transcoder(bigEndian ? "UTF16BE" : "UTF16LE", "UTF8")
                                          : TextTranscoder::open(name, brevina::cli::utf8Name);
                QVERIFY(decoder);
                const Decoded decoded = decodeAll(source, std::move(decoder));
                QCOMPARE(decoded.error, 0);
                QVERIFY2(decoded.text == text.toUtf8(), qPrintable("cut at " + QByteArray::number(cut)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestReadBoundaries)
#include "test_read_boundaries.moc"
