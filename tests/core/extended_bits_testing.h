// SPDX-License-Identifier: MIT
// Lets Qt Test tables hold extended values as exact bit fields and print them
// as hex when a comparison fails.
#pragma once

#include <QMetaType>
#include <QTest>

#include "number/extended.h"

Q_DECLARE_METATYPE(brevina::ExtendedBits)

namespace brevina {

// Found by QCOMPARE through argument-dependent lookup. Sign, biased exponent
// and significand in hex: 0.1 prints as "+3FFB:CCCCCCCCCCCCCCCD".
inline char* toString(const ExtendedBits& bits)
{
    const QString text = QStringLiteral("%1%2:%3")
                             .arg(bits.negative ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(bits.biasedExponent, 4, 16, QLatin1Char('0'))
                             .arg(bits.significand, 16, 16, QLatin1Char('0'))
                             .toUpper();
    return qstrdup(text.toLatin1().constData());
}

}  // namespace brevina
