#include "game/ui/string_string_dictionary.h"

namespace kh {

StringStringDictionaryArray StringStringDictionaryArray::fromJson(const nlohmann::json& json,
                                                                  std::vector<std::string>& faults) {
    StringStringDictionaryArray result;
    if (!json.is_object() || !json.contains("items") || !json["items"].is_array()) {
        faults.push_back("expected an object with an \"items\" array");
        return result;
    }
    const auto& items = json["items"];
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& entry = items[i];
        const bool ok = entry.is_object() && entry.contains("key") && entry["key"].is_string() &&
                        entry.contains("value") && entry["value"].is_string();
        if (!ok) {
            faults.push_back("items[" + std::to_string(i) + "]: expected {\"key\": text, \"value\": text}");
            continue;
        }
        result.items.push_back({entry["key"].get<std::string>(), entry["value"].get<std::string>()});
    }
    return result;
}

std::map<std::string, std::string> StringStringDictionaryArray::GetItemsDictionary(std::vector<std::string>* faults) {
    std::map<std::string, std::string> map;
    for (auto& item : items) {
        auto [it, added] = map.emplace(item.key, std::move(item.value));
        if (!added && faults) faults->push_back("the key \"" + item.key + "\" is given twice; the first text is kept");
    }
    items.clear();
    return map;
}

}  // namespace kh
