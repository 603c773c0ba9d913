// SPDX-License-Identifier: MIT
// The timing of the windows' tooltips: a hint appears once the pointer has
// rested on its control for half a second and goes after two and a half
// seconds or at any click or key; moving onto another hinted control while a
// hint shows, or right after, shows that one at once.
#pragma once

#include <QProxyStyle>

class QWidget;

class HintStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int wakeUpMilliseconds = 500;
    static constexpr int shownMilliseconds = 2500;
    // How long after a hint appeared the next one needs no wake-up: while it
    // shows and a short moment after it went.
    static constexpr int reshowWindowMilliseconds = shownMilliseconds + 500;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

// Gives a control its hint with the timing above. The style that times it is
// shared by all controls and lives as long as the application.
void setHint(QWidget* control, const QString& hint);
