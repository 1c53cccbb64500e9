#pragma once
// The hint texts of the run, by level id text ("7"), read once per resource from the game's
// TextResources service ("HelpRu", "HelpEn"). A faulty entry or a key given twice is logged
// once and the other hints still work; an unreadable resource gives no hints at all.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kh {

class Game;

class HintTexts {
public:
    using Map = std::map<std::string, std::string>;

    /// The hint texts of the running game (a service made on first use; its TextResources is
    /// the game's service, or one on dataDir()/text when none was provided).
    static HintTexts& of(Game& game);

    /// "HelpRu" for Russian, Ukrainian and Belarusian, "HelpEn" for every other language.
    static std::string resourceFor(const std::string& languageCode);
    /// The map of resource `name`; nullptr when the resource cannot be read.
    const Map* get(Game& game, const std::string& name);

    /// Every fault of the hint resources in `textDir` (both must exist), for the data check.
    static std::vector<std::string> validate(const std::filesystem::path& textDir);
    /// The hints of the resource file `file` by level id text; nothing when it cannot be read.
    static std::optional<Map> readFile(const std::filesystem::path& file);
    /// The faults of one parsed resource: its form, keys that are not level ids, repeated keys.
    static std::vector<std::string> faultsOf(const std::string& json);

private:
    std::map<std::string, Map> maps_;
    std::map<std::string, bool> unreadable_;
};

}  // namespace kh
