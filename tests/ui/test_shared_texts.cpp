// SPDX-License-Identifier: MIT
// The texts the windows and the page both show are written once, in
// assets/shared_texts.json: the controls' names and descriptions, the about
// window's title and texts and the precision sentence. The windows must
// show them as the file has them, so that a text changed in the windows
// alone, or in the file and not in the windows, fails here; the page's
// tests hold the page to the same file.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

#include "about_window.h"
#include "main_window_testing.h"
#include "readable_text.h"
#include "url_opener.h"

namespace {

// The file as both editions read it: {{downloadPage}} and {{homePage}} filled.
QJsonObject sharedTexts()
{
    QFile file(QStringLiteral(BREVINA_SOURCE_DIR "/assets/shared_texts.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    const QJsonObject raw = QJsonDocument::fromJson(text.toUtf8()).object();
    text.replace(QStringLiteral("{{downloadPage}}"), raw.value(QStringLiteral("downloadPage")).toString());
    text.replace(QStringLiteral("{{homePage}}"), homePageAddress());
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QStringList linesOf(const QJsonValue& block)
{
    QStringList lines;
    if (block.isString())
        return {block.toString()};
    for (const QJsonValue& line : block.toArray())
        lines.append(line.toString());
    return lines;
}

}  // namespace

class TestSharedTexts : public QObject {
    Q_OBJECT

private slots:
    void controlsAsTheFileHasThem();
    void aboutWindowAsTheFileHasIt();
};

// Each control's name, and its description up to the sentence on the
// precision, which the fields and the options button add.
void TestSharedTexts::controlsAsTheFileHasThem()
{
    const QJsonObject texts = sharedTexts();
    const QJsonObject controls = texts.value(QStringLiteral("controls")).toObject();
    QVERIFY(controls.size() >= 7);
    auto window = shownMainWindow();
    TfrmAbout about;
    std::vector<std::pair<const char*, QWidget*>> named = namedControls(*window);
    named.insert(named.end(), {{"Image1", about.Image1}, {"Image2", about.Image2}});

    for (auto control = controls.begin(); control != controls.end(); ++control) {
        const QWidget* widget = controlNamed(named, control.key());
        QVERIFY2(widget != nullptr, qPrintable(control.key()));
        const QJsonObject text = control.value().toObject();
        QCOMPARE(widget->accessibleName(), text.value(QStringLiteral("name")).toString());
        QVERIFY2(widget->accessibleDescription().startsWith(text.value(QStringLiteral("description")).toString()),
                 qPrintable(control.key() + QStringLiteral(": ") + widget->accessibleDescription()));
    }
    const QString precision =
        texts.value(QStringLiteral("precisionSentence")).toString().arg(QStringLiteral("2")).prepend(u' ');
    QVERIFY2(window->imgOptions->accessibleDescription().endsWith(precision),
             qPrintable(window->imgOptions->accessibleDescription()));
}

// The title, and every line of every block of the about window's texts, in
// the order the file gives them within a block.
void TestSharedTexts::aboutWindowAsTheFileHasIt()
{
    const QJsonObject texts = sharedTexts().value(QStringLiteral("about")).toObject();
    QVERIFY(!texts.isEmpty());
    TfrmAbout about;
    QCOMPARE(about.windowTitle(), texts.value(QStringLiteral("title")).toString());

    QStringList read;
    for (const ReadableText* text : about.findChildren<ReadableText*>())
        read.append(text->accessibleName());
    const QString readJoined = read.join(u' ');
    for (auto block = texts.begin(); block != texts.end(); ++block) {
        if (block.key() == QLatin1String("title"))
            continue;
        const QString lines = linesOf(block.value()).join(u' ');
        QVERIFY2(readJoined.contains(lines), qPrintable(block.key() + QStringLiteral(": ") + lines));
    }
}

QTEST_MAIN(TestSharedTexts)
#include "test_shared_texts.moc"
