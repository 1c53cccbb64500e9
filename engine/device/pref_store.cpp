#include "engine/device/pref_store.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/device/background_file_writer.h"

namespace kh {

namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader = "# keyhole preferences: one key=value a line\n";
// Our files hold a few hundred short lines; anything far bigger is not ours.
constexpr std::size_t kMaxFileBytes = 1 << 20;

std::string errnoText(int error) { return std::strerror(error); }

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

fs::path directoryOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// Creates every missing directory of `dir` with mode 0700 (existing ones are left as they are).
bool makeDirectories(const fs::path& dir, int& error) {
    fs::path prefix;
    for (const auto& part : dir) {
        prefix /= part;
        if (::mkdir(prefix.c_str(), 0700) == 0) continue;
        if (errno != EEXIST) {
            error = errno;
            return false;
        }
        struct stat info {};
        if (::stat(prefix.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            error = ENOTDIR;
            return false;
        }
    }
    return true;
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

enum class FileState { Missing, Unreadable, Damaged, Good };

struct ReadResult {
    FileState state = FileState::Missing;
    std::map<std::string, int, std::less<>> values;
    std::string problem;               // what is wrong, for Unreadable and Damaged
    std::string text;                  // the file as read, for the copy kept aside
    std::vector<std::string> dropped;  // "line N (why): text" for each line that could not be read
};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string printableLine(std::string_view line) {
    std::string out;
    for (unsigned char c : line.substr(0, 80)) out += (c < 0x20 || c == 0x7f) ? '?' : char(c);
    return line.size() > 80 ? out + "..." : out;
}

// Keeps every line it can read: "key=integer" with spaces around either side and Windows line
// ends allowed, the last of a repeated key counting, a missing last newline forgiven. A line that
// cannot be read (no '=', an unusable key, a value that is no integer or out of range) is dropped
// and named, so one foreign line costs that line, never the player's whole progress.
ReadResult parse(std::string_view text) {
    ReadResult result;
    result.text = std::string(text);
    if (text.empty()) {
        result.state = FileState::Damaged;
        result.problem = "the file is empty";
        return result;
    }
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        auto drop = [&](const char* why) {
            result.dropped.push_back("line " + std::to_string(lineNumber) + " (" + why + "): " + printableLine(raw));
        };
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            drop("no '='");
            continue;
        }
        std::string_view key = trimmed(line.substr(0, equals));
        std::string_view number = trimmed(line.substr(equals + 1));
        if (!PrefStore::isValidKey(key)) {
            drop("not a usable key");
            continue;
        }
        int value = 0;
        const char* first = number.data();
        if (!number.empty() && number.front() == '+') ++first;
        auto [rest, error] = std::from_chars(first, number.data() + number.size(), value);
        if (number.empty() || rest != number.data() + number.size() || error == std::errc::invalid_argument) {
            drop("the value is not an integer");
            continue;
        }
        if (error == std::errc::result_out_of_range) {
            drop("the value is out of range");
            continue;
        }
        result.values[std::string(key)] = value;  // a key written twice: the last one counts
    }
    result.state = FileState::Good;
    return result;
}

ReadResult readFile(const fs::path& file) {
    ReadResult result;
    // Non-blocking, so a FIFO planted at the path cannot hang the start; only a regular file is read.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return result;  // a first run: defaults, nothing to report
        result.state = FileState::Unreadable;
        result.problem = errnoText(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.state = FileState::Unreadable;
        result.problem = "not a regular file";
        return result;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.state = FileState::Unreadable;
            result.problem = errnoText(errno);
            ::close(fd);
            return result;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > kMaxFileBytes) {
            ::close(fd);
            result.state = FileState::Damaged;
            result.problem = "the file is larger than 1 MiB";
            return result;
        }
    }
    ::close(fd);
    return parse(text);
}

// "<file>.damaged-<unix time>", with a counter when that name is taken already.
fs::path asideName(const fs::path& file) {
    std::string base = ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    fs::path candidate = withSuffix(file, base);
    for (int n = 1; ::access(candidate.c_str(), F_OK) == 0; ++n)
        candidate = withSuffix(file, base + "-" + std::to_string(n));
    return candidate;
}

// Some lines could not be read: the file as it was is kept beside it before the next save
// rewrites it with what could be read.
fs::path keepCopyAside(const fs::path& file, const ReadResult& read) {
    const std::string name = file.string();
    for (const auto& line : read.dropped) logWarning("Preferences: " + name + ": dropped " + line);
    const fs::path aside = asideName(file);
    int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool kept = fd >= 0 && writeAll(fd, read.text) && ::fsync(fd) == 0;
    if (fd >= 0) kept = ::close(fd) == 0 && kept;
    if (kept) {
        syncDirectory(directoryOf(file));
        logWarning("Preferences: kept a copy of " + name + " as " + aside.string() + "; the rest was read");
        return aside;
    }
    logWarning("Preferences: could not keep a copy of " + name + " as " + aside.string() + "; the rest was read");
    return {};
}

// Replaces `file` with `text` atomically. We hold the lock, so one fixed temporary name cannot
// clash with another writer. Returns why it failed, or an empty string.
std::string replaceFile(const fs::path& file, const std::string& text) {
    const fs::path temporary = withSuffix(file, ".tmp");
    std::string failure;
    // A leftover (or a link planted there) is removed, never followed: the temporary file is
    // always made anew, with the mode the player's file has.
    ::unlink(temporary.c_str());
    mode_t mode = 0600;
    if (struct stat info {}; ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) mode = info.st_mode & 07777;
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 && ::fchmod(fd, mode) != 0) {
        // The mode is a nicety; the data matters more.
    }
    if (fd < 0) {
        failure = "cannot create " + temporary.string() + ": " + errnoText(errno);
    } else {
        bool written = writeAll(fd, text) && ::fsync(fd) == 0;
        const int why = errno;
        if (::close(fd) != 0 && written) written = false;
        if (!written)
            failure = "cannot write " + temporary.string() + ": " + errnoText(why);
        else if (::rename(temporary.c_str(), file.c_str()) != 0)
            failure = "cannot replace the file: " + errnoText(errno);
        else if (!syncDirectory(directoryOf(file)))
            failure = "cannot sync its folder: " + errnoText(errno);
    }
    if (!failure.empty()) ::unlink(temporary.c_str());
    return failure;
}

}  // namespace

PrefStore PrefStore::inMemory() { return PrefStore(); }

std::map<std::string, int, std::less<>> PrefStore::readText(std::string_view text, std::vector<std::string>& dropped) {
    ReadResult read = parse(text);
    dropped = std::move(read.dropped);
    return std::move(read.values);
}

std::optional<std::filesystem::path> PrefStore::defaultFile() {
    // Relative values are to be ignored by the XDG rules: they would depend on the working folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fs::path(data) / "keyhole" / "prefs.txt";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return fs::path(home) / ".local" / "share" / "keyhole" / "prefs.txt";
    return std::nullopt;
}

PrefStore PrefStore::openDefault() {
    if (auto file = defaultFile()) return open(*file);
    logWarning("Preferences: no data folder (neither XDG_DATA_HOME nor HOME is set); "
            "preferences are kept in memory for this run");
    PrefStore store = inMemory();
    store.trouble_ = Trouble::CannotSave;
    return store;
}

PrefStore PrefStore::open(const std::filesystem::path& file) {
    PrefStore store;
    store.file_ = file;
    const std::string name = file.string();
    const fs::path dir = directoryOf(file);

    int error = 0;
    if (!makeDirectories(dir, error)) {
        logWarning("Preferences: cannot create the folder " + dir.string() + " (" + errnoText(error) +
                "); preferences are kept in memory for this run");
        store.trouble_ = Trouble::CannotSave;
        return store;
    }

    const fs::path lockFile = withSuffix(file, ".lock");
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        if (fd >= 0) ::close(fd);
        // Not ours to write: run on a copy of what is there, and leave the file alone.
        ReadResult read = readFile(file);
        if (read.state == FileState::Good) store.values_ = std::move(read.values);
        store.trouble_ = fd >= 0 && why == EWOULDBLOCK ? Trouble::InUse : Trouble::CannotSave;
        if (fd >= 0 && why == EWOULDBLOCK)
            logWarning("Preferences: " + name + " is in use by another keyhole; "
                    "changes are kept in memory for this run");
        else
            logWarning("Preferences: cannot lock " + lockFile.string() + " (" + errnoText(why) +
                    "); preferences are kept in memory for this run");
        return store;
    }

    ReadResult read = readFile(file);
    switch (read.state) {
    case FileState::Missing:
        break;
    case FileState::Good:
        store.values_ = std::move(read.values);
        if (!read.dropped.empty()) {
            store.trouble_ = Trouble::Damaged;
            store.keptAside_ = keepCopyAside(file, read);
        }
        break;
    case FileState::Unreadable:
        ::close(fd);
        logWarning("Preferences: cannot read " + name + " (" + read.problem +
                "); preferences are kept in memory for this run");
        store.trouble_ = Trouble::CannotSave;
        return store;
    case FileState::Damaged: {
        store.trouble_ = Trouble::Damaged;
        // Keep the player's damaged file for inspection before anything overwrites it.
        const fs::path aside = asideName(file);
        if (::rename(file.c_str(), aside.c_str()) != 0) {
            const int why = errno;
            ::close(fd);
            logWarning("Preferences: " + name + " is damaged (" + read.problem +
                    ") and cannot be moved aside (" + errnoText(why) +
                    "); starting from defaults, kept in memory for this run");
            return store;
        }
        syncDirectory(dir);
        store.keptAside_ = aside;
        logWarning("Preferences: " + name + " is damaged (" + read.problem + "); moved it to " +
                aside.string() + " and started from defaults");
        break;
    }
    }
    store.lockFd_ = fd;
    return store;
}

PrefStore::PrefStore(PrefStore&& other) noexcept
    : file_(std::move(other.file_)),
      values_(std::move(other.values_)),
      lockFd_(std::exchange(other.lockFd_, -1)),
      trouble_(other.trouble_),
      keptAside_(std::move(other.keptAside_)),
      saveFailing_(other.saveFailing_),
      writer_(std::move(other.writer_)) {}

PrefStore& PrefStore::operator=(PrefStore&& other) noexcept {
    if (this != &other) {
        finishWrites();
        releaseLock();
        file_ = std::move(other.file_);
        values_ = std::move(other.values_);
        lockFd_ = std::exchange(other.lockFd_, -1);
        trouble_ = other.trouble_;
        keptAside_ = std::move(other.keptAside_);
        saveFailing_ = other.saveFailing_;
        writer_ = std::move(other.writer_);
    }
    return *this;
}

PrefStore::~PrefStore() {
    finishWrites();
    releaseLock();
}

// The lock must outlive the last write: another process could take the file otherwise.
void PrefStore::finishWrites() {
    if (!writer_) return;
    flush();
    writer_.reset();
}

void PrefStore::releaseLock() {
    if (lockFd_ >= 0) ::close(lockFd_);  // closing the last descriptor drops the flock
    lockFd_ = -1;
}

bool PrefStore::isValidKey(std::string_view key) {
    if (key.empty() || key.front() == '#') return false;
    for (char c : key) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '=' || byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

int PrefStore::getInt(std::string_view key, int fallback) const {
    auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

bool PrefStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

namespace {
// Keys come from game code and scene data; keep control characters out of the log.
std::string printableKey(std::string_view key) {
    std::string text;
    for (char c : key.substr(0, 80)) {
        auto byte = static_cast<unsigned char>(c);
        text += (byte < 0x20 || byte == 0x7f) ? '?' : c;
    }
    return text;
}
}  // namespace

void PrefStore::setInt(std::string_view key, int value) {
    if (!isValidKey(key)) {
        logWarning("Preferences: refused the key \"" + printableKey(key) + "\" (empty, '=', '#' first "
                "or a control character)");
        return;
    }
    auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;  // nothing new to write
    if (found != values_.end())
        found->second = value;
    else
        values_.emplace(std::string(key), value);
    save();
}

void PrefStore::deleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    save();
}

void PrefStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    save();
}

void PrefStore::save() {
    if (!persistent()) return;
    std::string text = kHeader;
    for (const auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";
    if (writer_) {
        takeWriterOutcome();
        writer_->post(std::move(text));
        return;
    }
    noteSave(replaceFile(file_, text));
}

void PrefStore::writeInBackground() {
    if (!persistent() || writer_) return;
    writer_ = std::make_unique<BackgroundFileWriter>(
        [file = file_](const std::string& text) { return replaceFile(file, text); });
}

void PrefStore::flush() {
    if (!writer_) return;
    writer_->flush();
    takeWriterOutcome();
}

void PrefStore::takeWriterOutcome() {
    if (std::optional<std::string> failure = writer_->takeOutcome()) noteSave(*failure);
}

void PrefStore::noteSave(const std::string& failure) {
    if (failure.empty()) {
        saveFailing_ = false;
        return;
    }
    if (!saveFailing_)
        logWarning("Preferences: could not save " + file_.string() + " (" + failure +
                "); the change is kept in memory");
    saveFailing_ = true;
}

}  // namespace kh
