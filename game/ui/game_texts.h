#pragma once
// The short texts the game itself writes inside a level (the toolbox, the door, the house
// adverts) and the words painted in the level scenes (keyed by their English text), in the eight
// menu languages: the version of the player's language, Russian also for Ukrainian and
// Belarusian, English for any other. `LocalizedText` puts one on a label and shrinks the letters
// when the text would not fit its width.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/core.h"

namespace kh {

namespace gameText {

/// The text of `key` in the menu language of `languageCode`; the key itself when unknown.
std::string get(std::string_view key, const std::string& languageCode);
/// The same in the player's language.
std::string get(std::string_view key);
/// Whether `key` names a text.
bool known(std::string_view key);
/// "DOOR 07" for 7, "DOOR 42" for 42, "DOOR 100" for 100, the word in the player's language.
std::string doorTitle(int levelId, const std::string& languageCode);
/// The text of `key` with its "%s" replaced by `argument` (a file or folder name).
std::string withArgument(std::string_view key, const std::string& languageCode, const std::string& argument);
/// The countdown of a rewarded advert: "Reward in 3".
std::string rewardIn(int seconds, const std::string& languageCode);

}  // namespace gameText

class Label;

/// Sets the label of its object to the text `key` in the player's language when the scene starts;
/// without a key, to the player's version of the label's own English text (a scene's words).
class LocalizedText : public Component {
public:
    std::string key;  // empty: the label's text is the key
    float maxWidth = 0;  // world units on screen; 0: as wide as it comes

    /// Writes `text` on the label, the letters made smaller (down to half) when it is wider
    /// than `maxWidth`.
    static void fit(Label& label, const std::string& text, float maxWidth);

    static void describe(TypeBuilder<LocalizedText>& t);
    /// A key (or, without one, a label text) the texts do not know: `keyhole --validate` names it.
    std::vector<std::string> dataFaults() const;

protected:
    void onCreate() override;

private:
    std::string lookupKey() const;
    std::string englishText_;  // what was looked up, kept once the label shows the translation
};

}  // namespace kh
