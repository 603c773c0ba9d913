// SPDX-License-Identifier: MIT
// The text encodings of brevina-convert: the single-byte tables read from
// iconv against iconv itself, byte for byte; the program's own UTF-16 (for
// systems without iconv) against iconv; and the streams that decode and
// encode while a list is read and written.
#include <iconv.h>

#include <QtTest>

#include <cerrno>
#include <string>

#include "byte_streams_testing.h"
#include "encodings/single_byte_encoding.h"
#include "encodings/text_transcoder.h"
#include "encodings/utf16_transcoder.h"
#include "streams/transcoding_streams.h"

using brevina::cli::TextTranscoder;

namespace {

// `in` through the system's iconv in one call; nothing when it fails.
std::optional<std::string> iconvConvert(const char* from, const char* to, const std::string& in)
{
    // iconv_open() takes the target encoding first and the source second, the reverse of this
    // helper's parameters.
    const iconv_t descriptor = iconv_open(to, from);
    if (descriptor == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // The room must be ample, because iconv() also returns -1 for a full buffer and the caller
    // would take that for text that cannot be converted. One input byte gets 4 + 8 = 12 bytes.
    std::string out(in.size() * 4 + 8, '\0');
    char* input = const_cast<char*>(in.data());
    std::size_t inputLeft = in.size();
    char* output = out.data();
    std::size_t outputLeft = out.size();
    // iconv() moves both pointers and counts both sizes down, hence the local copies. A result
    // other than -1 counts characters converted irreversibly and is still a success.
    const std::size_t result = iconv(descriptor, &input, &inputLeft, &output, &outputLeft);
    iconv_close(descriptor);
    if (result == static_cast<std::size_t>(-1))
        return std::nullopt;
    // outputLeft is the unused room: for a euro sign read from one byte, 12 - 9 leaves the 3 bytes
    // of its UTF-8 form.
    out.resize(out.size() - outputLeft);
    return out;
}

// Keeps the output beside the result, since the tests also check what was written before a
// conversion stopped.
struct Converted {
    std::string text;
    TextTranscoder::Result result;
};

Converted convert(TextTranscoder& transcoder, const std::string& in)
{
    Converted converted;
    converted.result = transcoder.convert(in, converted.text);
    return converted;
}

}  // namespace

// Where iconv can act as the reference, expected bytes are computed by iconvConvert(). The tests
// of stopping points and of the streams compare with bytes written out by hand, because there the
// point is how much was consumed and when an error shows.
class TestTextEncodings : public QObject {
    Q_OBJECT

private slots:
    void singleByteTablesAsIconv_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::newRow("windows-1250") << QByteArray("WINDOWS-1250");
        QTest::newRow("ISO-8859-2") << QByteArray("ISO-8859-2");
        QTest::newRow("CP852") << QByteArray("CP852");
    }

    // Every byte alone, and every character read back.
    void singleByteTablesAsIconv()
    {
        QFETCH(QByteArray, encoding);
        const auto table = brevina::cli::SingleByteEncoding::read(encoding.constData());
        QVERIFY(table.has_value());
        const auto decoder = table->decoder();
        const auto encoder = table->encoder();
        // The counter is an int so that it can reach 256 and end the loop. The same decoder serves
        // all the bytes, so a rejected byte must leave nothing behind that would spoil the next
        // call.
        for (int value = 0; value < 256; ++value) {
            const std::string byte(1, static_cast<char>(value));
            const auto expected = iconvConvert(encoding.constData(), "UTF-8", byte);
            const Converted decoded = convert(*decoder, byte);
            // A byte that iconv rejects must be rejected here too and not counted as consumed.
            // With no character decoded, there is nothing to read back.
            if (!expected) {
                QCOMPARE(decoded.result.stop, TextTranscoder::Stop::Invalid);
                QCOMPARE(decoded.result.consumed, std::size_t{0});
                continue;
            }
            QCOMPARE(decoded.result.stop, TextTranscoder::Stop::Done);
            QCOMPARE(decoded.text, *expected);
            // Reading back to the same byte also shows that no two bytes of a table share a
            // character: the encoder could return just one of them.
            const Converted encoded = convert(*encoder, decoded.text);
            QCOMPARE(encoded.result.stop, TextTranscoder::Stop::Done);
            QCOMPARE(encoded.text, byte);
        }
    }

    void singleByteEncoderStops_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<TextTranscoder::Stop>("stop");
        QTest::addColumn<int>("consumed");
        QTest::addColumn<QByteArray>("encoded");
        // Consumed counts UTF-8 bytes: 2 for the first letter, 9 for "aj 1 000 ", 3 for the euro
        // sign and 2 for the line end make 16. The literal is split because "\x8caj" would take
        // the "a" as another hex digit.
        QTest::newRow("all of it") << QByteArray("\xc4\x8c"
                                                 "aj 1 000 \xe2\x82\xac\r\n")
                                   << TextTranscoder::Stop::Done << 16
                                   << QByteArray("\xc8"
                                                 "aj 1 000 \x80\r\n");
        // E2 82 opens a three-byte character that later input could still finish, so the stop is
        // Incomplete and the two bytes stay unconsumed.
        QTest::newRow("a character cut at the end")
            << QByteArray("ab\xe2\x82") << TextTranscoder::Stop::Incomplete << 2 << QByteArray("ab");
        // D0 B6 is well-formed UTF-8 for a Cyrillic letter that windows-1250 lacks. The stop comes
        // before it, and the "z" behind it is not converted.
        QTest::newRow("a character with no byte")
            << QByteArray("a\xd0\xb6z") << TextTranscoder::Stop::Invalid << 1 << QByteArray("a");
        QTest::newRow("not UTF-8") << QByteArray("a\xffz") << TextTranscoder::Stop::Invalid << 1 << QByteArray("a");
    }

    void singleByteEncoderStops()
    {
        QFETCH(QByteArray, text);
        QFETCH(TextTranscoder::Stop, stop);
        QFETCH(int, consumed);
        QFETCH(QByteArray, encoded);
        const auto encoder = TextTranscoder::open("UTF-8", "windows-1250");
        QVERIFY(encoder);
        const Converted result = convert(*encoder, text.toStdString());
        QCOMPARE(result.result.stop, stop);
        QCOMPARE(result.result.consumed, static_cast<std::size_t>(consumed));
        QCOMPARE(QByteArray::fromStdString(result.text), encoded);
    }

    void ownUtf16AsIconv_data()
    {
        QTest::addColumn<QByteArray>("byteOrder");
        QTest::newRow("little-endian") << QByteArray("UTF-16LE");
        QTest::newRow("big-endian") << QByteArray("UTF-16BE");
    }

    // A text with ASCII, two- and three-byte characters and one beyond the
    // Basic Multilingual Plane, both ways; then the faults.
    void ownUtf16AsIconv()
    {
        QFETCH(QByteArray, byteOrder);
        const std::string plain = byteOrder == "UTF-16LE" ? "UTF16LE" : "UTF16BE";
        const auto decoder = brevina::cli::openUtf16Transcoder(plain, "UTF8");
        const auto encoder = brevina::cli::openUtf16Transcoder("UTF8", plain);
        QVERIFY(decoder && encoder);
        // The text opens with a byte order mark, which has to pass through both directions like
        // any other character. Dropping it would break both comparisons.
        const std::string text = "\xef\xbb\xbf\xc4\x8c"
                                 "okol\xc3\xa1"
                                 "da;29,90 \xe2\x82\xac \xf0\x9f\x98\x80\r\n";
        const auto utf16 = iconvConvert("UTF-8", byteOrder.constData(), text);
        QVERIFY(utf16.has_value());
        const Converted encoded = convert(*encoder, text);
        QCOMPARE(encoded.result.stop, TextTranscoder::Stop::Done);
        QCOMPARE(encoded.text, *utf16);
        const Converted decoded = convert(*decoder, *utf16);
        QCOMPARE(decoded.result.stop, TextTranscoder::Stop::Done);
        QCOMPARE(decoded.text, text);

        // The last 8 bytes are a surrogate pair (4), CR (2) and LF (2). Taking away 5 leaves 3
        // bytes of the pair: the high surrogate and half of the low one.
        const std::string cut = utf16->substr(0, utf16->size() - 5);  // inside the last character
        QCOMPARE(convert(*decoder, cut).result.stop, TextTranscoder::Stop::Incomplete);
        // Both spell the code unit DC00. The length is given because the zero byte would otherwise
        // end the string early.
        const std::string loneLowSurrogate =
            byteOrder == "UTF-16LE" ? std::string("\x00\xdc", 2) : std::string("\xdc\x00", 2);
        const std::string letter = byteOrder == "UTF-16LE" ? std::string("a\0", 2) : std::string("\0a", 2);
        QCOMPARE(convert(*decoder, letter + loneLowSurrogate).result.stop, TextTranscoder::Stop::Invalid);
        QCOMPARE(convert(*encoder, "a\xe2\x82").result.stop, TextTranscoder::Stop::Incomplete);
        // C0 AF is an overlong spelling of "/", which UTF-8 forbids. It must be refused, not read
        // as a slash.
        QCOMPARE(convert(*encoder, "a\xc0\xaf").result.stop, TextTranscoder::Stop::Invalid);
    }

    // A character cut between two writes is finished by the next; one with
    // no form in the encoding, or cut at the very end, fails.
    void encodingSink()
    {
        RecordingSink raw;
        brevina::cli::EncodingSink sink(raw, TextTranscoder::open("UTF-8", "windows-1250"));
        // The lone E2 cannot be encoded yet, but the write succeeds. The next write brings 82 AC,
        // and the three bytes become the single byte 80.
        QCOMPARE(sink.write("1 \xe2"), 0);
        QCOMPARE(sink.write("\x82\xac\n"), 0);
        QCOMPARE(sink.finish(), 0);
        QCOMPARE(raw.all(), QByteArray("1 \x80\n"));
        QCOMPARE(sink.write("\xd0\xb6"), EILSEQ);
        brevina::cli::EncodingSink cutSink(raw, TextTranscoder::open("UTF-8", "windows-1250"));
        QCOMPARE(cutSink.write("1 \xe2\x82"), 0);
        // Only finish() can tell that the missing byte will not come, so the error shows here and
        // not at the write.
        QCOMPARE(cutSink.finish(), EILSEQ);
    }

    // What was decoded before a byte that is not the encoding's is handed
    // out first; then the read fails, naming the byte.
    void decodingSource()
    {
        PieceSource raw("12\n\xc8\x98x\n", 2);
        brevina::cli::DecodingSource source(raw, TextTranscoder::open("windows-1250", "UTF-8"));
        std::string decoded;
        char buffer[16];
        // Declared outside the loop because the error of the last read, the one that gave no
        // bytes, is checked afterwards.
        brevina::cli::ReadResult got;
        while ((got = source.read(buffer, sizeof buffer)).bytes > 0)
            decoded.append(buffer, got.bytes);
        QCOMPARE(QByteArray::fromStdString(decoded), QByteArray("12\n\xc4\x8c"));
        QCOMPARE(got.error, EILSEQ);
        // The reported bytes begin with the faulty 98 and here include the "x" after it.
        QCOMPARE(std::string(source.invalidBytes()), std::string("\x98x"));
    }
};

QTEST_APPLESS_MAIN(TestTextEncodings)
#include "test_text_encodings.moc"
