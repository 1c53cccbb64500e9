/*
 * Turns a text resource into a map from level id text to hint text. For the running game, `of`
 * finds or makes the service, `resourceFor` picks the resource name, and `get` reads it through
 * TextResources, remembering good maps and failures for as long as the object lives. `readFile`
 * and `validate` work straight on files and touch neither that cache nor the game's services. Both
 * routes build their map with StringStringDictionaryArray, which gathers faults in a list instead
 * of stopping at the first.
 */
#include "game/ui/hint_texts.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/device/data_dir.h"
#include "engine/device/json_reader.h"
#include "engine/device/text_resources.h"
#include "game/ui/string_string_dictionary.h"

namespace kh {

namespace {

constexpr const char* kResources[] = {"HelpEn", "HelpRu"};

/// "1" to "100": decimal, no leading zeros.
bool isLevelIdText(const std::string& key) {
    // The length limit keeps `std::stoi` from overflowing on a long digit string, and the leading
    // zero test refuses "0" and "007". "101" passes both and fails on the last line.
    if (key.empty() || key.size() > 3 || key[0] == '0') return false;
    for (char c : key)
        if (c < '0' || c > '9') return false;
    return std::stoi(key) <= 100;
}

HintTexts::Map readMap(const nlohmann::json& json, std::vector<std::string>& faults) {
    StringStringDictionaryArray array = StringStringDictionaryArray::fromJson(json, faults);
    return array.GetItemsDictionary(&faults);
}

}  // namespace

HintTexts& HintTexts::of(Game& game) {
    if (!game.service<HintTexts>()) game.provide(std::make_shared<HintTexts>());
    return *game.service<HintTexts>();
}

std::string HintTexts::resourceFor(const std::string& languageCode) {
    return (languageCode == "ru" || languageCode == "uk" || languageCode == "be") ? "HelpRu" : "HelpEn";
}

const HintTexts::Map* HintTexts::get(Game& game, const std::string& name) {
    // A name is loaded, known to be unreadable, or not yet tried; only the last case goes on to
    // read.
    if (auto found = maps_.find(name); found != maps_.end()) return &found->second;
    if (unreadable_.count(name)) return nullptr;

    if (!game.service<TextResources>()) game.provide(std::make_shared<TextResources>(dataDir() / "text"));
    const nlohmann::json* json = game.service<TextResources>()->get(name);  // logs its own fault once
    if (!json) {
        unreadable_[name] = true;
        return nullptr;
    }
    std::vector<std::string> faults;
    Map map = readMap(*json, faults);
    for (const auto& fault : faults) logLine("LevelsHelp: " + name + ": " + fault);
    // The returned pointer stays good while other resources are loaded, because `std::map` does
    // not move its elements on insertion.
    return &(maps_[name] = std::move(map));
}

std::vector<std::string> HintTexts::faultsOf(const std::string& text) {
    JsonResult json = readJsonStrict(text);
    if (!json.ok()) return {json.error};
    std::vector<std::string> faults;
    StringStringDictionaryArray array = StringStringDictionaryArray::fromJson(json.value, faults);
    // `readMap` makes no such test of its own, so the level id rule is applied in the data check
    // alone.
    for (const auto& item : array.items)
        if (!isLevelIdText(item.key)) faults.push_back("the key \"" + item.key + "\" is not a level id 1 to 100");
    array.GetItemsDictionary(&faults);
    return faults;
}

std::optional<HintTexts::Map> HintTexts::readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    JsonResult json = readJsonStrict(text.str());
    if (!json.ok()) return std::nullopt;
    // Filled because `readMap` needs a list, then dropped: the caller gets the hints without their
    // faults.
    std::vector<std::string> faults;
    return readMap(json.value, faults);
}

std::vector<std::string> HintTexts::validate(const std::filesystem::path& textDir) {
    std::vector<std::string> faults;
    for (const char* name : kResources) {
        const std::filesystem::path file = textDir / (std::string(name) + ".json");
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            faults.push_back(file.string() + ": cannot be read");
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        for (const auto& fault : faultsOf(text.str())) faults.push_back(file.string() + ": " + fault);
    }
    return faults;
}

}  // namespace kh
