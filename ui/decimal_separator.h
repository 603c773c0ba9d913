// SPDX-License-Identifier: MIT
// The character the converted amounts are written with before their decimals.
#pragma once

#include <string>

class QLocale;

// The first character of the locale's decimal mark, in UTF-8; "." when the
// mark is not a single character.
std::string decimalSeparatorOf(const QLocale& locale);
