#pragma once
// The game log: one sink for every line the game writes. Lines are part of the
// contract with playscripts and tests, so they are written exactly as given.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kh {

/// How bad a line is. Errors are mistakes in the game's code or data: a playscript or monkey
/// run that logs one fails, so a fault never hides as a line nobody reads.
enum class Severity { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;
    /// A sink that also gets each line's severity (standard error shows only warnings and errors).
    using SeveritySink = std::function<void(std::string_view line, Severity severity)>;
    /// The history keeps the newest lines only; a long run does not grow without bound.
    static constexpr size_t kMaxHistory = 100000;

    /// Writes one line (no trailing newline expected) to every sink and keeps it in the history.
    /// The text is written exactly as given whatever its severity.
    void write(std::string_view line, Severity severity = Severity::Info);
    /// Adds a sink (standard output, a log file, a test recorder). It is handed the lines written
    /// before it came first, so nothing said during start-up is lost to an output attached later.
    void addSink(Sink sink);
    void addSink(SeveritySink sink);
    void clearSinks();
    /// The lines written since the start (or the last clearHistory), the newest kMaxHistory at most.
    const std::vector<std::string>& history() const { return history_; }
    void clearHistory() {
        history_.clear();
        severities_.clear();
        errors_.clear();
    }
    /// The error lines since the start (or the last clearHistory), in order.
    const std::vector<std::string>& errors() const { return errors_; }
    bool contains(std::string_view text) const;

private:
    std::vector<SeveritySink> sinks_;
    std::vector<std::string> history_;
    std::vector<Severity> severities_;  // of each history line
    std::vector<std::string> errors_;
};

/// The log of the running game (see Game::current()); falls back to a process-wide log
/// when no game runs, so engine modules can log from anywhere on the main thread.
Log& gameLog();
/// Shorthand for gameLog().write(line).
void logLine(std::string_view line);
/// A mistake in the game's code or data (a missing reference, an unknown method, ...).
void logError(std::string_view line);
void logWarning(std::string_view line);
/// Makes `log` the one gameLog() returns (nullptr: back to the process-wide log).
void setCurrentLog(Log* log);

}  // namespace kh
