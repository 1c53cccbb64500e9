/*
 * Tests the preference store against a real file in a temporary folder: what is written, what
 * survives damage, and what happens when the file cannot be owned. One open store holds the file
 * at a time, so a test must let the first go, by ending its scope or assigning an in-memory store,
 * before it opens the path again. Where the file cannot be used, the store falls back to memory
 * and says so in one log line. Many checks therefore count log lines and clear the history first.
 */
#include "engine/device/pref_store.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/device/test_support.h"

namespace kh {
namespace {

namespace fs = std::filesystem;

class PrefStoreTest : public test::TempDirTest {
protected:
    fs::path prefsFile() const { return dir_ / "keyhole" / "prefs.txt"; }
    // Appends to the whole name, giving prefs.txt.tmp. The parameter is taken by value, so the
    // caller's path is not changed.
    static fs::path withTmp(fs::path file) { return file += ".tmp"; }

    // The order of the result is whatever the directory gives, so callers must not rely on it. The
    // folder has to exist, or the iterator throws.
    std::vector<fs::path> damagedCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(prefsFile().parent_path()))
            if (entry.path().filename().string().starts_with("prefs.txt.damaged-"))
                found.push_back(entry.path());
        return found;
    }
};

// Runs `body` in a child process and returns its exit status (or -1 when it did not exit).
template <class Body>
int runInChild(Body body) {
    pid_t child = ::fork();
    if (child == 0) {
        // The child starts with a copy of the parent's log history. Clearing it leaves the lines
        // that the body itself causes. The child then ends through _exit, so it does not run on
        // into the rest of the parent's tests.
        gameLog().clearHistory();
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which no body here returns, so a crash cannot pass for a
    // result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PrefStoreTest, ValuesSurviveReopeningInASortedReadableFile) {
    {
        PrefStore store = PrefStore::open(prefsFile());
        ASSERT_TRUE(store.persistent());
        EXPECT_EQ(store.file(), prefsFile());
        store.setInt("level007.state", 2);
        store.setInt("LastLevel", 8);
        store.setInt("CurrentStage", -1);
        store.setInt("min", INT_MIN);
        store.setInt("max", INT_MAX);
        store.setInt("gone", 5);
        store.deleteKey("gone");
    }
    PrefStore reopened = PrefStore::open(prefsFile());
    EXPECT_TRUE(reopened.persistent());
    EXPECT_EQ(reopened.getInt("level007.state"), 2);
    EXPECT_EQ(reopened.getInt("LastLevel"), 8);
    EXPECT_EQ(reopened.getInt("CurrentStage"), -1);
    EXPECT_EQ(reopened.getInt("min"), INT_MIN);
    EXPECT_EQ(reopened.getInt("max"), INT_MAX);
    EXPECT_FALSE(reopened.hasKey("gone"));
    EXPECT_EQ(reopened.getInt("gone", 42), 42);
    EXPECT_TRUE(logLines().empty());

    const std::string text = readText(prefsFile());
    // Skips the first line, the '#' header, and compares the rest exactly. Keys are in byte order,
    // so capitals come before small letters: "LastLevel" before "level007.state".
    EXPECT_EQ(text.substr(text.find('\n') + 1),
              "CurrentStage=-1\nLastLevel=8\nlevel007.state=2\nmax=2147483647\nmin=-2147483648\n");
    EXPECT_EQ(text.front(), '#');

    struct stat info {};
    ASSERT_EQ(::stat(prefsFile().c_str(), &info), 0);
    // A new file can be read and written by its owner alone, and the new folder is closed to
    // others as well.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(prefsFile().parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    reopened.deleteAll();
    reopened = PrefStore::inMemory();  // releases the lock, so the file can be opened again
    EXPECT_FALSE(PrefStore::open(prefsFile()).hasKey("LastLevel"));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(PrefStoreTest, BackgroundWritesEndInTheNewestStateAndAFailureIsToldOnce) {
    // Gives the file's text without its header line, so the comparisons below cover just the
    // stored keys.
    const auto storedLines = [this] {
        const std::string text = readText(prefsFile());
        return text.substr(text.find('\n') + 1);
    };
    {
        PrefStore store = PrefStore::open(prefsFile());
        store.writeInBackground();
        for (int i = 0; i <= 200; ++i) store.setInt("LastLevel", i);
        store.setInt("Music", 0);
        EXPECT_EQ(store.getInt("LastLevel"), 200);   // read back at once, written or not
        // Waits for the background write. Without it the file could still hold an older state when
        // it is read below.
        store.flush();
        EXPECT_EQ(storedLines(), "LastLevel=200\nMusic=0\n");

        // A directory where the temporary file goes makes every write fail, even for root.
        fs::create_directory(withTmp(prefsFile()));
        store.setInt("Music", 1);
        store.flush();
        EXPECT_TRUE(store.saveFailing());
        // A second change that cannot be saved. The failure was already told, so the log still has
        // one line after it.
        store.setInt("Sound", 0);
        store.flush();
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find("could not save"), std::string::npos) << logLines()[0];
        EXPECT_EQ(storedLines(), "LastLevel=200\nMusic=0\n");   // the old file stays whole

        fs::remove(withTmp(prefsFile()));
        store.setInt("LastLevel", 201);   // left to the destructor to finish
    }
    // Music and Sound were set while saving failed, yet both are here: the values stayed in
    // memory, and the next write that succeeded stored the whole state.
    EXPECT_EQ(storedLines(), "LastLevel=201\nMusic=1\nSound=0\n");
    EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(PrefStoreTest, MissingFileReadsAsDefaultsWithoutALogLine) {
    PrefStore store = PrefStore::open(prefsFile());
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.getInt("LastLevel"), 0);
    EXPECT_FALSE(fs::exists(prefsFile()));  // nothing written until something changes
    EXPECT_TRUE(logLines().empty());
}

// A foreign line costs that line only: what can be read is kept, each dropped line is named in
// the log, and the file as it was is kept aside as a copy only when something was dropped.
TEST_F(PrefStoreTest, EveryReadableLineSurvivesAndOnlyADropKeepsACopy) {
    struct Case {
        const char* kind;
        std::string text;
        int lastLevel;  // -1: not read
        int sound;      // -1: not read
        size_t dropped;
    };
    // Each row gives the values expected and the number of lines dropped. In "cut short in a
    // line", "Sou" has no '=' and is dropped, while the header and LastLevel=5 are accepted, so
    // the count is 1. 99999999999 is above INT_MAX. The garbage text passes its length of 10
    // because it contains zero bytes, and its literal is split so that the E is not read as part
    // of the hex escape.
    const std::vector<Case> cases = {
        {"Windows line ends", "LastLevel=5\r\nSound=1\r\n", 5, 1, 0},
        {"spaces around =", "LastLevel = 5\n  Sound=\t1 \n", 5, 1, 0},
        {"no last newline", "LastLevel=5\nSound=1", 5, 1, 0},
        {"a key twice: the last counts", "LastLevel=5\nLastLevel=6\nSound=1\n", 6, 1, 0},
        {"out of range", "LastLevel=99999999999\nSound=1\n", -1, 1, 1},
        {"no '='", "LastLevel=5\nSound 1\n", 5, -1, 1},
        {"not a number", "LastLevel=5x\nSound=on\n", -1, -1, 2},
        {"cut short in a line", "# keyhole preferences\nLastLevel=5\nSou", 5, -1, 1},
        {"garbage", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), -1, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        fs::create_directories(prefsFile().parent_path());
        writeText(prefsFile(), c.text);
        gameLog().clearHistory();
        {
            PrefStore store = PrefStore::open(prefsFile());
            EXPECT_TRUE(store.persistent());
            // The default of -1 tells a key that was not read from one stored as 0.
            EXPECT_EQ(store.getInt("LastLevel", -1), c.lastLevel);
            EXPECT_EQ(store.getInt("Sound", -1), c.sound);
            auto copies = damagedCopies();
            if (c.dropped == 0) {
                EXPECT_TRUE(logLines().empty());
                EXPECT_TRUE(copies.empty());
                // Nothing was dropped, so there is no copy to compare or remove. The next round
                // overwrites the file.
                continue;
            }
            ASSERT_EQ(logLines().size(), c.dropped + 1);  // one line a drop, one for the copy
            EXPECT_NE(logLines()[0].find(prefsFile().string() + ": dropped line"), std::string::npos) << logLines()[0];
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_NE(logLines().back().find(copies[0].string()), std::string::npos) << logLines().back();
            EXPECT_EQ(readText(copies[0]), c.text);

            // This write replaces the damaged text, which is why opening the file again below logs
            // nothing.
            store.setInt("Music", 1);  // the file is rewritten with what was read; the copy stays
            EXPECT_EQ(readText(copies[0]), c.text);
        }
        gameLog().clearHistory();
        PrefStore again = PrefStore::open(prefsFile());
        EXPECT_EQ(again.getInt("LastLevel", -1), c.lastLevel);
        EXPECT_TRUE(logLines().empty());
        // The next case expects exactly one copy, so those of this round must go.
        for (const auto& copy : damagedCopies()) fs::remove(copy);
    }
}

TEST_F(PrefStoreTest, AnEmptyFileIsMovedAsideAndReadsAsDefaults) {
    fs::create_directories(prefsFile().parent_path());
    // An empty file is not treated like a missing one: it is reported and kept aside, although
    // both read as defaults.
    writeText(prefsFile(), "");
    PrefStore store = PrefStore::open(prefsFile());
    EXPECT_TRUE(store.persistent());
    ASSERT_EQ(logLines().size(), 1u);
    ASSERT_EQ(damagedCopies().size(), 1u);
    EXPECT_NE(logLines()[0].find("is damaged (the file is empty)"), std::string::npos) << logLines()[0];
}

TEST_F(PrefStoreTest, TwoDamagedFilesInOneSecondKeepBothCopies) {
    fs::create_directories(prefsFile().parent_path());
    // A line without '=' counts as damage, so each of the two opens makes a copy. They run so
    // close together that a name built from the second alone could repeat, and the later copy
    // would replace the earlier.
    writeText(prefsFile(), "first\n");
    { PrefStore store = PrefStore::open(prefsFile()); }
    writeText(prefsFile(), "second\n");
    { PrefStore store = PrefStore::open(prefsFile()); }
    auto copies = damagedCopies();
    ASSERT_EQ(copies.size(), 2u);
    // Compares the contents with each other, not with fixed texts, because the copies come in no
    // fixed order.
    EXPECT_NE(readText(copies[0]), readText(copies[1]));
}

// Unlucky or hostile files: a FIFO at the path does not hang the start, a link planted at the
// temporary name is not followed, and the player's file keeps its mode.
TEST_F(PrefStoreTest, AFifoALinkAtTheTemporaryNameAndTheFileModeAreHandled) {
    fs::create_directories(prefsFile().parent_path());
    // Opening a FIFO for reading normally blocks until a writer appears, so a plain open would
    // hang here.
    ASSERT_EQ(::mkfifo(prefsFile().c_str(), 0600), 0);
    {
        PrefStore store = PrefStore::open(prefsFile());
        EXPECT_FALSE(store.persistent());
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find("not a regular file"), std::string::npos) << logLines()[0];
    }
    fs::remove(prefsFile());

    const fs::path victim = prefsFile().parent_path() / "victim.txt";
    writeText(victim, "keep me\n");
    fs::path temporary = prefsFile();
    temporary += ".tmp";
    // If the store wrote its temporary file through this link, victim.txt would be overwritten.
    fs::create_symlink(victim, temporary);
    writeText(prefsFile(), "Sound=1\n");
    ::chmod(prefsFile().c_str(), 0640);
    {
        PrefStore store = PrefStore::open(prefsFile());
        store.setInt("Music", 1);
    }
    EXPECT_EQ(readText(victim), "keep me\n");
    EXPECT_FALSE(fs::is_symlink(temporary));
    EXPECT_EQ(PrefStore::open(prefsFile()).getInt("Music"), 1);
    struct stat info {};
    ASSERT_EQ(::stat(prefsFile().c_str(), &info), 0);
    // The mode set above is kept across the rewrite, not replaced by the 0600 that a new file
    // gets.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(PrefStoreTest, InvalidKeysAreRefusedWithOneLogLineEach) {
    PrefStore store = PrefStore::open(prefsFile());
    // Puts a valid key in the file first, so there is a text to compare with after the refusals.
    store.setInt("Sound", 1);
    const std::string before = readText(prefsFile());
    gameLog().clearHistory();
    // Each of these would upset a file of key=value lines or is a control character: '=' moves the
    // split, a line break starts a new line, a leading '#' looks like a comment. The length of 4
    // keeps the zero byte in the string.
    const std::vector<std::string> badKeys = {"", "a=b", "a\nb", "tab\there", std::string("nul\0", 4),
                                              "#comment", "del\x7f"};
    for (const auto& key : badKeys) {
        SCOPED_TRACE(key);
        gameLog().clearHistory();
        store.setInt(key, 7);
        EXPECT_EQ(logLines().size(), 1u);
        EXPECT_FALSE(store.hasKey(key));
        EXPECT_EQ(store.getInt(key, -3), -3);
    }
    EXPECT_EQ(readText(prefsFile()), before);
    gameLog().clearHistory();
    // Gives up the file before the next line opens it, or that open would run in memory and log a
    // line.
    store = PrefStore::inMemory();
    EXPECT_EQ(PrefStore::open(prefsFile()).getInt("Sound"), 1);  // the file still parses
    EXPECT_TRUE(logLines().empty());
}

TEST_F(PrefStoreTest, SecondProcessOnTheSameFileRunsInMemory) {
    PrefStore owner = PrefStore::open(prefsFile());
    owner.setInt("LastLevel", 4);

    const fs::path file = prefsFile();
    // Each failed check returns its own number, so the status compared below tells which one it
    // was.
    int status = runInChild([&file] {
        PrefStore second = PrefStore::open(file);
        if (second.persistent()) return 1;
        if (second.getInt("LastLevel") != 4) return 2;  // runs on a copy of what it read
        const auto& lines = gameLog().history();
        if (lines.size() != 1 || lines[0].find("in use") == std::string::npos) return 3;
        second.setInt("LastLevel", 9);  // stays in memory
        return second.getInt("LastLevel") == 9 ? 0 : 4;
    });
    EXPECT_EQ(status, 0);
    // The child's 9 did not reach the file.
    EXPECT_NE(readText(prefsFile()).find("LastLevel=4\n"), std::string::npos);

    owner = PrefStore::inMemory();  // the owner goes away: the next process owns the file
    status = runInChild([&file] {
        PrefStore next = PrefStore::open(file);
        return next.persistent() && gameLog().history().empty() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(PrefStoreTest, KilledWriterLeavesOneCompleteState) {
    const fs::path file = prefsFile();
    // Microseconds, from an immediate kill up to 50 ms, so that the signal lands at different
    // points of the writing.
    const std::vector<int> killAfterMicroseconds = {0, 500, 2000, 8000, 20000, 50000};
    for (int delay : killAfterMicroseconds) {
        SCOPED_TRACE(delay);
        // The child sends one byte once its store is open, and the parent waits for it. The delay
        // therefore counts from the start of the writing, not from the fork.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            PrefStore store = PrefStore::open(file);
            if (::write(ready[1], "r", 1) != 1) ::_exit(1);
            // Long enough to outlast the longest delay. Should the loop finish first, the child
            // exits normally and the WIFSIGNALED check fails.
            for (int i = 1; i <= 1000000; ++i) {
                store.setInt("a", i);
                store.setInt("b", i);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        gameLog().clearHistory();
        PrefStore reopened = PrefStore::open(file);
        EXPECT_TRUE(reopened.persistent());
        EXPECT_TRUE(logLines().empty()) << logLines().front();
        // Each write moves from one complete state to the next: (i, i-1) after "a", (i, i) after "b".
        const int a = reopened.getInt("a");
        const int b = reopened.getInt("b");
        EXPECT_GE(a, 0);
        // A kill between the two writes of round 7 leaves a=7 and b=6, one after them a=7 and b=7.
        // A kill before the first write leaves both at the default 0, which passes too.
        EXPECT_TRUE(b == a || b == a - 1) << "a=" << a << " b=" << b;
        EXPECT_TRUE(damagedCopies().empty());
        // The next child counts from 1 again. A large b left over from this round would break the
        // relation between a and b.
        reopened.deleteAll();  // the next round starts from nothing again
    }
}

TEST_F(PrefStoreTest, UnusableFolderGivesAMemoryStoreWithOneLogLine) {
    writeText(dir_ / "plain-file", "not a folder\n");
    // The path leads through a regular file, so the folder cannot be created.
    PrefStore store = PrefStore::open(dir_ / "plain-file" / "keyhole" / "prefs.txt");
    EXPECT_FALSE(store.persistent());
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("memory"), std::string::npos) << logLines()[0];
    store.setInt("Music", 0);
    EXPECT_EQ(store.getInt("Music", 1), 0);
    EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(PrefStoreTest, ReadOnlyFolderGivesAMemoryStoreWithOneLogLine) {
    // Root is not held back by the permission bits, so the store would open normally and the
    // checks would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const fs::path locked = dir_ / "locked";
    fs::create_directories(locked);
    ::chmod(locked.c_str(), 0500);
    // Mode 0500 lets the folder be listed and entered, but no file can be created in it.
    PrefStore store = PrefStore::open(locked / "prefs.txt");
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(logLines().size(), 1u);
    ::chmod(locked.c_str(), 0700);
}

TEST_F(PrefStoreTest, DefaultFileFollowsXdgThenHome) {
    test::EnvironmentGuard guard({"XDG_DATA_HOME", "HOME"});
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(PrefStore::defaultFile(), fs::path("/xdg/data/keyhole/prefs.txt"));
    ::setenv("XDG_DATA_HOME", "relative/data", 1);  // ignored, as XDG asks
    EXPECT_EQ(PrefStore::defaultFile(), fs::path("/home/player/.local/share/keyhole/prefs.txt"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PrefStore::defaultFile(), fs::path("/home/player/.local/share/keyhole/prefs.txt"));
    ::setenv("HOME", "", 1);
    // An empty HOME counts as not set, and with no XDG_DATA_HOME either there is no path to offer.
    EXPECT_EQ(PrefStore::defaultFile(), std::nullopt);
    ::unsetenv("HOME");
    EXPECT_EQ(PrefStore::defaultFile(), std::nullopt);

    // Without a default path the store still works, in memory, and logs one line.
    PrefStore store = PrefStore::openDefault();
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(logLines().size(), 1u);

    ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    gameLog().clearHistory();
    // XDG_DATA_HOME now points into the test's own folder, so this store gets a real file there.
    PrefStore real = PrefStore::openDefault();
    EXPECT_TRUE(real.persistent());
    EXPECT_EQ(real.file(), dir_ / "keyhole" / "prefs.txt");
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
}  // namespace kh
