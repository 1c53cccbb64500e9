#pragma once
// The player's language, as a lower-case ISO 639 code ("en", "ru", "be", ...). The game has no
// language setting of its own: it follows the system locale, or `--lang CODE` when given.
#include <string>
#include <string_view>

namespace kh {

/// The override when one is set, else the language of LC_ALL, LC_MESSAGES or LANG (the first
/// one set and non-empty); "en" for "C", "POSIX", nothing set or anything unreadable.
std::string systemLanguage();

/// The language part of a locale name: "ru_RU.UTF-8" gives "ru", "C"/"POSIX"/"" give "en".
std::string languageOfLocale(std::string_view locale);

/// Makes systemLanguage() return `code` (2 or 3 letters a-z). Anything else is refused with one
/// log line and returns false, leaving the previous choice in place.
bool setLanguageOverride(std::string_view code);

/// Back to following the system locale.
void clearLanguageOverride();

}  // namespace kh
