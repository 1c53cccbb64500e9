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
    history_.emplace_back(line);
    if (severity == Severity::Error) errors_.emplace_back(line);
    for (auto& sink : sinks_) sink(line);
}

void Log::addSink(Sink sink) { sinks_.push_back(std::move(sink)); }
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
