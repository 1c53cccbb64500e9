/*
 * Works out the language code afresh on each systemLanguage() call: the override first, then the
 * environment, then English. Only the override is stored, in one function-local static that
 * setting, clearing and reading share without a lock. Overrides and locale names pass the same
 * isLanguageCode() check.
 */
#include "engine/device/language.h"

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"

namespace kh {

namespace {

std::optional<std::string>& languageOverride() {
    static std::optional<std::string> code;
    return code;
}

bool isLanguageCode(std::string_view code) {
    if (code.size() < 2 || code.size() > 3) return false;
    for (char c : code)
        if (c < 'a' || c > 'z') return false;
    return true;
}

// Keeps control characters and very long arguments out of the log line.
std::string printable(std::string_view text) {
    std::string result;
    for (char c : text.substr(0, 40)) {
        // Where char is signed, UTF-8 bytes are negative and would count as control characters
        // without the cast.
        auto byte = static_cast<unsigned char>(c);
        result += (byte < 0x20 || byte == 0x7f) ? '?' : c;
    }
    return result;
}

}  // namespace

std::string languageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string code(locale.substr(0, locale.find_first_of("_.@")));
    // ASCII arithmetic, unlike tolower(), does not depend on the C locale.
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return isLanguageCode(code) ? code : "en";  // "C", "POSIX" and odd values fall back to English
}

std::string systemLanguage() {
    if (languageOverride()) return *languageOverride();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides even when unreadable: LC_ALL=C with LANG=ru_RU
        // gives "en".
        if (value && value[0] != '\0') return languageOfLocale(value);
    }
    return "en";
}

bool setLanguageOverride(std::string_view code) {
    if (!isLanguageCode(code)) {
        logLine("Language: refused \"" + printable(code) + "\" (expected 2 or 3 letters a-z, like ru)");
        return false;
    }
    languageOverride() = std::string(code);
    return true;
}

void clearLanguageOverride() { languageOverride().reset(); }

}  // namespace kh
