/*
 * Loads six advert unit ids from an optional strict JSON file, then lets environment variables
 * replace them. load() asks field() for the member that each key in the file names, reports
 * unknown or non-string entries and goes on with the rest. The environment pass runs last, so its
 * values win.
 */
#include "game/ads/ad_unit_ids.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/device/json_reader.h"

namespace kh {

const std::vector<std::string>& AdUnitIds::keys() {
    static const std::vector<std::string> k = {"primary_banner",   "primary_interstitial",   "primary_rewarded",
                                               "secondary_banner", "secondary_interstitial", "secondary_rewarded"};
    return k;
}

// Pairs keys() with this array by index, so both must keep the same order: "primary_rewarded" is
// index 2 and gives &primaryRewarded. An unknown key gives null, which load() reports.
std::string* AdUnitIds::field(const std::string& key) {
    std::string* fields[] = {&primaryBanner,   &primaryInterstitial,   &primaryRewarded,
                             &secondaryBanner, &secondaryInterstitial, &secondaryRewarded};
    const auto& k = keys();
    for (size_t i = 0; i < k.size(); ++i)
        if (k[i] == key) return fields[i];
    return nullptr;
}

static std::string envName(const std::string& key) {
    std::string name = "KH_AD_";
    // toupper() needs a value in the unsigned char range, so a negative char is cast first.
    for (char c : key) name += char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

AdUnitIds AdUnitIds::load(const std::string& file, const EnvLookup& env, std::vector<std::string>& errors) {
    AdUnitIds ids;
    if (!file.empty()) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            errors.push_back(file + ": cannot be read");
        } else {
            std::stringstream text;
            text << in.rdbuf();
            JsonResult json = readJsonStrict(text.str());
            if (!json.ok()) {
                errors.push_back(file + ": " + json.error);
            } else if (!json.value.is_object()) {
                errors.push_back(file + ": expected an object of advert unit ids");
            } else {
                for (const auto& [key, value] : json.value.items()) {
                    std::string* slot = ids.field(key);
                    if (!slot)
                        errors.push_back(file + ": unknown key \"" + key + "\"");
                    else if (!value.is_string())
                        errors.push_back(file + ": \"" + key + "\" must be a string");
                    else
                        *slot = value.get<std::string>();
                }
            }
        }
    }
    // An empty env function skips this pass. A variable that is set but empty still replaces the
    // file's value. field() cannot give null here, as the names come from keys().
    if (env)
        for (const auto& key : keys())
            if (auto v = env(envName(key))) *ids.field(key) = *v;
    return ids;
}

std::optional<std::string> AdUnitIds::processEnv(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
}

}  // namespace kh
