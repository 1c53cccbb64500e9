/*
 * Keeps written lines in memory and passes each one to the attached sinks. write stores text and
 * severity in two parallel vectors, copies errors to a third, then calls the sinks in the order
 * they were added. The free functions go through gameLog, which picks the current log or a
 * fallback built on first use.
 */
#include "engine/core/log.h"

namespace kh {

namespace {
Log& fallbackLog() {
    static Log log;
    return log;
}
Log* currentLog = nullptr;
}  // namespace

void Log::write(std::string_view line, Severity severity) {
    if (history_.size() >= kMaxHistory) {
        // Drop the oldest tenth at once, so trimming costs little per line.
        const auto cut = static_cast<std::ptrdiff_t>(kMaxHistory / 10);
        // Both vectors are cut alike because addSink pairs them by index; at 100000 lines, 10000
        // go and 90000 stay.
        history_.erase(history_.begin(), history_.begin() + cut);
        severities_.erase(severities_.begin(), severities_.begin() + cut);
    }
    history_.emplace_back(line);
    severities_.push_back(severity);
    // Trimming the history leaves this list alone, so an early error outlives its history line.
    if (severity == Severity::Error && errors_.size() < kMaxHistory) errors_.emplace_back(line);
    for (auto& sink : sinks_) sink(line, severity);
}

void Log::addSink(Sink sink) {
    addSink(SeveritySink([plain = std::move(sink)](std::string_view line, Severity) { plain(line); }));
}

void Log::addSink(SeveritySink sink) {
    for (size_t i = 0; i < history_.size(); ++i) sink(history_[i], severities_[i]);
    sinks_.push_back(std::move(sink));
}
void Log::clearSinks() { sinks_.clear(); }

bool Log::contains(std::string_view text) const {
    for (const auto& line : history_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void setCurrentLog(Log* log) { currentLog = log; }
Log& gameLog() { return currentLog ? *currentLog : fallbackLog(); }
void logLine(std::string_view line) { gameLog().write(line); }
void logError(std::string_view line) { gameLog().write(line, Severity::Error); }
void logWarning(std::string_view line) { gameLog().write(line, Severity::Warning); }

}  // namespace kh
