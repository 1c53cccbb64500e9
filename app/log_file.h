#pragma once
// keyhole.log beside the preference file: appended to, never inherited by programs the game
// starts (the web-page launcher), and capped: past 1 MiB it becomes keyhole.log.1 (one previous
// file kept) and a new one starts.
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace kh {

class LogFile {
public:
    static constexpr long kMaxBytes = 1 << 20;

    explicit LogFile(std::filesystem::path file);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool isOpen() const { return out_ != nullptr; }
    /// Appends one line and flushes it (a crash loses nothing already logged).
    void write(std::string_view line);

private:
    void open();
    void rotate();

    std::filesystem::path file_;
    std::FILE* out_ = nullptr;
    long size_ = 0;
};

}  // namespace kh
