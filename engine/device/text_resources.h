#pragma once
// The game's text resources (hint texts and the like): data/text/<name>.json, read strictly,
// once, and kept for the rest of the run.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace kh {

class TextResources {
public:
    /// `textDir` is the folder holding the <name>.json files (usually dataDir() / "text").
    explicit TextResources(std::filesystem::path textDir);

    /// The parsed resource, loaded on first use. On a fault (bad name, missing or unreadable
    /// file, bad JSON) logs one line naming the file and the fault and returns nullptr; later
    /// calls for that name return nullptr without logging again. The pointer stays valid for
    /// the lifetime of this object.
    const nlohmann::json* get(std::string_view name);

    /// One message per faulty resource file in the folder (or one for a missing folder); empty
    /// when every file reads. Logs nothing and leaves the cache alone.
    std::vector<std::string> validateAll() const;

    /// Resource names are letters, digits and '_' only, so a name can never leave the folder.
    static bool isValidName(std::string_view name);

    const std::filesystem::path& textDir() const { return textDir_; }

private:
    std::filesystem::path textDir_;
    std::map<std::string, std::optional<nlohmann::json>, std::less<>> loaded_;  // nullopt: faulty
};

}  // namespace kh
