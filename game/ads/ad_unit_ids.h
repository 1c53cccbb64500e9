#pragma once
// The six advert unit identifiers, read from a settings file and overridden by environment
// variables, so that no identifier is built into the program.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kh {

struct AdUnitIds {
    std::string primaryBanner, primaryInterstitial, primaryRewarded;
    std::string secondaryBanner, secondaryInterstitial, secondaryRewarded;

    /// The settings keys, in the order of the fields above; the environment variable of a key
    /// is "KH_AD_" + the key in upper case (e.g. KH_AD_PRIMARY_BANNER).
    static const std::vector<std::string>& keys();
    std::string* field(const std::string& key);

    using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;
    /// Reads `file` (a JSON object of the keys above; missing file or keys leave them empty) then
    /// applies the environment. Faults go to `errors` and lose nothing already read.
    static AdUnitIds load(const std::string& file, const EnvLookup& env, std::vector<std::string>& errors);
    /// The process environment.
    static std::optional<std::string> processEnv(const std::string& name);
};

}  // namespace kh
