// SPDX-License-Identifier: MIT
#include "hint_style.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace {

// Qt hides a hint at any click, but on Linux not at a key. A key that is a
// shortcut reaches no widget as a key press, only as the shortcut override
// that comes before every key.
class HintKeyDismisser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && QToolTip::isVisible())
            QToolTip::hideText();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay: return wakeUpMilliseconds;
    case SH_ToolTip_FallAsleepDelay: return reshowWindowMilliseconds;
    default: return QProxyStyle::styleHint(hint, option, widget, returnData);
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
        qApp->installEventFilter(new HintKeyDismisser(style));
    }
    control->setStyle(style);
    control->setToolTip(hint);
    control->setToolTipDuration(HintStyle::shownMilliseconds);
}
