// SPDX-License-Identifier: MIT
// Input bytes in brevina-convert's messages: escaped, cut, and columns
// counted in characters.
#include <QtTest>

#include <string>

#include "session/message_text.h"

// Checks appendQuoted and columnOf against tables of raw bytes and expected results. Qt Test pairs
// each slot with the _data slot of the same name and runs it once per row; QFETCH picks the cells
// by column name, so names and types must agree in both slots. The texts are passed as views with
// explicit lengths, so malformed UTF-8 reaches the functions unchanged.
class TestMessageText : public QObject {
    Q_OBJECT

private slots:
    void quoted_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("quoted");

        QTest::newRow("plain") << QByteArray("1 000,50 Sk") << QByteArray("\"1 000,50 Sk\"");
        QTest::newRow("empty") << QByteArray("") << QByteArray("\"\"");
        QTest::newRow("printable non-ASCII kept") << QByteArray("Víno 5 €") << QByteArray("\"Víno 5 €\"");
        QTest::newRow("terminal escape sequence") << QByteArray("\x1b]0;x\x07") << QByteArray("\"\\x1b]0;x\\x07\"");
        QTest::newRow("tab, carriage return, DEL") << QByteArray("\t\r\x7f") << QByteArray("\"\\x09\\x0d\\x7f\"");
        // The literal is split because a hex escape takes every hex digit after it: in one piece,
        // \x9b2 would be a single escape too large for a byte. The rows with "abc" and "1" after
        // an escape are split for the same reason.
        QTest::newRow("C1 control in UTF-8") << QByteArray("\xc2\x9b"
                                                           "2J")
                                             << QByteArray("\"\\xc2\\x9b2J\"");
        QTest::newRow("invalid byte") << QByteArray("1\xff") << QByteArray("\"1\\xff\"");
        QTest::newRow("overlong form") << QByteArray("\xc0\xaf") << QByteArray("\"\\xc0\\xaf\"");
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("\"\\xed\\xa0\\x80\"");
        QTest::newRow("sequence cut short") << QByteArray("\xe2\x82") << QByteArray("\"\\xe2\\x82\"");
        QTest::newRow("direction override") << QByteArray("\xe2\x80\xae"
                                                          "abc")
                                            << QByteArray("\"\\xe2\\x80\\xaeabc\"");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf"
                                                       "1")
                                         << QByteArray("\"\\xef\\xbb\\xbf1\"");
        QTest::newRow("backslash and quote") << QByteArray("a\\\"b") << QByteArray("\"a\\\\\\\"b\"");
        QTest::newRow("60 characters kept whole") << QByteArray(60, '7') << "\"" + QByteArray(60, '7') + "\"";
        // The limit leaves out the quotes: 60 of the 61 digits stay, and an ellipsis, three bytes
        // in UTF-8, goes before the closing quote.
        QTest::newRow("61 characters cut") << QByteArray(61, '7') << "\"" + QByteArray(60, '7') + "\xe2\x80\xa6\"";
        // 70 euro signs take 210 bytes and 60 of them, 180 bytes, are kept, so the limit counts
        // characters, not bytes.
        QTest::newRow("cut at a character boundary")
            << QByteArray("\xe2\x82\xac").repeated(70)
            << "\"" + QByteArray("\xe2\x82\xac").repeated(60) + "\xe2\x80\xa6\"";
    }

    void quoted()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, quoted);
        std::string out;
        brevina::cli::appendQuoted(out, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        QCOMPARE(QByteArray::fromStdString(out), quoted);
    }

    void column_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("column");
        // Offsets count bytes from 0 and columns count from 1; an offset equal to the length is
        // valid.
        QTest::newRow("start") << QByteArray("abc") << 0 << 1;
        QTest::newRow("end") << QByteArray("abc") << 3 << 4;
        QTest::newRow("after a two-byte character") << QByteArray("\xc2\xa0x") << 2 << 2;
        // Byte 1 lies within the three-byte euro sign, so the column is still that character's.
        QTest::newRow("inside a character") << QByteArray("\xe2\x82\xacx") << 1 << 1;
        QTest::newRow("invalid bytes count one each") << QByteArray("\xff\xfex") << 2 << 3;
    }

    void column()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, offset);
        QFETCH(int, column);
        const std::string_view text(line.constData(), static_cast<std::size_t>(line.size()));
        QCOMPARE(brevina::cli::columnOf(text, static_cast<std::size_t>(offset)), static_cast<std::size_t>(column));
    }
};

QTEST_APPLESS_MAIN(TestMessageText)
#include "test_message_text.moc"
