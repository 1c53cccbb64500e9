#pragma once
// The game's sound effects by name, defined as data (data/sounds/effects.json, keys documented in
// data/sounds/README.md) and synthesized once, when their samples are first needed: a run without
// a sound device only counts their lengths. "menu_tune" is always there.
#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/audio/synth.h"

namespace kh {

class SoundLibrary {
public:
    /// Name of the menu music, always present.
    static constexpr std::string_view kMenuTune = "menu_tune";

    /// An empty library: only "menu_tune".
    SoundLibrary();
    /// Waits for the background work (prepareAllInBackground stops after the sound at hand).
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    /// Loads the definitions of `path`, replacing those loaded before. Faulty entries are left
    /// out, the others load; returns the faults (also kept in errors() and written to the log).
    std::vector<std::string> loadFile(const std::filesystem::path& path);
    /// Same as loadFile for a text already read; `fileName` names it in the messages.
    std::vector<std::string> loadText(std::string_view text, const std::string& fileName);
    /// Faults of the last load, one message each naming file, sound and key.
    const std::vector<std::string>& errors() const { return errors_; }

    /// Faults of a definitions file without keeping anything (for `keyhole --validate`).
    static std::vector<std::string> validateFile(const std::filesystem::path& path);
    /// <data dir>/sounds/effects.json.
    static std::filesystem::path defaultFile();

    /// The clip of `name`, synthesized on the first call and shared afterwards; nullptr (and
    /// one log line per name) for an unknown name. Safe from any thread.
    std::shared_ptr<const AudioClip> clip(std::string_view name);
    /// The sound of `name` as the mixer plays it, its samples not necessarily made yet; nullptr
    /// like clip() (unknown, or still being made by prepareInBackground). Safe from any thread.
    std::shared_ptr<const Sound> sound(std::string_view name);
    /// Starts making `name` on a worker thread (the menu tune takes a while), so the window's
    /// first frames do not wait for it; until it is ready, clip() and sound() give nothing and
    /// preparing() says so, and a sound source that asked for it starts it when it is ready.
    void prepareInBackground(std::string_view name);
    /// What a player's window does at start: the menu tune as prepareInBackground does it, and
    /// beside it every effect on a second worker, so that no scene switch waits for a sound.
    /// Effects are never held back meanwhile: a play that comes first makes its sound at once
    /// (or waits for the worker that is making it).
    void prepareAllInBackground();
    /// Whether `name` is being made on the worker thread and is not ready yet.
    bool preparing(std::string_view name) const;
    /// True when `name` is defined (or is "menu_tune").
    bool has(std::string_view name) const;
    /// Every defined name, sorted, "menu_tune" included.
    std::vector<std::string> names() const;
    /// The parameters of an effect (valid until the next load); nullptr for unknown names and
    /// for "menu_tune".
    const SynthParams* params(std::string_view name) const;

private:
    struct Entry {
        SynthParams params;
        bool isTune = false;
        std::shared_ptr<const Sound> sound;  // its samples are made on first need
        std::shared_future<void> pending;    // being made in the background
    };

    /// The entry's sound unless it is unknown (logged once) or still being made; under mutex_.
    std::shared_ptr<const Sound> readySound(std::string_view name);

    void install(const std::map<std::string, SynthParams, std::less<>>& definitions,
                 const std::vector<std::string>& faults);

    std::future<void> effectsWork_;          // prepareAllInBackground's effects
    std::atomic<bool> stopEffectsWork_{false};  // set when the library goes: the rest is left unmade

    mutable std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> reportedUnknown_;
    std::vector<std::string> errors_;
};

}  // namespace kh
