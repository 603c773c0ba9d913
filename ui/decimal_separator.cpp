// SPDX-License-Identifier: MIT
#include "decimal_separator.h"

#include <QLocale>

// Converts a mark of one UTF-16 unit to UTF-8; an empty or longer mark gives ".".
std::string decimalSeparatorOf(const QLocale& locale)
{
    const QString mark = locale.decimalPoint();
    if (mark.size() != 1)
        return ".";
    return mark.toStdString();
}
