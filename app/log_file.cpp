/*
 * Appends lines to the log and keeps its own count of the size, so write can tell when to rotate
 * without asking the disk. rotate only closes and renames; open has to follow before the next
 * line. If the file cannot be opened, write does nothing.
 */
#include "app/log_file.h"

#include <system_error>

namespace kh {

LogFile::LogFile(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    if (std::filesystem::file_size(file_, error) >= std::uintmax_t(kMaxBytes) && !error) rotate();
    open();
}

LogFile::~LogFile() {
    if (out_) std::fclose(out_);
}

void LogFile::open() {
    out_ = std::fopen(file_.c_str(), "ae");  // 'e': close-on-exec
    if (!out_) return;
    std::fseek(out_, 0, SEEK_END);
    size_ = std::ftell(out_);
}

void LogFile::rotate() {
    if (out_) {
        std::fclose(out_);
        out_ = nullptr;
    }
    std::filesystem::path previous = file_;
    previous += ".1";
    std::error_code error;
    std::filesystem::rename(file_, previous, error);
}

void LogFile::write(std::string_view line) {
    if (!out_) return;
    // The 1 is the newline: at size 1048570 a 5-character line lands exactly on the cap and stays,
    // a 6-character one rotates first.
    if (size_ + long(line.size()) + 1 > kMaxBytes) {
        rotate();
        open();
        if (!out_) return;
    }
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
    size_ += long(line.size()) + 1;
}

}  // namespace kh
