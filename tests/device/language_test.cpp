/*
 * Checks how the game's language is chosen: from a locale name, from the environment variables in
 * their order of precedence, and from an override that beats them. The override is shared by the
 * whole process, so tests that depend on the environment must clear it first.
 */
#include "engine/device/language.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/device/test_support.h"

namespace kh {
namespace {

TEST(LanguageTest, LocaleNamesGiveTheirLanguage) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The part before the underscore counts, in lower case, and may have three letters. Names that
    // do not fit that shape, such as "ru-RU" with a hyphen, fall back to "en".
    const Case cases[] = {
        {"ru_RU.UTF-8", "ru"}, {"be_BY", "be"},  {"uk_UA.UTF-8@euro", "uk"}, {"nl", "nl"},
        {"DE_de", "de"},       {"fil_PH", "fil"}, {"C", "en"},  {"C.UTF-8", "en"},
        {"POSIX", "en"},       {"", "en"},       {"ru-RU", "en"}, {"/etc/x", "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
}

TEST(LanguageTest, LcAllThenLcMessagesThenLang) {
    test::EnvironmentGuard guard({"LC_ALL", "LC_MESSAGES", "LANG"});
    clearLanguageOverride();
    ::setenv("LC_ALL", "tr_TR.UTF-8", 1);
    ::setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    ::setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(systemLanguage(), "tr");
    ::setenv("LC_ALL", "", 1);  // set but empty counts as not set
    EXPECT_EQ(systemLanguage(), "fr");
    ::unsetenv("LC_MESSAGES");
    EXPECT_EQ(systemLanguage(), "ru");
    ::unsetenv("LANG");
    EXPECT_EQ(systemLanguage(), "en");
}

TEST(LanguageTest, OverrideWinsAndBadCodesAreRefused) {
    test::EnvironmentGuard guard({"LC_ALL"});
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    ASSERT_TRUE(setLanguageOverride("be"));
    EXPECT_EQ(systemLanguage(), "be");

    for (const char* bad : {"", "r", "russ", "RU", "r1", "ru_RU", "en\n"}) {
        // Cleared on each round, so the size check below means exactly one line for this code.
        gameLog().clearHistory();
        EXPECT_FALSE(setLanguageOverride(bad)) << bad;
        EXPECT_EQ(gameLog().history().size(), 1u) << bad;
        EXPECT_EQ(systemLanguage(), "be");  // the previous choice stays
    }
    // With the override gone, the choice falls back to LC_ALL, set above.
    clearLanguageOverride();
    EXPECT_EQ(systemLanguage(), "de");
}

}  // namespace
}  // namespace kh
