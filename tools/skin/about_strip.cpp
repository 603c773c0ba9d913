// SPDX-License-Identifier: MIT
// The about window's top picture (Image2): the slogan in a tilted blue
// frame at the left, three lines about Brevina's other programs at the
// right, and the navy line that closes the strip off. A click on it opens
// the download page, which its last line names.
#include "motifs.h"
#include "pictures.h"
#include "shared_texts.h"
#include "skin_canvas.h"
#include "skin_colours.h"

#include <QPainter>

namespace skin {
namespace {

constexpr QSize stripSize{479, 88};
// Drawn from (-1, -1): picture column 1 and row 1 are the client's 0.
const QPointF clientOrigin(1, 1);
constexpr int visibleWidth = 469;  // the window shows client x 0..468
constexpr int navyLineRow = 86;

// The slogan mark: a rounded frame turned a little against the clock.
const QRectF markFrame(-78, -27, 156, 54);  // around the mark's centre
const QPointF markCentre(96, 43);
constexpr qreal markTilt = -5;
constexpr qreal markRadius = 12;
constexpr qreal markBorder = 2.5;

// The advertisement, right-aligned to advertRight.
const QStringList advertLines = sharedTexts::about::advert();
constexpr qreal advertRight = visibleWidth - 17;
constexpr qreal advertRoom = 250;
constexpr int advertMaxPixelSize = 13;
constexpr qreal advertFirstBaseline = 31;
constexpr qreal advertLineHeight = 18;

void drawSloganMark(QPainter& painter)
{
    painter.save();
    painter.translate(markCentre);
    painter.rotate(markTilt);
    QPainterPath frame;
    frame.addRoundedRect(markFrame, markRadius, markRadius);
    drawSoftShadow(painter, frame, QPointF(1.5, 2.5), 2.5, QColor(0, 0x33, 0x66, 90));
    QLinearGradient fill(0, markFrame.top(), 0, markFrame.bottom());
    fill.setColorAt(0.0, white);
    fill.setColorAt(1.0, titleUnderline);
    painter.setBrush(fill);
    painter.setPen(QPen(sky, markBorder));
    painter.drawPath(frame);

    drawLogo(painter, QPointF(markFrame.left() + 27, 0), 17);
    const QFont font = fittingFont(sloganLines(), true, 12, markFrame.width() - 62);
    for (int line = 0; line < sloganLines().size(); ++line)
        drawTextFromInk(painter, markFrame.left() + 52, -3 + 15 * line + 5, sloganLines()[line], font, navy);
    painter.restore();
}

void drawAdvert(QPainter& painter)
{
    const QFont regular = fittingFont(advertLines.mid(0, 2), false, advertMaxPixelSize, advertRoom);
    QFont bold = regular;
    bold.setBold(true);
    for (int line = 0; line < advertLines.size(); ++line) {
        const QFont& font = line + 1 == advertLines.size() ? bold : regular;
        const qreal width = inkWidth(advertLines[line], font);
        drawTextFromInk(painter, std::round(advertRight - width), advertFirstBaseline + line * advertLineHeight,
                        advertLines[line], font, sky);
    }
}

}  // namespace

QImage drawAboutStrip(int scale)
{
    QImage image = makeCanvas(stripSize, scale, white);
    QPainter painter(&image);
    beginLogicalPainting(painter, scale);
    painter.translate(clientOrigin);
    drawSloganMark(painter);
    drawAdvert(painter);
    fillLogicalRect(painter, QRectF(-clientOrigin.x(), navyLineRow, stripSize.width(), 1), navy);
    return image;
}

}  // namespace skin
