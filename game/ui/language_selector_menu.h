#pragma once
// One menu element in eight language versions: when the scene starts the version of the
// system language is shown and the seven others hidden. Russian also serves Ukrainian and
// Belarusian; any language without its own version reads English.
#include <string>

#include "engine/core/core.h"

namespace kh {

class LanguageSelectorMenu : public Component {
public:
    ObjectRef letterEn;
    ObjectRef letterRu;
    ObjectRef letterFr;
    ObjectRef letterTr;
    ObjectRef letterDe;
    ObjectRef letterPt;
    ObjectRef letterEs;
    ObjectRef letterIt;

    /// The version shown for a language code: "en", "ru", "fr", "tr", "de", "pt", "es" or "it".
    static std::string versionFor(const std::string& languageCode);
    /// Shows the version of `languageCode` and hides the others.
    void showLanguage(const std::string& languageCode);

    static void describe(TypeBuilder<LanguageSelectorMenu>& t);

protected:
    void onStart() override;
};

}  // namespace kh
