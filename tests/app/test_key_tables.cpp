// SPDX-License-Identifier: MIT
// The key table is the one list of the program's keys: every key in it is one
// Qt can bind, and --help, the README and the manual page show it row for
// row, so that a key changed in one place cannot go on being documented as
// before.
#include <QFile>
#include <QKeySequence>
#include <QString>
#include <QtTest>

#include <string>
#include <string_view>

#include "key_table.h"
#include "window_command_line.h"

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString keysOf(const key_table::KeyRow& row, const QString& separator)
{
    QStringList keys;
    for (std::size_t i = 0; i < row.keyCount(); ++i)
        keys.append(fromView(row.keys[i]));
    return keys.join(separator);
}

QString sourceFile(const char* relativePath)
{
    QFile file(QStringLiteral(BREVINA_SOURCE_DIR "/") + QLatin1String(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The README's table: "| Alt+R, F10 | open the rounding menu ... |".
QString markdownTable()
{
    QString table = QStringLiteral("| keys | action |\n|---|---|\n");
    for (const key_table::KeyRow& row : key_table::keyRows)
        table += QStringLiteral("| %1 | %2 |\n").arg(keysOf(row, QStringLiteral(", ")), fromView(row.does));
    return table;
}

// The manual page's KEYS section: a tagged paragraph per row, the keys in
// bold, what they do as a sentence.
QString manualSection()
{
    QString section = QStringLiteral(".SH KEYS\n");
    for (const key_table::KeyRow& row : key_table::keyRows) {
        const QString tag = row.keyCount() == 1 ? QStringLiteral(".B ") + keysOf(row, {})
                                                : QStringLiteral(".BR ") + keysOf(row, QStringLiteral(" \", \" "));
        QString sentence = fromView(row.does);
        sentence[0] = sentence[0].toUpper();
        section += QStringLiteral(".TP\n%1\n%2.\n").arg(tag, sentence);
    }
    return section;
}

}  // namespace

class TestKeyTables : public QObject {
    Q_OBJECT

private slots:
    void everyKeyIsOneQtBinds();
    void documentsShowTheTable_data();
    void documentsShowTheTable();
    void helpListsEveryKeyWithinEightyColumns();
    void descriptionsNameEveryPrecision_data();
    void descriptionsNameEveryPrecision();
};

void TestKeyTables::everyKeyIsOneQtBinds()
{
    for (const key_table::KeyRow& row : key_table::keyRows) {
        QVERIFY(row.keyCount() > 0);
        for (std::size_t i = 0; i < row.keyCount(); ++i) {
            const QString written = fromView(row.keys[i]);
            const QKeySequence key = QKeySequence::fromString(written, QKeySequence::PortableText);
            QCOMPARE(key.count(), 1);
            // Read back as written: a misspelt name would come back empty
            // or as another key.
            QCOMPARE(key.toString(QKeySequence::PortableText), written);
        }
    }
}

void TestKeyTables::documentsShowTheTable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("README") << QStringLiteral("README.md") << markdownTable();
    QTest::newRow("manual page") << QStringLiteral("app/brevina.1.in") << manualSection();
}

void TestKeyTables::documentsShowTheTable()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const QString document = sourceFile(path.toUtf8().constData());
    QVERIFY2(!document.isEmpty(), qPrintable(path + QStringLiteral(" cannot be read")));
    QVERIFY2(document.contains(expected),
             qPrintable(QStringLiteral("%1 should hold, as one block:\n%2").arg(path, expected)));
}

// The help is made from the table at run time: every row's keys stand at
// the start of a line, and the wrapping keeps every line on a terminal.
void TestKeyTables::helpListsEveryKeyWithinEightyColumns()
{
    const QString help = fromView(windowHelpText());
    for (const key_table::KeyRow& row : key_table::keyRows) {
        const QString keys = QStringLiteral("\n  ") + keysOf(row, QStringLiteral(", ")) + QLatin1Char(' ');
        QVERIFY2(help.contains(keys), qPrintable(keys));
    }
    for (const QString& line : help.split(QLatin1Char('\n')))
        QVERIFY2(line.size() < 80, qPrintable(line));
}

// The descriptions of the program say which precisions it offers, in the
// words of the key table ("2, 3 or 4"), made from the core's list: a
// precision added there fails here until each says so.
void TestKeyTables::descriptionsNameEveryPrecision_data()
{
    QTest::addColumn<QString>("path");
    for (const char* path :
         {"README.md", "app/brevina.1.in", "app/org.example.brevina.metainfo.xml.in", "cmake/BrevinaPackage.cmake"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestKeyTables::descriptionsNameEveryPrecision()
{
    QFETCH(QString, path);
    const QString document = sourceFile(path.toUtf8().constData());
    QVERIFY2(!document.isEmpty(), qPrintable(path + QStringLiteral(" cannot be read")));
    const QString digits = fromView(key_table::roundingDigits.view());
    QVERIFY2(document.contains(QStringLiteral("rounded to ") + digits), qPrintable(digits));
}

QTEST_GUILESS_MAIN(TestKeyTables)
#include "test_key_tables.moc"
