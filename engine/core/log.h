#pragma once
// The game log: one sink for every line the game writes. Lines are part of the
// contract with playscripts and tests, so they are written exactly as given.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kh {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// Writes one line (no trailing newline expected) to every sink and keeps it in the history.
    void write(std::string_view line);
    /// Adds a sink (standard output, a log file, a test recorder).
    void addSink(Sink sink);
    void clearSinks();
    /// Every line written since the start (or the last clearHistory).
    const std::vector<std::string>& history() const { return history_; }
    void clearHistory() { history_.clear(); }
    bool contains(std::string_view text) const;

private:
    std::vector<Sink> sinks_;
    std::vector<std::string> history_;
};

/// The log of the running game (see Game::current()); falls back to a process-wide log
/// when no game runs, so engine modules can log from anywhere on the main thread.
Log& gameLog();
/// Shorthand for gameLog().write(line).
void logLine(std::string_view line);
/// Makes `log` the one gameLog() returns (nullptr: back to the process-wide log).
void setCurrentLog(Log* log);

}  // namespace kh
