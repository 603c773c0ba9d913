#include "hint_style.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return wakeUpMilliseconds;
    case SH_ToolTip_FallAsleepDelay:
        return reshowWindowMilliseconds;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void setHint(QWidget* control, const QString& hint)
{
    // Qt reads the tooltip delays from the style of the widget under the
    // pointer, so each hinted control carries the hint style.
    static QPointer<HintStyle> style;
    if (!style) {
        style = new HintStyle;
        style->setParent(qApp);
    }
    control->setStyle(style);
    control->setToolTip(hint);
    control->setToolTipDuration(HintStyle::shownMilliseconds);
}
