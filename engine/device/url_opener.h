#pragma once
// Opens web pages (privacy policy, store page) in the player's browser through a launcher
// program. Addresses come from scene data, so only plain http(s) addresses are handed on, as a
// single argument and without a shell.
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace kh {

class UrlOpener {
public:
    /// `launcher` is looked up in PATH unless it contains a '/'.
    explicit UrlOpener(std::string launcher = "xdg-open");
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;
    /// Reaps launchers that have finished; never waits for running ones.
    ~UrlOpener();

    /// Starts the launcher with `url` and returns at once. Refuses (one log line, false) anything
    /// but an http:// or https:// address with a host and no blanks or control characters;
    /// false with one log line as well when the launcher cannot be started.
    bool open(const std::string& url);

    /// Why `url` would be refused, or an empty text when it would be opened.
    static std::string refusalReason(std::string_view url);

    /// Collects the exit status of finished launchers so that none stays a zombie.
    void reapFinished();
    /// Launchers started and not yet reaped.
    std::size_t pendingLaunches() const { return children_.size(); }

private:
    std::string launcher_;
    std::vector<pid_t> children_;
};

}  // namespace kh
