// SPDX-License-Identifier: MIT
#include "precision_mark.h"

#include <QFont>
#include <QPalette>

#include "shared_texts.h"
#include "skin_colours.h"

namespace {

// Level with the title strip's buttons, in the plain gradient between the
// product name and the options button.
constexpr int top = 3;
constexpr int markWidth = 60;
constexpr int markHeight = 17;
constexpr int fontPixelSize = 10;

}  // namespace

PrecisionMark::PrecisionMark(int rightEdge, QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(rightEdge - markWidth, top, markWidth, markHeight);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(fontPixelSize);
    font.setBold(true);
    setFont(font);
    QPalette navy = palette();
    navy.setColor(QPalette::WindowText, skin::navy);
    setPalette(navy);
}

void PrecisionMark::showPrecision(brevina::Precision precision)
{
    setText(patternOf(precision));
    // A name rather than a sentence: without its full stop.
    setAccessibleName(sharedTexts::precisionSentence().arg(brevina::decimalsOf(precision)).chopped(1));
}

QString PrecisionMark::patternOf(brevina::Precision precision)
{
    // This QString constructor repeats the '0' once per decimal: three decimals give "000" and so
    // "0,000".
    return QStringLiteral("0,") + QString(brevina::decimalsOf(precision), u'0');
}
