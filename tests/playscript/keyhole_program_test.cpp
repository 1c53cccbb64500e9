// The `keyhole` program itself, run as a child process on the fixture playscripts.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/engine_setup.h"
#include "app/options.h"
#include "engine/device/data_dir.h"

namespace kh {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(KH_SOURCE_DIR) / "tests" / "fixtures" / "playscripts";

// What a finished child left behind. The status of -1 stays when the program was not found, so it
// cannot pass for one of the exit statuses 0, 1 and 2 that the tests expect.
struct ChildRun {
    int status = -1;
    std::string out, err;
};

/// Runs keyhole (beside the test programs' folder) with the fixture data folder.
ChildRun keyhole(const std::string& args) {
    fs::path program = executableDir().parent_path() / "keyhole";
    if (!fs::exists(program)) return {};
    // The process id keeps test programs running at the same time from writing over each other's
    // output. Runs within one process follow one another, so they can share the names.
    fs::path out = fs::temp_directory_path() / ("kh_play_out_" + std::to_string(::getpid()));
    fs::path err = fs::temp_directory_path() / ("kh_play_err_" + std::to_string(::getpid()));
    // The variable set in front of the command reaches this child alone. The paths are quoted for
    // the shell but args is passed as it is, so callers quote their own paths.
    std::string command = "KH_DATA_DIR='" + (kFixtures / "data").string() + "' '" + program.string() + "' " + args +
                          " >'" + out.string() + "' 2>'" + err.string() + "'";
    int raw = std::system(command.c_str());
    ChildRun r;
    // std::system returns a wait status, not the exit code: the code has to be unpacked, and only
    // if the shell ended normally.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    auto slurp = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    r.out = slurp(out);
    r.err = slurp(err);
    fs::remove(out);
    fs::remove(err);
    return r;
}

// Quoted for the shell, ready to be joined into the args of keyhole().
std::string fixture(const char* name) { return "'" + (kFixtures / name).string() + "'"; }

class KeyholeProgram : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test's body from running, so without the program the tests are
    // skipped instead of failing on a status of -1.
    void SetUp() override {
        if (!fs::exists(executableDir().parent_path() / "keyhole"))
            GTEST_SKIP() << "build the keyhole program first (cmake --build <dir> --target keyhole)";
    }
};

// Status 0 means the playscript was carried out, 1 that one of its expectations failed, and 2 that
// it could not be run: an unknown command, no such script or no such scene. Messages about a
// script give its file and line.
TEST_F(KeyholeProgram, ExitStatusTellsDoneFailedAndBad) {
    ChildRun pass = keyhole("--scene PlayRoom --play " + fixture("pass.play"));
    EXPECT_EQ(pass.status, 0) << pass.err;

    ChildRun fail = keyhole("--scene PlayRoom --play " + fixture("fail.play"));
    EXPECT_EQ(fail.status, 1) << fail.err;
    EXPECT_NE(fail.err.find("fail.play:3: expected Items/switch active, found it inactive"), std::string::npos)
        << fail.err;

    ChildRun bad = keyhole("--scene PlayRoom --play " + fixture("bad.play"));
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("bad.play:3: unknown command \"leap\""), std::string::npos) << bad.err;

    EXPECT_EQ(keyhole("--scene PlayRoom --play " + fixture("missing.play")).status, 2);
    EXPECT_EQ(keyhole("--scene NoSuchRoom --play " + fixture("pass.play")).status, 2);
}

TEST_F(KeyholeProgram, BadArgumentsExitTwo) {
    // The list mixes an unknown option, missing or bad values, and options that do not go together
    // or lack a partner, such as a frame count with no kind of run.
    for (const char* args : {"--frobnicate", "--play", "--frames x --headless", "--monkey 1:0", "--ads loud",
                             "--input pen", "--lang English", "--headless --window", "--frames 3",
                             "--window --monkey 1 --frames 3"}) {
        ChildRun r = keyhole(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("keyhole: "), std::string::npos) << args << ": " << r.err;
    }
    // Help was asked for, so it goes to standard output with status 0, where a refusal goes to
    // standard error with 2.
    ChildRun help = keyhole("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--monkey SEED[:EVENTS]"), std::string::npos);
}

TEST_F(KeyholeProgram, AWindowRunEndsAfterTheFramesAskedForAndTellsItsTimings) {
    // SDL's dummy drivers: no display or sound device needed. The log file goes to a folder
    // of the test's own.
    const fs::path home = fs::temp_directory_path() / ("kh_window_home_" + std::to_string(::getpid()));
    fs::create_directories(home);
    // Set in the test's own process before the run, because the child inherits its environment
    // when it starts.
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("KH_TIMINGS", "1", 1);
    // The preferences go into the temporary folder too, so the run leaves the user's own alone.
    // The output is already held in r when the folder is removed.
    ChildRun r = keyhole("--window --scene PlayRoom --frames 3 --ads none --prefs '" + (home / "prefs.txt").string() + "'");
    unsetenv("KH_TIMINGS");
    fs::remove_all(home);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("timing: first frame presented"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("timing: the program ended"), std::string::npos) << r.err;
}

TEST_F(KeyholeProgram, HeadlessRunsEndCleanlyAndLogToStandardOutput) {
    // Seed 11 and 150 events, in the SEED[:EVENTS] form that the help text shows; the run reports
    // the number of events on standard error.
    ChildRun monkey = keyhole("--scene PlayRoom --monkey 11:150 --frames 5");
    EXPECT_EQ(monkey.status, 0) << monkey.err;
    EXPECT_NE(monkey.err.find("150 events"), std::string::npos) << monkey.err;
    EXPECT_EQ(keyhole("--headless --scene PlayRoom --frames 30").status, 0);

    // A scene with bad data: its faults are game log lines on standard output, and the run is bad data.
    ChildRun broken = keyhole("--headless --scene Broken --frames 1");
    EXPECT_EQ(broken.status, 2);
    EXPECT_NE(broken.out.find("NoSuchComponent"), std::string::npos) << broken.out;
    EXPECT_NE(broken.err.find("\"Broken\" could not be loaded"), std::string::npos) << broken.err;
}

}  // namespace
}  // namespace kh

namespace kh {
namespace {

TEST(ProgramOptions, LangTakesTheLanguagePartOfALocaleInAnyCase) {
    const struct {
        const char* arg;
        const char* language;  // nullptr: refused
    } cases[] = {
        {"ru", "ru"}, {"EN", "en"}, {"ru_RU", "ru"}, {"pt-BR", "pt"}, {"de_DE.UTF-8", "de"}, {"Fr", "fr"},
        {"English", nullptr}, {"r", nullptr}, {"_RU", nullptr}, {"r1", nullptr},
    };
    // A null language selects the refusal branch. The accepted forms have two letters, alone or
    // followed by "_" or "-" and more, and come out in lower case: "de_DE.UTF-8" gives "de". A
    // refusal has to repeat the argument in its message.
    for (const auto& c : cases) {
        std::string error;
        auto options = parseOptions({"--headless", "--lang", c.arg}, error);
        if (c.language) {
            ASSERT_TRUE(options) << c.arg << ": " << error;
            EXPECT_EQ(options->language, c.language) << c.arg;
        } else {
            EXPECT_FALSE(options) << c.arg;
            EXPECT_NE(error.find(c.arg), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace kh

namespace kh {
namespace {

TEST(ProgramOptions, AMissingSceneNamesTheFoldersSearchedAndKhDataDir) {
    const struct {
        ContentPaths paths;
        const char* variable;
        std::vector<std::string> said;
    } cases[] = {
        {{"", ""}, nullptr, {"no data folder: looked in ", "share/keyhole/data", "set KH_DATA_DIR"}},
        {{"/srv/kh", "/srv/levels"}, "/srv/kh", {"no scene named \"MainMenu\" in /srv/kh (from KH_DATA_DIR) or /srv/levels"}},
        {{"/usr/share/keyhole/data", ""}, nullptr, {"in /usr/share/keyhole/data;", "KH_DATA_DIR points"}},
    };
    // The variable's value is passed in, so the real environment plays no part. With it set to
    // /srv/kh the text says where that folder came from; without it the text points to the
    // variable as a remedy. The parts are looked for one by one, so their order is not checked.
    for (const auto& c : cases) {
        const std::string text = EngineSetup::missingScene("MainMenu", c.paths, c.variable);
        for (const auto& part : c.said) EXPECT_NE(text.find(part), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace kh
