// The four picture buttons of the title strip: a near-white face in a
// steel-blue bevelled border, with a navy symbol (a yellow spanner on the
// options button). Each is drawn over the very part of the title strip it
// covers, so its anti-aliased rounded corners blend into the strip; the
// four corner pixels are black, the colour the window leaves out.
#include "Pictures.h"
#include "SkinCanvas.h"
#include "SkinColours.h"
#include "StripFrame.h"

#include <QFontMetricsF>
#include <QPainter>

#include <functional>

namespace skin {
namespace {

constexpr QSize kButtonSize{16, 16};
constexpr int kButtonTop = 3;  // client row of every button's top edge
constexpr qreal kCentre = 8;   // the face's centre, in button coordinates

const QRectF kBorder(0, 0, 16, 16);
const QRectF kBevel(1, 1, 14, 14);
const QRectF kFace(2, 2, 12, 12);
constexpr qreal kBorderRadius = 3;
// The bevel: lit at the top left, shaded at the bottom right.
const QColor kBevelLit(0xff, 0xff, 0xff);
const QColor kBevelShade(0xa9, 0xc6, 0xe3);

using SymbolPainter = std::function<void(QPainter&)>;

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void drawFrame(QPainter& painter)
{
    QLinearGradient steel(0, 0, 0, 16);
    steel.setColorAt(0.0, kSteelLight);
    steel.setColorAt(1.0, kSteelDark);
    painter.fillPath(roundedRect(kBorder, kBorderRadius), steel);

    QLinearGradient bevel(kBevel.topLeft(), kBevel.bottomRight());
    bevel.setColorAt(0.0, kBevelLit);
    bevel.setColorAt(1.0, kBevelShade);
    painter.fillPath(roundedRect(kBevel, kBorderRadius - 1), bevel);

    QLinearGradient face(0, kFace.top(), 0, kFace.bottom());
    face.setColorAt(0.0, kFaceTop);
    face.setColorAt(1.0, kFaceBottom);
    painter.fillPath(roundedRect(kFace, kBorderRadius - 2), face);
}

// Marks the four corner pixels (each scale × scale device pixels) with the
// transparent key colour; no other pixel may carry it.
void cutCorners(QImage& image, int scale)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool cornerColumn = x < scale || x >= image.width() - scale;
            const bool cornerRow = y < scale || y >= image.height() - scale;
            if (cornerColumn && cornerRow)
                image.setPixelColor(x, y, kTransparentKey);
            else if (image.pixelColor(x, y) == kTransparentKey)
                image.setPixelColor(x, y, QColor(1, 1, 1));
        }
    }
}

QImage drawButton(int scale, const SymbolPainter& symbol)
{
    QImage image = makeCanvas(kButtonSize, scale, kWhite);
    {
        QPainter painter(&image);
        beginLogicalPainting(painter, scale);
        painter.save();
        painter.translate(0, -kButtonTop);
        fillTitleGradient(painter, 0, kButtonSize.width());
        painter.restore();
        drawFrame(painter);
        symbol(painter);
    }
    cutCorners(image, scale);
    return image;
}

void drawCross(QPainter& painter)
{
    constexpr qreal kArm = 3;  // half the cross's width
    constexpr qreal kStroke = 1.9;
    painter.setPen(QPen(kNavy, kStroke, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(kCentre - kArm, kCentre - kArm), QPointF(kCentre + kArm, kCentre + kArm));
    painter.drawLine(QPointF(kCentre + kArm, kCentre - kArm), QPointF(kCentre - kArm, kCentre + kArm));
}

void drawBar(QPainter& painter)
{
    // In the lower half of the face, like a window sunk to the taskbar.
    painter.fillPath(roundedRect(QRectF(5, 10, 6, 2), 0.5), kNavy);
}

void drawQuestionMark(QPainter& painter)
{
    constexpr int kPixelSize = 12;
    const QFont font = skinFont(kPixelSize, true);
    const QString mark = QStringLiteral("?");
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(mark);
    const qreal inkLeft = kCentre - ink.width() / 2;
    const qreal baseline = kCentre + ink.height() / 2;
    drawTextFromInk(painter, std::round(inkLeft * 2) / 2, std::round(baseline), mark, font, kNavy);
}

// A spanner lying along the x axis with its open jaw to the right.
QPainterPath spannerShape()
{
    constexpr qreal kHandleStart = -6.2;
    constexpr qreal kHandleHalfWidth = 1.3;
    constexpr qreal kHeadCentre = 3.4;
    constexpr qreal kHeadRadius = 3.1;
    constexpr qreal kJawHalfWidth = 1.15;
    QPainterPath handle;
    handle.addRoundedRect(QRectF(kHandleStart, -kHandleHalfWidth, kHeadCentre - kHandleStart,
                                 2 * kHandleHalfWidth), kHandleHalfWidth, kHandleHalfWidth);
    QPainterPath head;
    head.addEllipse(QPointF(kHeadCentre, 0), kHeadRadius, kHeadRadius);
    QPainterPath jaw;
    jaw.addRect(QRectF(kHeadCentre - 0.4, -kJawHalfWidth, 2 * kHeadRadius, 2 * kJawHalfWidth));
    return handle.united(head).subtracted(jaw);
}

void drawSpanner(QPainter& painter)
{
    painter.save();
    painter.translate(kCentre - 0.1, kCentre + 0.1);
    painter.rotate(-45);  // handle to the lower left, jaw to the upper right
    const QPainterPath spanner = spannerShape();
    QLinearGradient metal(0, -3, 0, 3);
    metal.setColorAt(0.0, kSpannerYellow.lighter(115));
    metal.setColorAt(0.5, kSpannerYellow);
    metal.setColorAt(1.0, mixColours(kSpannerYellow, kSpannerOrange, 0.5));
    painter.fillPath(spanner, metal);
    painter.setPen(QPen(kSpannerOrange, 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(spanner);
    painter.restore();
}

}  // namespace

QImage drawCloseButton(int scale) { return drawButton(scale, drawCross); }
QImage drawMinimizeButton(int scale) { return drawButton(scale, drawBar); }
QImage drawAboutButton(int scale) { return drawButton(scale, drawQuestionMark); }
QImage drawOptionsButton(int scale) { return drawButton(scale, drawSpanner); }

}  // namespace skin
