// SPDX-License-Identifier: MIT
#include "session/translation.h"

#include <clocale>
#include <string>

#ifdef BREVINA_HAVE_GETTEXT
#include <libintl.h>
#include <unistd.h>

#include <array>
#endif

namespace brevina::cli {

namespace {

#ifdef BREVINA_HAVE_GETTEXT
constexpr const char* domain = "brevina-convert";

// The executable's path as the system knows it (argv[0] may be a bare name
// found on PATH), else as it was started.
std::string executableFile(const char* executablePath)
{
    std::array<char, 4096> link{};
    const ssize_t length = ::readlink("/proc/self/exe", link.data(), link.size());
    if (length > 0 && static_cast<std::size_t>(length) < link.size())
        return std::string(link.data(), static_cast<std::size_t>(length));
    return executablePath != nullptr ? executablePath : "";
}

// The folder of the catalogues: BREVINA_LOCALE_DIR_FROM_BIN_DIR after the
// executable's folder, or the installed one when the executable is not known.
std::string localeDirectory(const char* executablePath)
{
    std::string path = executableFile(executablePath);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return BREVINA_INSTALLED_LOCALE_DIR;
    path.resize(slash + 1);
    return path + BREVINA_LOCALE_DIR_FROM_BIN_DIR;
}
#endif

}  // namespace

void useTranslations(const char* executablePath)
{
#ifdef BREVINA_HAVE_GETTEXT
    // Only the messages follow the locale: amounts are read and written the
    // same in every locale.
    std::setlocale(LC_MESSAGES, "");
    ::bindtextdomain(domain, localeDirectory(executablePath).c_str());
    ::bind_textdomain_codeset(domain, "UTF-8");
#else
    static_cast<void>(executablePath);
#endif
}

const char* translated(const char* english)
{
#ifdef BREVINA_HAVE_GETTEXT
    return ::dgettext(domain, english);
#else
    return english;
#endif
}

const char* translatedPlural(const char* singular, const char* plural, std::size_t count)
{
#ifdef BREVINA_HAVE_GETTEXT
    return ::dngettext(domain, singular, plural, static_cast<unsigned long>(count));
#else
    return count == 1 ? singular : plural;
#endif
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const bool placeholder = pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 1] >= '1' &&
            pattern[at + 1] <= '9' && pattern[at + 2] == '}';
        const auto index = placeholder ? static_cast<std::size_t>(pattern[at + 1] - '1') : values.size();
        if (index < values.size()) {
            text.append(values.begin()[index]);
            at += 2;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

}  // namespace brevina::cli
