// The about window's top picture (Image2): the slogan in a tilted blue
// frame at the left, three lines about Brevina's other programs at the
// right, and the navy line that closes the strip off. A click on it opens
// the download page, which its last line names.
#include "Motifs.h"
#include "Pictures.h"
#include "SkinCanvas.h"
#include "SkinColours.h"

#include <QPainter>

namespace skin {
namespace {

constexpr QSize kStripSize{479, 88};
// Drawn from (-1, -1): picture column 1 and row 1 are the client's 0.
const QPointF kClientOrigin(1, 1);
constexpr int kVisibleWidth = 469;  // the window shows client x 0..468
constexpr int kNavyLineRow = 86;

// The slogan mark: a rounded frame turned a little against the clock.
const QRectF kMarkFrame(-78, -27, 156, 54);  // around the mark's centre
const QPointF kMarkCentre(96, 43);
constexpr qreal kMarkTilt = -5;
constexpr qreal kMarkRadius = 12;
constexpr qreal kMarkBorder = 2.5;

// The advertisement, right-aligned to kAdvertRight.
const QStringList kAdvertLines = {
    QStringLiteral("Ďalšie praktické programy pre domácnosť"),
    QStringLiteral("aj kanceláriu si môžete stiahnuť na"),
    QStringLiteral("www.example.com/download"),
};
constexpr qreal kAdvertRight = kVisibleWidth - 17;
constexpr qreal kAdvertRoom = 250;
constexpr int kAdvertMaxPixelSize = 13;
constexpr qreal kAdvertFirstBaseline = 31;
constexpr qreal kAdvertLineHeight = 18;

void drawSloganMark(QPainter& painter)
{
    painter.save();
    painter.translate(kMarkCentre);
    painter.rotate(kMarkTilt);
    QPainterPath frame;
    frame.addRoundedRect(kMarkFrame, kMarkRadius, kMarkRadius);
    drawSoftShadow(painter, frame, QPointF(1.5, 2.5), 2.5, QColor(0, 0x33, 0x66, 90));
    QLinearGradient fill(0, kMarkFrame.top(), 0, kMarkFrame.bottom());
    fill.setColorAt(0.0, kWhite);
    fill.setColorAt(1.0, kTitleUnderline);
    painter.setBrush(fill);
    painter.setPen(QPen(kSky, kMarkBorder));
    painter.drawPath(frame);

    drawLogo(painter, QPointF(kMarkFrame.left() + 27, 0), 17);
    const QFont font = fittingFont(sloganLines(), true, 12, kMarkFrame.width() - 62);
    for (int line = 0; line < sloganLines().size(); ++line)
        drawTextFromInk(painter, kMarkFrame.left() + 52, -3 + 15 * line + 5, sloganLines()[line],
                        font, kNavy);
    painter.restore();
}

void drawAdvert(QPainter& painter)
{
    const QFont regular = fittingFont(kAdvertLines.mid(0, 2), false, kAdvertMaxPixelSize, kAdvertRoom);
    QFont bold = regular;
    bold.setBold(true);
    for (int line = 0; line < kAdvertLines.size(); ++line) {
        const QFont& font = line + 1 == kAdvertLines.size() ? bold : regular;
        const qreal width = inkWidth(kAdvertLines[line], font);
        drawTextFromInk(painter, std::round(kAdvertRight - width),
                        kAdvertFirstBaseline + line * kAdvertLineHeight, kAdvertLines[line], font, kSky);
    }
}

}  // namespace

QImage drawAboutStrip(int scale)
{
    QImage image = makeCanvas(kStripSize, scale, kWhite);
    QPainter painter(&image);
    beginLogicalPainting(painter, scale);
    painter.translate(kClientOrigin);
    drawSloganMark(painter);
    drawAdvert(painter);
    fillLogicalRect(painter, QRectF(-kClientOrigin.x(), kNavyLineRow, kStripSize.width(), 1), kNavy);
    return image;
}

}  // namespace skin
