/*
 * Checks how JSON resources are found by name in one folder, cached and validated, and how the
 * data and levels folders are located. The fixture fills the temporary folder with one good file
 * and two faulty ones, and single tests add more. Faults met by get() are looked for in the log,
 * those met by validateAll() in the list it returns.
 */
#include "engine/device/text_resources.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/device/data_dir.h"
#include "engine/device/json_reader.h"
#include "tests/device/test_support.h"

namespace kh {
namespace {

namespace fs = std::filesystem;

class TextResourcesTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        writeText(dir_ / "HelpEn.json", R"({"items": [{"key": "1", "value": "Pull the handle"}]})");
        writeText(dir_ / "Twice.json", "{\"items\": [],\n \"items\": []}");
        writeText(dir_ / "Broken.json", "{\"items\": [");
    }
};

TEST_F(TextResourcesTest, LoadsOnceAndKeepsTheValue) {
    TextResources texts(dir_);
    const nlohmann::json* help = texts.get("HelpEn");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ((*help)["items"][0]["value"], "Pull the handle");
    // The new text is not valid JSON, so a second read would give null and a log line instead of
    // the same pointer.
    writeText(dir_ / "HelpEn.json", "changed on disk");
    EXPECT_EQ(texts.get("HelpEn"), help);  // cached: the same value, not read again
    EXPECT_TRUE(logLines().empty());
}

TEST_F(TextResourcesTest, FaultsAreLoggedOnceAndGiveNull) {
    struct Case {
        std::string name;
        std::string inLog;  // what the one log line must name
    };
    // The first three names fail at their file, and the log must give its path; the last four are
    // refused for the name itself, because of a slash, a dot or no text.
    const std::vector<Case> cases = {
        {"Missing", (dir_ / "Missing.json").string() + ": no such file"},
        {"Twice", (dir_ / "Twice.json").string() + ": line 2, column 2: duplicate key"},
        {"Broken", (dir_ / "Broken.json").string() + ": line 1, column"},
        {"../HelpEn", "refused the name"},
        {"Help.En", "refused the name"},
        {"", "refused the name"},
        {"/etc/passwd", "refused the name"},
    };
    TextResources texts(dir_);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gameLog().clearHistory();
        EXPECT_EQ(texts.get(c.name), nullptr);
        // Asking again still gives null but adds no line, so two calls leave one entry in the
        // history.
        EXPECT_EQ(texts.get(c.name), nullptr);
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find(c.inLog), std::string::npos) << logLines()[0];
    }
}

TEST_F(TextResourcesTest, ValidateAllReportsEveryFaultyFile) {
    writeText(dir_ / "bad-name.json", "{}");
    writeText(dir_ / "notes.txt", "not a resource");
    fs::create_directory(dir_ / "Folder.json");
    // With its two quotes the file is kMaxJsonBytes + 2 bytes long and still valid JSON, so its
    // size is the one thing wrong with it.
    writeText(dir_ / "Huge.json", "\"" + std::string(kMaxJsonBytes, 'x') + "\"");
    TextResources texts(dir_);
    const std::vector<std::string> faults = texts.validateAll();
    // HelpEn.json is good and notes.txt is passed over, which leaves five. They are expected in
    // byte order, so the capitals come before the lowercase bad-name.json.
    ASSERT_EQ(faults.size(), 5u);
    EXPECT_TRUE(faults[0].starts_with((dir_ / "Broken.json").string() + ": line 1")) << faults[0];
    EXPECT_TRUE(faults[1].starts_with((dir_ / "Folder.json").string() + ": not a regular file")) << faults[1];
    EXPECT_TRUE(faults[2].starts_with((dir_ / "Huge.json").string() + ": the file is larger")) << faults[2];
    EXPECT_TRUE(faults[3].starts_with((dir_ / "Twice.json").string() + ": line 2")) << faults[3];
    EXPECT_TRUE(faults[4].starts_with((dir_ / "bad-name.json").string() + ": the name")) << faults[4];
    EXPECT_TRUE(logLines().empty());

    // A folder that does not exist gives one fault, not an empty list that would look like
    // success.
    EXPECT_EQ(TextResources(dir_ / "nowhere").validateAll().size(), 1u);
}

TEST_F(TextResourcesTest, DataAndLevelsAreFoundBesideTheProgramOrWhereTheEnvironmentSays) {
    const fs::path prefix = dir_ / "prefix";
    const fs::path bin = prefix / "bin";
    fs::create_directories(bin);

    // A folder named by the environment is returned as given; the test does not create this one.
    EXPECT_EQ(findDataDir("/custom/data", bin), fs::path("/custom/data"));
    EXPECT_EQ(findDataDir("", bin), fs::path());  // empty counts as not set; nothing found
    EXPECT_EQ(findLevelsDir(fs::path(), bin), fs::path());

    // A build tree: share/keyhole beside the program.
    fs::create_directories(bin / "share" / "keyhole" / "data");
    fs::create_directories(bin / "share" / "keyhole" / "levels");
    EXPECT_EQ(findDataDir(nullptr, bin), bin / "share" / "keyhole" / "data");
    EXPECT_EQ(findLevelsDir(findDataDir(nullptr, bin), bin), bin / "share" / "keyhole" / "levels");

    // Installed: <prefix>/share/keyhole comes first.
    fs::create_directories(prefix / "share" / "keyhole" / "data");
    fs::create_directories(prefix / "share" / "keyhole" / "levels");
    // The build tree's folders from the step before still exist, so this proves the order of the
    // search and not just that the folder is found.
    EXPECT_EQ(findDataDir(nullptr, bin), prefix / "share" / "keyhole" / "data");
    EXPECT_EQ(findLevelsDir(findDataDir(nullptr, bin), bin), prefix / "share" / "keyhole" / "levels");

    // A data folder given by the environment brings the levels beside it, if it has them.
    fs::create_directories(dir_ / "custom" / "data");
    // custom has no levels folder yet, so the search goes on to the installed one; once it is
    // created below, the answer changes.
    EXPECT_EQ(findLevelsDir(dir_ / "custom" / "data", bin), prefix / "share" / "keyhole" / "levels");
    fs::create_directories(dir_ / "custom" / "levels");
    EXPECT_EQ(findLevelsDir(dir_ / "custom" / "data", bin), dir_ / "custom" / "levels");

    EXPECT_FALSE(executableDir().empty());
    // The guard has to come before setenv, since it saves the old value when constructed. It
    // restores it when the test ends, also after a failed expectation.
    test::EnvironmentGuard guard({"KH_DATA_DIR"});
    ::setenv("KH_DATA_DIR", dir_.c_str(), 1);
    EXPECT_EQ(dataDir(), dir_);
}

}  // namespace
}  // namespace kh
