#pragma once
// The player's preferences: integers by key, kept in one small text file.
//
// The file is "key=value" lines, sorted, under a comment header. Every write replaces the whole
// file atomically (temporary file, fsync, rename, fsync of the directory), so a crash or a power
// cut leaves either the old or the new file, never a torn one. A damaged file is moved aside
// before anything overwrites it. One process owns a file at a time (flock on "<file>.lock");
// any other store on the same file runs in memory. A player's window hands the writes to a
// thread of its own (writeInBackground), so that no frame waits for the disk.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kh {

class BackgroundFileWriter;

class PrefStore {
public:
    /// What went wrong when the file was opened, for the player to be told.
    enum class Trouble {
        None,
        Damaged,     // some or all of the file could not be read (see keptAside())
        CannotSave,  // the folder or the file cannot be written: the run lives in memory
        InUse,       // another running keyhole owns the file: this run lives in memory
    };

    /// Opens (or starts) the preference file; falls back to memory, with one log line, when the
    /// file cannot be owned. Never throws for a bad, busy or unwritable file.
    static PrefStore open(const std::filesystem::path& file);
    /// A store that lives only as long as this object (tests, --prefs not usable).
    static PrefStore inMemory();
    /// Opens defaultFile(), or an in-memory store with one log line when there is none.
    static PrefStore openDefault();
    /// $XDG_DATA_HOME/keyhole/prefs.txt, else $HOME/.local/share/keyhole/prefs.txt; none when
    /// neither variable holds an absolute path.
    static std::optional<std::filesystem::path> defaultFile();

    PrefStore(PrefStore&& other) noexcept;
    PrefStore& operator=(PrefStore&& other) noexcept;
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;
    /// Waits for the writes still under way, then releases the file lock.
    ~PrefStore();

    /// The stored value, or `fallback` when the key was never written (or is not a valid key).
    int getInt(std::string_view key, int fallback = 0) const;
    /// Stores the value and, for a persistent store, writes the file before returning (or, after
    /// writeInBackground(), hands the write to the writer thread).
    /// An invalid key is logged and ignored.
    void setInt(std::string_view key, int value);
    /// Whether the key holds a value.
    bool hasKey(std::string_view key) const;
    /// Removes one key (no-op when absent).
    void deleteKey(std::string_view key);
    /// Removes every key.
    void deleteAll();

    /// From now on the file is written on a thread of its own: setInt() returns at once, a
    /// newer state replaces one not yet written, flush() waits for the disk. No-op for memory stores.
    void writeInBackground();
    /// Waits until every change so far has reached the file (at once without a writer thread).
    void flush();

    /// True when writes reach a file; false for memory stores and fallbacks.
    bool persistent() const { return lockFd_ >= 0; }
    /// What opening the file ran into (None for inMemory()).
    Trouble trouble() const { return trouble_; }
    /// The last write did not reach the disk (logged once; cleared by the next good write).
    /// With a writer thread: the last one finished by the latest change or flush().
    bool saveFailing() const { return saveFailing_; }
    /// Where the damaged file (or a copy of it) was kept; empty when it could not be kept.
    const std::filesystem::path& keptAside() const { return keptAside_; }
    /// The file this store reads from (empty for inMemory()).
    std::filesystem::path file() const { return file_; }

    /// The values a preference file's text holds, as open() reads them; each line that cannot be
    /// read is described in `dropped`.
    static std::map<std::string, int, std::less<>> readText(std::string_view text, std::vector<std::string>& dropped);

    /// Whether a key may be stored: non-empty, no '=', no control characters, not starting
    /// with '#' (that would read back as a comment line).
    static bool isValidKey(std::string_view key);

private:
    PrefStore() = default;
    void save();
    void noteSave(const std::string& failure);
    void takeWriterOutcome();
    void finishWrites();
    void releaseLock();

    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    int lockFd_ = -1;          // held for the store's lifetime; -1: memory store
    Trouble trouble_ = Trouble::None;
    std::filesystem::path keptAside_;
    bool saveFailing_ = false;  // a save failed and was logged; log again only after a success
    std::unique_ptr<BackgroundFileWriter> writer_;   // null: every save writes at once
};

}  // namespace kh
