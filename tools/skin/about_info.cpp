// SPDX-License-Identifier: MIT
// The about window's information panel (Image1): what the program does,
// who makes it, a disclaimer and how to use it, in Slovak, dark navy on
// white with the instructions in green.
#include "motifs.h"
#include "pictures.h"
#include "shared_texts.h"
#include "skin_canvas.h"
#include "skin_colours.h"

#include <QPainter>

namespace skin {
namespace {

constexpr QSize infoSize{479, 256};
// Drawn from (-1, 78): the panel is designed in client coordinates, and
// only client rows 87 to 333 show below the top picture.
const QPointF clientOrigin(1, -78);
constexpr qreal left = 16;
constexpr qreal right = 452;
constexpr int bodyPixelSize = 11;
constexpr qreal lineHeight = 13;

const QString headingText = sharedTexts::about::heading();
constexpr qreal headingBaseline = 105;
constexpr qreal ruleRow = 111;

const QStringList introduction = sharedTexts::about::introduction();
constexpr qreal introductionBaseline = 127;

const QStringList maker = sharedTexts::about::maker();
constexpr qreal makerBaseline = 160;
constexpr qreal makerLeft = 66;
const QPointF logoCentre(36, 181);
constexpr qreal logoRadius = 20;

const QStringList disclaimer = sharedTexts::about::disclaimer();
constexpr qreal disclaimerLeft = 220;

const QStringList instructions = sharedTexts::about::instructions();
constexpr qreal instructionsBaseline = 258;
// A pale panel behind the instructions sets them apart.
const QRectF instructionsPanel(10, 244, 448, 86);
const QColor instructionsBackground(0xf1, 0xfa, 0xf0);

// A block of lines whose first one is a bold heading. Running text lines
// up by its pen position, as a reader expects, not by ink.
void drawBlock(QPainter& painter, QPointF firstBaseline, const QStringList& lines, const QColor& colour)
{
    const QFont heading = skinFont(bodyPixelSize, true);
    const QFont body = skinFont(bodyPixelSize, false);
    for (int line = 0; line < lines.size(); ++line)
        drawText(painter, firstBaseline + QPointF(0, line * lineHeight), lines[line], line == 0 ? heading : body,
                 colour);
}

void drawIntroduction(QPainter& painter)
{
    const QFont heading = fittingFont({headingText}, true, 14, right - left);
    drawTextFromInk(painter, left, headingBaseline, headingText, heading, navy);
    fillLogicalRect(painter, QRectF(left, ruleRow, right - left, 1), titleUnderline);
    const QFont body = fittingFont(introduction, false, bodyPixelSize, right - left);
    for (int line = 0; line < introduction.size(); ++line)
        drawText(painter, QPointF(left, introductionBaseline + line * lineHeight), introduction[line], body, navy);
}

void drawInstructions(QPainter& painter)
{
    QPainterPath panel;
    panel.addRoundedRect(instructionsPanel, 6, 6);
    painter.fillPath(panel, instructionsBackground);
    drawBlock(painter, QPointF(left + 6, instructionsBaseline), instructions, instructionGreen);
}

}  // namespace

QImage drawAboutInfo(int scale)
{
    QImage image = makeCanvas(infoSize, scale, white);
    QPainter painter(&image);
    beginLogicalPainting(painter, scale);
    painter.translate(clientOrigin);
    drawIntroduction(painter);
    drawLogo(painter, logoCentre, logoRadius);
    drawBlock(painter, QPointF(makerLeft, makerBaseline), maker, navy);
    drawBlock(painter, QPointF(disclaimerLeft, makerBaseline), disclaimer, navy);
    drawInstructions(painter);
    return image;
}

}  // namespace skin
