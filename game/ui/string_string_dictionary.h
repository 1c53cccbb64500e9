#pragma once
// The records of a hint text resource: {"items": [{"key": "7", "value": "..."}, ...]}, read
// into an array and then turned into a map from key to text.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kh {

struct StringStringDictionaryItem {
    std::string key;
    std::string value;
};

struct StringStringDictionaryArray {
    std::vector<StringStringDictionaryItem> items;

    /// Reads the records of `json`. Entries that are not {"key": string, "value": string} are
    /// skipped, each with one message in `faults`; a text that is not an object with an "items"
    /// array gives no records and one message.
    static StringStringDictionaryArray fromJson(const nlohmann::json& json, std::vector<std::string>& faults);

    /// The map of the records, added in array order; clears the array. A key given again keeps
    /// its first text, with one message in `faults` (when given).
    std::map<std::string, std::string> GetItemsDictionary(std::vector<std::string>* faults = nullptr);
};

}  // namespace kh
