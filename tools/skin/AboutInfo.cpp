// The about window's information panel (Image1): what the program does,
// who makes it, a disclaimer and how to use it, in Slovak, dark navy on
// white with the instructions in green.
#include "Motifs.h"
#include "Pictures.h"
#include "SkinCanvas.h"
#include "SkinColours.h"

#include <QPainter>

namespace skin {
namespace {

constexpr QSize kInfoSize{479, 256};
// Drawn from (-1, 78): the panel is designed in client coordinates, and
// only client rows 87 to 333 show below the top picture.
const QPointF kClientOrigin(1, -78);
constexpr qreal kLeft = 16;
constexpr qreal kRight = 452;
constexpr int kBodyPixelSize = 11;
constexpr qreal kLineHeight = 13;

const QString kHeading = QStringLiteral("Brevina 1.0 – prevodník korún na eurá od výrobcu Brevina");
constexpr qreal kHeadingBaseline = 105;
constexpr qreal kRuleRow = 111;

const QStringList kIntroduction = {
    QStringLiteral("Program prepočítava slovenské koruny na eurá a späť oficiálnym konverzným"),
    QStringLiteral("kurzom 30,126 SKK/EUR. Je bezplatný a môžete ho voľne šíriť."),
};
constexpr qreal kIntroductionBaseline = 127;

const QStringList kMaker = {
    QStringLiteral("Výrobca:"),
    QStringLiteral("Brevina"),
    QStringLiteral("vývoj a predaj softvéru"),
    QStringLiteral("Hlavná 1, 000 00 Mesto"),
    QStringLiteral("www.example.com"),
    QStringLiteral("info@example.com"),
    QStringLiteral("tel.: +421 000 000 000"),
};
constexpr qreal kMakerBaseline = 160;
constexpr qreal kMakerLeft = 66;
const QPointF kLogoCentre(36, 181);
constexpr qreal kLogoRadius = 20;

const QStringList kDisclaimer = {
    QStringLiteral("Upozornenie:"),
    QStringLiteral("Výrobca nezodpovedá za škody vzniknuté"),
    QStringLiteral("inštaláciou alebo používaním programu."),
};
constexpr qreal kDisclaimerLeft = 220;

const QStringList kInstructions = {
    QStringLiteral("Použitie programu:"),
    QStringLiteral("Sumu napíšte do poľa Sk alebo Euro."),
    QStringLiteral("Program ju ihneď prepočíta kurzom 30,126 SKK/EUR."),
    QStringLiteral("Výsledky môžete kopírovať a vkladať klávesmi Ctrl+C a Ctrl+V"),
    QStringLiteral("alebo pomocou pravého tlačidla myši."),
    QStringLiteral("Kliknutím na ikonu kľúča zvolíte počet desatinných miest."),
};
constexpr qreal kInstructionsBaseline = 258;
// A pale panel behind the instructions sets them apart.
const QRectF kInstructionsPanel(10, 244, 448, 86);
const QColor kInstructionsBackground(0xf1, 0xfa, 0xf0);

// A block of lines whose first one is a bold heading. Running text lines
// up by its pen position, as a reader expects, not by ink.
void drawBlock(QPainter& painter, QPointF firstBaseline, const QStringList& lines,
               const QColor& colour)
{
    const QFont heading = skinFont(kBodyPixelSize, true);
    const QFont body = skinFont(kBodyPixelSize, false);
    for (int line = 0; line < lines.size(); ++line)
        drawText(painter, firstBaseline + QPointF(0, line * kLineHeight), lines[line],
                 line == 0 ? heading : body, colour);
}

void drawIntroduction(QPainter& painter)
{
    const QFont heading = fittingFont({kHeading}, true, 14, kRight - kLeft);
    drawTextFromInk(painter, kLeft, kHeadingBaseline, kHeading, heading, kNavy);
    fillLogicalRect(painter, QRectF(kLeft, kRuleRow, kRight - kLeft, 1), kTitleUnderline);
    const QFont body = fittingFont(kIntroduction, false, kBodyPixelSize, kRight - kLeft);
    for (int line = 0; line < kIntroduction.size(); ++line)
        drawText(painter, QPointF(kLeft, kIntroductionBaseline + line * kLineHeight),
                 kIntroduction[line], body, kNavy);
}

void drawInstructions(QPainter& painter)
{
    QPainterPath panel;
    panel.addRoundedRect(kInstructionsPanel, 6, 6);
    painter.fillPath(panel, kInstructionsBackground);
    drawBlock(painter, QPointF(kLeft + 6, kInstructionsBaseline), kInstructions, kInstructionGreen);
}

}  // namespace

QImage drawAboutInfo(int scale)
{
    QImage image = makeCanvas(kInfoSize, scale, kWhite);
    QPainter painter(&image);
    beginLogicalPainting(painter, scale);
    painter.translate(kClientOrigin);
    drawIntroduction(painter);
    drawLogo(painter, kLogoCentre, kLogoRadius);
    drawBlock(painter, QPointF(kMakerLeft, kMakerBaseline), kMaker, kNavy);
    drawBlock(painter, QPointF(kDisclaimerLeft, kMakerBaseline), kDisclaimer, kNavy);
    drawInstructions(painter);
    return image;
}

}  // namespace skin
