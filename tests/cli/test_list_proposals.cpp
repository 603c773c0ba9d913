// SPDX-License-Identifier: MIT
// What a list's first bytes propose: its encoding, its
// delimiter, its price column with the header and the decimal mark, on a
// table of small lists written byte for byte; and which titles say price.
#include <QtTest>

#include <string>

#include "proposal/list_proposal.h"
#include "proposal/price_titles.h"

using brevina::ConversionDirection;
using brevina::cli::DecimalMark;
using brevina::cli::ListEncoding;
using brevina::cli::ListProposal;

// Makes the enum storable in a QVariant, which the "from" column and its QFETCH below rely on. The
// macro specialises a Qt template, so it has to stand outside any namespace and ahead of the first
// use.
Q_DECLARE_METATYPE(ConversionDirection)

namespace {

// The proposal in words, so that a failing row shows all of it at once:
// "windows-1250 | ; | column 3 | header Kód/Názov/Cena | mark ,".
QString encodingWord(const std::optional<ListEncoding>& encoding)
{
    // An absent encoding is a result of its own: the empty file proposes none, while a file of
    // bare line breaks already proposes utf-8.
    if (!encoding)
        return "nothing";
    switch (*encoding) {
    case ListEncoding::Utf8: return "utf-8";
    case ListEncoding::Utf16LittleEndian: return "utf-16le";
    case ListEncoding::Utf16BigEndian: return "utf-16be";
    case ListEncoding::Windows1250: return "windows-1250";
    }
    // Reached only by a value outside the four cases. The switch has no default, so a compiler
    // that checks enum switches can point out an encoding added later without its word here.
    return "?";
}

// One amount a line takes precedence: delimiter and column are then not printed, so a "lines" row
// checks neither of them.
QString layoutWords(const ListProposal& proposal)
{
    if (proposal.oneAmountALine)
        return "lines";
    // A tab is spelled out because it would be invisible in a failure message; other delimiters
    // appear as themselves. Columns count from 1, and 0 stands in the rows that expect no column.
    const QString delimiter = !proposal.delimiter ? "none"
        : *proposal.delimiter == '\t'             ? "tab"
                                                  : QString(QChar(*proposal.delimiter));
    return QString("%1 | column %2").arg(delimiter).arg(proposal.column);
}

// Titles are printed only with a header. A "no header" row therefore passes whatever the titles
// hold.
QString headerWords(const ListProposal& proposal)
{
    QStringList titles;
    for (const std::string& title : proposal.titles)
        titles << QString::fromStdString(title);
    return proposal.header ? "header " + titles.join('/') : "no header";
}

// An empty optional reads "mark either". An optional that holds something other than comma or
// point reads "mark Either?", which no row expects, so a proposal that stores such a value fails
// instead of passing as undecided.
QString markWord(const std::optional<DecimalMark>& mark)
{
    if (!mark)
        return "mark either";
    return *mark == DecimalMark::Comma ? "mark ," : *mark == DecimalMark::Point ? "mark ." : "mark Either?";
}

// Joins the four parts in the fixed order that the expected texts follow. The joining bar is also
// a possible delimiter, so a list split by bars reads "utf-8 | | | column 2 ...".
QString inWords(const ListProposal& proposal)
{
    return QStringList{encodingWord(proposal.encoding), layoutWords(proposal), headerWords(proposal),
                       markWord(proposal.decimalMark)}
        .join(" | ");
}

// `text` in UTF-16 with its byte order mark.
QByteArray utf16WithMark(const QString& text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar unit : text) {
        // Each UTF-16 unit is split into two bytes and written in the order the mark announces:
        // "á", U+00E1, becomes 00 E1 big-endian and E1 00 little-endian. Bytes are appended one at
        // a time, so the zero bytes of plain letters are kept.
        const char high = static_cast<char>(unit.unicode() >> 8);
        const char low = static_cast<char>(unit.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

}  // namespace

class TestListProposals : public QObject {
    Q_OBJECT

private slots:
    // Each row gives its values in the order of the columns, and Qt checks their types at run
    // time. That is why byte inputs are wrapped in QByteArray, while a bare literal serves for the
    // QString column.
    void proposals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // True when the bytes are only the beginning of a longer list, so that the last record or
        // character may be incomplete.
        QTest::addColumn<bool>("cut");
        // The direction decides which unit an amount may carry: "1,50 Sk" counts from crowns but
        // not from euros.
        QTest::addColumn<ConversionDirection>("from");
        QTest::addColumn<QString>("proposed");

        const auto sk = ConversionDirection::CrownsToEuros;
        const auto eur = ConversionDirection::EurosToCrowns;
        const QString slovakList = "Názov;Cena\nSyr;1,50\nMlieko;0,90\n";

        // clang-format off
        QTest::newRow("empty file") << QByteArray() << false << sk << "nothing | none | column 0 | no header | mark either";
        QTest::newRow("one amount a line")
            << QByteArray("1\n1 000,50 Sk\n0,15063\n") << false << sk << "utf-8 | lines | no header | mark ,";
        // Three digits after a single mark can be a thousands group or decimals, so neither line
        // is evidence for a decimal mark.
        QTest::newRow("one amount a line, 1,000 and 1.000 show no mark")
            << QByteArray("1,000\r\n1.000\r\n") << false << sk << "utf-8 | lines | no header | mark either";
        // The literal is split after \xF3 because a hex escape swallows every hex digit that
        // follows, and the "d" of "Kód" is one. The same holds for \xA0 before "250" in the next
        // row.
        QTest::newRow("windows-1250 with a header, price in column 3")
            << QByteArray("K\xF3" "d;N\xE1zov;Cena\r\n1;Syr \x9Aunkov\xFD;12,50\r\n2;Mlieko;0,90\r\n") << false << sk
            << "windows-1250 | ; | column 3 | header Kód/Názov/Cena | mark ,";
        QTest::newRow("windows-1250 euro sign and no-break space")
            << QByteArray("Tovar;Suma\nSyr;1\xA0" "250,50 \x80\n") << false << eur
            << "windows-1250 | ; | column 2 | header Tovar/Suma | mark ,";
        QTest::newRow("UTF-16 little-endian by its mark")
            << utf16WithMark(slovakList, false) << false << sk << "utf-16le | ; | column 2 | header Názov/Cena | mark ,";
        QTest::newRow("UTF-16 big-endian by its mark")
            << utf16WithMark(slovakList, true) << false << sk << "utf-16be | ; | column 2 | header Názov/Cena | mark ,";
        QTest::newRow("UTF-8 byte order mark not in the first title")
            << ("\xEF\xBB\xBF" + slovakList).toUtf8() << false << sk << "utf-8 | ; | column 2 | header Názov/Cena | mark ,";
        QTest::newRow("a quoted delimiter does not split")
            << QString("Názov;Cena\n\"Syr; tvrdý\";1,50\n\"Maslo; 250 g\";2,10\n").toUtf8() << false << sk
            << "utf-8 | ; | column 2 | header Názov/Cena | mark ,";
        QTest::newRow("quoted titles and amounts read without their quotes")
            << QByteArray("\"Nazov\";\"Cena\"\n\"Syr\";\"1 234,50\"\n\"Maslo\";\"2,10\"\n") << false << sk
            << "utf-8 | ; | column 2 | header Nazov/Cena | mark ,";
        // Counted by line breaks this would be seven lines, some without a delimiter; read with
        // the quotes it is three records of two fields.
        QTest::newRow("quoted line breaks stay in one record")
            << QString("Názov;Cena\n\"Syr\nNiva\n100 g\";1,50\n\"Maslo\nzlaté\n250 g\";2,10\n").toUtf8() << false << sk
            << "utf-8 | ; | column 2 | header Názov/Cena | mark ,";
        // Both 0,25 and 12,50 are amounts with decimals, so only the title can decide. Without a
        // header the first such column wins, as a later row shows.
        QTest::newRow("the title Cena s DPH chosen among two amount columns")
            << QString("Kód;Hmotnosť;Cena s DPH\n1001;0,25;12,50\n1002;1,5;0,90\n").toUtf8() << false << sk
            << "utf-8 | ; | column 3 | header Kód/Hmotnosť/Cena s DPH | mark ,";
        QTest::newRow("a title in capitals without diacritics")
            << QString("MNOZSTVO;SUMA SKK\n2,5;12,50\n1,5;0,90\n").toUtf8() << false << sk
            << "utf-8 | ; | column 2 | header MNOZSTVO/SUMA SKK | mark ,";
        QTest::newRow("no header: the amounts with decimals, not the codes")
            << QByteArray("1001;12,50\n1002;0,90\n") << false << sk << "utf-8 | ; | column 2 | no header | mark ,";
        QTest::newRow("no header, two columns with decimals: the first")
            << QByteArray("0,25;12,50\n1,5;0,90\n") << false << sk << "utf-8 | ; | column 1 | no header | mark ,";
        // Column 1 has decimals in one cell of two, exactly half, and column 2 in both. Column 2
        // wins although column 1 comes first.
        QTest::newRow("no header: decimals in half the cells are not most")
            << QByteArray("7;12,50\n1,5;0,90\n") << false << sk << "utf-8 | ; | column 2 | no header | mark ,";
        // The prices stand in the third field, but the first record, "Cennik;", has only two.
        QTest::newRow("no column that the first record lacks")
            << QByteArray("Cennik;\nA1;Syr;2,50\nA2;Maslo;1,20\nA3;Mlieko;0,90\n") << false << sk
            << "utf-8 | ; | column 0 | no header | mark either";
        QTest::newRow("an empty first line is the first record, of one field")
            << QByteArray("\nNazov;Cena\nSyr;1,50\nMaslo;2,10\n") << false << sk
            << "utf-8 | ; | column 0 | no header | mark either";
        // Six empty lines stand against three records, so counting them as records of one field
        // would outweigh the real ones. Only an empty first line counts, as in the row above.
        QTest::newRow("empty lines between records split by no delimiter")
            << QByteArray("Nazov;Cena\n\n\nSyr;1,50\n\n\nMaslo;2,10\n\n\n") << false << sk
            << "utf-8 | ; | column 2 | header Nazov/Cena | mark ,";
        QTest::newRow("no amounts at all")
            << QString("Názov;Popis\nSyr;tvrdý\nMlieko;čerstvé\n").toUtf8() << false << sk
            << "utf-8 | ; | column 0 | no header | mark either";
        // With "Mlieko;dvad" dropped, the one remaining cell under the title is an amount. In the
        // next row the same cell counts, and one amount in two is not enough for a column.
        QTest::newRow("a cut last record is left out")
            << QByteArray("Nazov;Cena\nSyr;1,50\nMlieko;dvad") << true << sk
            << "utf-8 | ; | column 2 | header Nazov/Cena | mark ,";
        QTest::newRow("the same bytes whole: the last cell is no amount")
            << QByteArray("Nazov;Cena\nSyr;1,50\nMlieko;dvad") << false << sk
            << "utf-8 | ; | column 0 | no header | mark either";
        // 0xC5 opens a two-byte UTF-8 character. In a cut list its second byte may still follow;
        // at the real end, in the next row, it cannot, so the bytes are not UTF-8.
        QTest::newRow("a character cut at the end is still UTF-8")
            << QByteArray("Nazov;Cena\nSyr;1,50\nMaslo;2,10\n\xC5") << true << sk
            << "utf-8 | ; | column 2 | header Nazov/Cena | mark ,";
        QTest::newRow("the same byte at the real end is windows-1250")
            << QByteArray("Nazov;Cena\nSyr;1,50\nMaslo;2,10\n\xC5") << false << sk
            << "windows-1250 | ; | column 2 | header Nazov/Cena | mark ,";
        QTest::newRow("English list: comma delimiter, decimal point")
            << QByteArray("Item,Price\nCheese,1.50\nMilk,0.90\n") << false << sk
            << "utf-8 | , | column 2 | header Item/Price | mark .";
        QTest::newRow("1.000 alone shows no mark")
            << QByteArray("Nazov;Cena\nSyr;1.000\nMaslo;2.500\n") << false << sk
            << "utf-8 | ; | column 2 | header Nazov/Cena | mark either";
        // 1,50 speaks for the comma and 2.10 for the point, and the contradiction leaves the mark
        // open without costing the column or the header.
        QTest::newRow("both marks as decimal: neither proposed")
            << QByteArray("Nazov;Cena\nSyr;1,50\nMaslo;2.10\n") << false << sk
            << "utf-8 | ; | column 2 | header Nazov/Cena | mark either";
        QTest::newRow("tab delimiter")
            << QByteArray("Nazov\tCena\nSyr\t1,50\nMaslo\t2,10\n") << false << sk
            << "utf-8 | tab | column 2 | header Nazov/Cena | mark ,";
        QTest::newRow("bar delimiter")
            << QByteArray("Nazov|Cena\nSyr|1,50\nMaslo|2,10\n") << false << sk
            << "utf-8 | | | column 2 | header Nazov/Cena | mark ,";
        QTest::newRow("a unit of the other currency is no amount")
            << QByteArray("Nazov;Cena\nSyr;1,50 Sk\nMaslo;2,10 Sk\n") << false << eur
            << "utf-8 | ; | column 0 | no header | mark either";
        QTest::newRow("one column under its title")
            << QByteArray("Cena\n1,50\n2,10\n") << false << sk << "utf-8 | ; | column 1 | header Cena | mark ,";
        // The semicolon occurs in the title and the comma in the amounts, so the tab is proposed:
        // it splits nothing and keeps each line one field.
        QTest::newRow("one column: a delimiter that no line holds")
            << QByteArray("Cena;s DPH\n1,50\n2,10\n") << false << sk
            << "utf-8 | tab | column 1 | header Cena;s DPH | mark ,";
        QTest::newRow("one column whose title holds every delimiter")
            << QByteArray("Cena;s,DPH\t|\n150\n210\n") << false << sk
            << "utf-8 | none | column 0 | no header | mark either";
        QTest::newRow("only empty lines") << QByteArray("\n\r\n\n") << false << sk
            << "utf-8 | none | column 0 | no header | mark either";
        // The delimiter can be read from a single record, but no record below it shows which field
        // holds amounts or whether this one is a header.
        QTest::newRow("one record alone tells no column")
            << QByteArray("Nazov;Cena\n") << false << sk << "utf-8 | ; | column 0 | no header | mark either";
        // clang-format on
    }

    void proposals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cut);
        QFETCH(ConversionDirection, from);
        QFETCH(QString, proposed);

        // toStdString copies by length, not up to the first zero byte, which the UTF-16 rows
        // depend on.
        const ListProposal proposal = brevina::cli::proposeListOptions(bytes.toStdString(), from, cut);
        QCOMPARE(inWords(proposal), proposed);
    }

    void priceTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("saysPrice");

        // clang-format off
        QTest::newRow("Cena s DPH") << "Cena s DPH" << true;
        QTest::newRow("CENA") << "CENA" << true;
        QTest::newRow("Jednotková cena") << "Jednotková cena" << true;
        // Matches although the usual word is "suma": diacritics are ignored, as is case in the
        // rows around it.
        QTest::newRow("Súma with a diacritic") << "Súma" << true;
        QTest::newRow("Sk in brackets") << "Predaj (Sk)" << true;
        QTest::newRow("SKK") << "SKK" << true;
        QTest::newRow("eur") << "eur" << true;
        // The euro sign counts even when glued to a word, whereas the letters Sk must be a word of
        // their own, or "Skupina" would say price.
        QTest::newRow("euro sign glued") << "Cena€" << true;
        QTest::newRow("words joined by underscores") << "cena_bez_dph" << true;
        QTest::newRow("Skupina holds no Sk") << "Skupina" << false;
        QTest::newRow("Kód") << "Kód" << false;
        QTest::newRow("Množstvo") << "Množstvo" << false;
        QTest::newRow("empty") << "" << false;
        // clang-format on
    }

    void priceTitles()
    {
        QFETCH(QString, title);
        QFETCH(bool, saysPrice);

        QCOMPARE(brevina::cli::titleSaysPrice(title.toStdString()), saysPrice);
    }
};

// Runs the tests without creating an application object, so nothing in this class may need an
// event loop.
QTEST_APPLESS_MAIN(TestListProposals)
#include "test_list_proposals.moc"
