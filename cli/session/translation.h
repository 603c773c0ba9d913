// SPDX-License-Identifier: MIT
// brevina-convert's words in the user's language: gettext's catalogue of the
// domain "brevina-convert" (po/), Slovak where the locale is Slovak, the
// English of the sources otherwise. Where the system has no gettext (the
// Windows build), every text stays English.
//
// A text is marked with translated(); xgettext finds the marks, and
// the placeholders {1}, {2}... are filled in by fillIn(), so that a
// translation may put them in its own order or leave one out.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace brevina::cli {

// Binds the catalogue: the folder ../share/locale from the executable's own
// (so the build tree's and an installed program's are both found), and
// follows the locale's messages category. The program's texts are UTF-8 in
// any locale, as its output is. Nothing happens before this is called, so
// that the tests that run the program in-process read English.
void useTranslations(const char* executablePath);

// Marks a text kept in a constant for the catalogue; translated() then
// translates the constant where it is used.
constexpr const char* forTranslation(const char* english) { return english; }

// `english` in the user's language; the same pointer when no catalogue has it.
const char* translated(const char* english);
// The form for `count` of a text with a singular and a plural.
const char* translatedPlural(const char* singular, const char* plural, std::size_t count);

// `pattern` with each {N} (N from 1 to 9) replaced by the N-th of `values`.
// Example: fillIn("{2} of {1}", {"a", "b"}) gives "b of a".
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace brevina::cli
