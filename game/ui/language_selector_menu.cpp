/*
 * Picks one of eight language objects and switches the others off. At scene start the system
 * language goes through `versionFor`, which reduces it to a code that has an object, and
 * `showLanguage` then sets each object active or inactive by comparing codes.
 */
#include "game/ui/language_selector_menu.h"

#include <utility>

#include "engine/device/language.h"

namespace kh {

std::string LanguageSelectorMenu::versionFor(const std::string& code) {
    if (code == "ru" || code == "uk" || code == "be") return "ru";
    // The match is exact, so a code with a region such as "pt-BR" falls through to English.
    for (const char* own : {"fr", "tr", "de", "pt", "es", "it"})
        if (code == own) return own;
    return "en";
}

void LanguageSelectorMenu::showLanguage(const std::string& languageCode) {
    // Reducing the code first means exactly one row of the table matches: "uk" becomes "ru" and
    // turns on `letterRu`.
    const std::string version = versionFor(languageCode);
    const std::pair<const char*, ObjectRef*> versions[] = {
        {"en", &letterEn}, {"ru", &letterRu}, {"fr", &letterFr}, {"tr", &letterTr},
        {"de", &letterDe}, {"pt", &letterPt}, {"es", &letterEs}, {"it", &letterIt},
    };
    // References that are not set are skipped.
    for (auto& [code, ref] : versions)
        if (SceneObject* o = ref->get()) o->setActive(version == code);
}

void LanguageSelectorMenu::onStart() { showLanguage(systemLanguage()); }

void LanguageSelectorMenu::describe(TypeBuilder<LanguageSelectorMenu>& t) {
    t.field("letterEn", &LanguageSelectorMenu::letterEn)
        .field("letterRu", &LanguageSelectorMenu::letterRu)
        .field("letterFr", &LanguageSelectorMenu::letterFr)
        .field("letterTr", &LanguageSelectorMenu::letterTr)
        .field("letterDe", &LanguageSelectorMenu::letterDe)
        .field("letterPt", &LanguageSelectorMenu::letterPt)
        .field("letterEs", &LanguageSelectorMenu::letterEs)
        .field("letterIt", &LanguageSelectorMenu::letterIt);
    t.method("showLanguage", &LanguageSelectorMenu::showLanguage);
}

KH_COMPONENT(LanguageSelectorMenu)

}  // namespace kh
