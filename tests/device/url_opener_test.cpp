/*
 * Checks which addresses may be opened, and that an accepted one reaches the launcher program as a
 * single unchanged argument. The launcher is a small shell script in the temporary folder, which
 * runs as a process of its own and leaves what it got in a record file. A test therefore waits for
 * that file before reading it, and then polls until the process has been collected.
 */
#include "engine/device/url_opener.h"

#include <chrono>
#include <string>
#include <thread>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/device/test_support.h"

namespace kh {
namespace {

namespace fs = std::filesystem;

class UrlOpenerTest : public test::TempDirTest {
protected:
    // A launcher that records how many arguments it got and the first one, exactly.
    fs::path makeRecordingLauncher() {
        const fs::path script = dir_ / "launcher.sh";
        const fs::path out = record();
        // The script writes a .part file and renames it at the end, so a test polling for the
        // record cannot read it half written. The first line is the argument count; the argument
        // follows with no newline added.
        writeText(script, "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" + out.string() +
                              ".part' && mv '" + out.string() + ".part' '" + out.string() + "'\n");
        ::chmod(script.c_str(), 0700);
        return script;
    }
    fs::path record() const { return dir_ / "argv.txt"; }

    // The launcher runs on its own; give it a generous while to finish.
    bool waitFor(const std::function<bool()>& done) {
        // Up to 1000 sleeps of 10 ms, about ten seconds. The last call below counts a condition
        // that came true during the final sleep.
        for (int i = 0; i < 1000 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    }
};

TEST_F(UrlOpenerTest, RefusesAnythingButPlainWebAddresses) {
    UrlOpener opener(makeRecordingLauncher().string());
    // Among these are other schemes, text that a launcher could take for an option, addresses
    // without a host, and blanks or control characters.
    const char* refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "-x",
        "--help",
        "mailto:player@example.org",
        "ftp://example.org/",
        "http://",
        "https:///path",
        "http://:80/",
        "http://user@/",
        "http://-oProxyCommand=x/",
        "http://exa mple.org/",
        "https://example.org/a b",
        "https://example.org/\n",
        "https://example.org/\t",
        "https://example.org/\x7f",
        "http://exa_mple.org/",
        "http://example.org:8o/",
        "http://[::1/",
        "http://example.org\\@evil.org/",
        "httpx://example.org/",
        " https://example.org/",
    };
    for (const char* url : refused) {
        gameLog().clearHistory();
        EXPECT_FALSE(opener.open(url)) << url;
        EXPECT_EQ(logLines().size(), 1u) << url;
    }
    // With no launch pending, the missing record means that the launcher was not started, not that
    // it is still running.
    EXPECT_EQ(opener.pendingLaunches(), 0u);
    EXPECT_FALSE(fs::exists(record()));

    // The accepted addresses go to refusalReason directly, so checking them starts no launcher.
    for (const char* url : {"https://example.org", "http://example.org:8080/a?b=1#c", "HTTPS://Example.org/",
                            "http://[::1]:8000/", "https://user@example.org/"})
        EXPECT_EQ(UrlOpener::refusalReason(url), "") << url;
}

TEST_F(UrlOpenerTest, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    UrlOpener opener(makeRecordingLauncher().string());
    // A shell would split this at & and ;, run the touch command and strip the quotes.
    const std::string url = "https://example.org/privacy?a=1&b=$(touch${IFS}x);c='d'\"e`f`|g>h";
    ASSERT_TRUE(opener.open(url));
    EXPECT_TRUE(logLines().empty());
    ASSERT_TRUE(waitFor([&] { return fs::exists(record()); }));
    EXPECT_EQ(readText(record()), "1\n" + url);
    EXPECT_FALSE(fs::exists(fs::current_path() / "x"));

    // The finished launcher is collected, not left behind as a zombie.
    EXPECT_TRUE(waitFor([&] {
        // The record appears before the script has exited, so one call right away could come too
        // early.
        opener.reapFinished();
        return opener.pendingLaunches() == 0;
    }));
}

TEST_F(UrlOpenerTest, MissingLauncherIsReportedAsFailure) {
    UrlOpener opener((dir_ / "no-such-launcher").string());
    EXPECT_FALSE(opener.open("https://example.org/"));
    EXPECT_EQ(logLines().size(), 1u);
}

}  // namespace
}  // namespace kh
