/*
 * Gathers faults as text instead of stopping at the first, so one run reports them together.
 * checkLevelFolders lists the folders in name order and takes each through its name, scene file,
 * place in the play order, solving script and hints. The id from ScenesManager ties the later
 * checks together: it is compared with the id the script names, then used as the key into both
 * hint tables.
 */
#include "app/level_folders.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include "game/shell/scenes_manager.h"
#include "game/ui/hint_texts.h"

namespace kh {

namespace fs = std::filesystem;

namespace {

bool isLevelSceneName(const std::string& name) {
    // Matches 001 to 100 and nothing else: the first branch takes numbers not ending in 0 (001,
    // 099), the second the tens (010 to 090), so 000 fits neither.
    static const std::regex pattern("Level(0[0-9][1-9]|0[1-9]0|100)");
    return std::regex_match(name, pattern);
}

// The solving script's last word on the door, and the level id its progress check names (0: none).
struct SolvingScript {
    bool expectsDoorOpen = false;
    int prefLevelId = 0;
    int prefLine = 0;
};

SolvingScript readSolvingScript(const fs::path& file) {
    SolvingScript script;
    std::ifstream in(file);
    std::string line;
    static const std::regex pref(R"(^\s*expect\s+pref\s+level(\d{3})\.state\s)");
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#' the search gives npos, the largest value, so the line counts; in "# expect
        // door open" the '#' is at 0 and the phrase at 2, so a commented-out line does not.
        if (line.find("expect door open") != std::string::npos && line.find('#') > line.find("expect door open"))
            script.expectsDoorOpen = true;
        std::smatch m;
        // The first match wins and keeps its line number for the fault message; "level007.state"
        // gives 7.
        if (!script.prefLevelId && std::regex_search(line, m, pref)) {
            script.prefLevelId = std::stoi(m[1].str());
            script.prefLine = number;
        }
    }
    return script;
}

}  // namespace

std::vector<std::string> checkLevelFolders(const ContentPaths& paths) {
    std::vector<std::string> faults;
    std::error_code ec;
    if (!fs::is_directory(paths.levelsDir, ec)) return faults;
    const fs::path text = paths.dataDir / "text";
    const auto english = HintTexts::readFile(text / "HelpEn.json");
    const auto russian = HintTexts::readFile(text / "HelpRu.json");

    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(paths.levelsDir, ec))
        if (entry.is_directory() && entry.path().filename().string().rfind("Level", 0) == 0)
            folders.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the report the same from run to run.
    std::sort(folders.begin(), folders.end());

    for (const auto& folder : folders) {
        const std::string name = folder.filename().string();
        const std::string where = folder.string() + ": ";
        if (!isLevelSceneName(name)) {
            faults.push_back(where + "a level folder is named Level001 to Level100");
            continue;
        }
        if (!fs::is_regular_file(folder / (name + ".scene"), ec)) faults.push_back(where + "no scene " + name + ".scene");
        const int id = ScenesManager::getIdByLevelName(name);
        if (id < 1) faults.push_back(where + name + " has no place in the play order");
        const fs::path solving = folder / (name + ".play");
        if (!fs::is_regular_file(solving, ec)) {
            faults.push_back(where + "no solving playscript " + name + ".play");
        } else {
            SolvingScript script = readSolvingScript(solving);
            if (!script.expectsDoorOpen)
                faults.push_back(solving.string() + ": the solving playscript never expects the door open");
            if (id >= 1 && script.prefLevelId && script.prefLevelId != id)
                faults.push_back(solving.string() + ":" + std::to_string(script.prefLine) + ": " + name +
                                 " is level id " + std::to_string(id) + " of the play order, not " +
                                 std::to_string(script.prefLevelId));
        }
        // The hint tables are keyed by the plain id ("7", not "007"), so a level without one has
        // nothing to look up.
        if (id < 1) continue;
        const std::string key = std::to_string(id);
        if (english && !english->count(key))
            faults.push_back(where + "no English hint (HelpEn.json) for level id " + key);
        if (russian && !russian->count(key))
            faults.push_back(where + "no Russian hint (HelpRu.json) for level id " + key);
    }
    return faults;
}

}  // namespace kh
