// SPDX-License-Identifier: MIT
// The power-of-ten table and the scaling cases are generated files: the
// generator, run again, must write exactly what is committed. It starts
// python3, so it runs only where child processes do.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

class TestPow10Generator : public QObject {
    Q_OBJECT

private slots:
    void generatorReproducesCommittedFiles_data();
    void generatorReproducesCommittedFiles();
};

// The committed table and the scaling cases below must be exactly what the
// generator writes today.
void TestPow10Generator::generatorReproducesCommittedFiles_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("committed");
    QTest::newRow("table") << QStringList() << QStringLiteral("../../core/number/pow10_table.inc");
    QTest::newRow("scaling cases") << QStringList{QStringLiteral("--scaling-cases")}
                                   << QStringLiteral("pow10_scaling_cases.inc");
}

void TestPow10Generator::generatorReproducesCommittedFiles()
{
    QFETCH(QStringList, options);
    QFETCH(QString, committed);
    const QString generator = QFINDTESTDATA("../../tools/generate_pow10_table.py");
    const QString file = QFINDTESTDATA(committed);
    QVERIFY2(!generator.isEmpty() && !file.isEmpty(), "generator or its output not found next to the sources");
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY2(!python.isEmpty(), "python3 is needed to run the table generator");

    QProcess process;
    process.start(python, QStringList{generator} + options);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    QFile expected(file);
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(process.readAllStandardOutput(), expected.readAll());
}

QTEST_GUILESS_MAIN(TestPow10Generator)
#include "test_pow10_generator.moc"
