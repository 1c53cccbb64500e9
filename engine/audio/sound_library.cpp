/*
 * Reads sound definitions from strict JSON into checked parameter sets and keeps them by name as
 * sounds whose samples are rendered later. Loading runs in two steps: DefinitionReader fills a
 * separate map and a list of faults without the lock, then install() puts the result into entries_
 * under mutex_. Lookups copy a shared pointer under the same mutex, and clip() renders only after
 * letting go of it. The background workers hold their own references to the sounds and never take
 * the mutex.
 */
#include "engine/audio/sound_library.h"

#include <chrono>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/audio/menu_tune.h"
#include "engine/core/log.h"
#include "engine/device/data_dir.h"
#include "engine/device/json_reader.h"

namespace kh {

namespace {

using nlohmann::json;

// A hit, its repeats and gaps together may last this long at most.
constexpr double kMaxSoundSeconds = 10.0;

// One row of the table below: a key, its inclusive range and the member it fills. The member
// pointer lets readKey handle all plain numbers with one loop.
struct NumberKey {
    const char* name;
    double min, max;
    double SynthParams::*field;
};

// Every number a definition may carry, with the range that still makes a sensible sound.
constexpr NumberKey kNumberKeys[] = {
    {"frequency", 20, 20000, &SynthParams::frequency},
    {"endFrequency", 20, 20000, &SynthParams::endFrequency},
    {"midFrequency", 20, 20000, &SynthParams::midFrequency},
    {"midAt", 0.05, 0.95, &SynthParams::midAt},
    {"duration", 0.005, 5, &SynthParams::duration},
    {"attack", 0, 2, &SynthParams::attack},
    {"decay", 0, 10, &SynthParams::decay},
    {"release", 0, 2, &SynthParams::release},
    {"vibratoRate", 0, 50, &SynthParams::vibratoRate},
    {"vibratoDepth", 0, 24, &SynthParams::vibratoDepth},
    {"tremoloRate", 0, 100, &SynthParams::tremoloRate},
    {"tremoloDepth", 0, 1, &SynthParams::tremoloDepth},
    {"noise", 0, 1, &SynthParams::noise},
    {"lowpass", 0, 1, &SynthParams::lowpass},
    {"crackle", 0, 1, &SynthParams::crackle},
    {"gap", 0, 2, &SynthParams::gap},
    {"repeatPitch", -24, 24, &SynthParams::repeatPitch},
    {"volume", 0, 1, &SynthParams::volume},
};
// Limits for the keys outside the table. With the ranges above, a definition could still reach 8 *
// 5 + 7 * 2 = 54 s, which is why readSound checks the total as well.
constexpr int kMaxRepeat = 8;
constexpr double kMinOvertone = 0.25, kMaxOvertone = 16;

// With %g the bounds read as written in the table, 0.05 and 20000, without a tail of zeros.
std::string formatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A short rendering of a wrong value for the message (long texts are cut).
std::string shown(const json& value) {
    std::string text = value.dump();
    // 37 bytes and three dots make 40, the longest text that is shown whole.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Turns one JSON text into parameters by name. Faults go into the caller's list, held by
// reference, so that list must outlive the reader. Reading goes on after a faulty sound, so one
// pass reports the faults of the others too.
class DefinitionReader {
public:
    DefinitionReader(std::string fileName, std::vector<std::string>& errors)
        : file_(std::move(fileName)), errors_(errors) {}

    // A text that does not parse, or has no "sounds" object, leaves out untouched. An unknown key
    // beside "sounds" is reported but does not keep the sounds from loading.
    void read(std::string_view text, std::map<std::string, SynthParams, std::less<>>& out) {
        const JsonResult parsed = readJsonStrict(text);
        if (!parsed.ok()) {
            errors_.push_back(file_ + ": " + parsed.error);
            return;
        }
        const json& root = parsed.value;
        if (!root.is_object()) {
            errors_.push_back(file_ + ": expected an object with the key \"sounds\"");
            return;
        }
        for (const auto& [key, value] : root.items())
            if (key != "sounds") errors_.push_back(file_ + ": unknown key \"" + key + "\" (expected \"sounds\")");
        const auto sounds = root.find("sounds");
        if (sounds == root.end() || !sounds->is_object()) {
            errors_.push_back(file_ + ": \"sounds\" must be an object of sound definitions");
            return;
        }
        for (const auto& [name, definition] : sounds->items()) {
            // Fresh for each sound, so omitted keys keep the defaults of SynthParams and nothing
            // carries over from the sound before.
            SynthParams params;
            if (readSound(name, definition, params)) out[name] = params;
        }
    }

private:
    // Returns false in every case, so that a check can report and fail in one return statement. An
    // empty key marks a fault of the sound as a whole.
    bool fault(const std::string& sound, const std::string& key, const std::string& what) {
        std::string message = file_ + ": sound \"" + sound + "\"";
        if (!key.empty()) message += ", key \"" + key + "\"";
        errors_.push_back(message + ": " + what);
        return false;
    }

    static bool validName(const std::string& name) {
        if (name.empty() || name.size() > 64) return false;
        for (char c : name)
            if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
        return true;
    }

    bool readSound(const std::string& name, const json& definition, SynthParams& params) {
        if (!validName(name)) return fault(name, "", "names are 1 to 64 of a-z, 0-9 and _");
        // install() keeps the tune's entry under this name, and a definition would overwrite its
        // sound there.
        if (name == SoundLibrary::kMenuTune) return fault(name, "", "this name is kept for the menu music");
        if (!definition.is_object()) return fault(name, "", "expected an object of parameters, got " + shown(definition));
        bool ok = true;
        // readKey stands before ok in the condition, so it runs for each key even after a failure
        // and all faulty keys of a sound are reported together.
        for (const auto& [key, value] : definition.items()) ok = readKey(name, key, value, params) && ok;
        if (!ok) return false;
        // Gaps lie only between hits: 4 hits of 0.5 s with gaps of 0.2 s last 4 * 0.5 + 3 * 0.2 =
        // 2.6 s. Omitted keys count with their defaults, so this has to come after all keys are
        // read.
        const double total = params.repeat * params.duration + (params.repeat - 1) * params.gap;
        if (total > kMaxSoundSeconds)
            return fault(name, "repeat", "repeats and gaps last " + formatNumber(total) + " s, more than " +
                                             formatNumber(kMaxSoundSeconds) + " s");
        return true;
    }

    // Tries the number table first, then the keys with rules of their own. False means that one
    // fault was reported; params may then be partly filled, which does no harm because read()
    // drops the whole sound.
    bool readKey(const std::string& sound, const std::string& key, const json& value, SynthParams& params) {
        for (const auto& rule : kNumberKeys) {
            if (key != rule.name) continue;
            // The message is made only for a wrong value: formatting both bounds of every key
            // of every sound was most of reading the file.
            auto wrong = [&] {
                return fault(sound, key, "expected a number from " + formatNumber(rule.min) + " to " +
                                             formatNumber(rule.max) + ", got " + shown(value));
            };
            if (!value.is_number()) return wrong();
            const double number = value.get<double>();
            // NaN compares false with both bounds and would slip through them, hence the separate
            // test for finite numbers.
            if (!std::isfinite(number) || number < rule.min || number > rule.max) return wrong();
            params.*rule.field = number;
            return true;
        }
        if (key == "wave") {
            if (!value.is_string() || !waveformFromName(value.get<std::string>(), params.wave))
                return fault(sound, key, "expected one of \"sine\", \"square\", \"triangle\", \"saw\", \"noise\", got " +
                                             shown(value));
            return true;
        }
        if (key == "repeat") {
            // The range is tested as long long, before narrowing: 4294967297 cut to an int would
            // become 1 and pass.
            if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > kMaxRepeat)
                return fault(sound, key, "expected a whole number from 1 to " + std::to_string(kMaxRepeat) + ", got " +
                                             shown(value));
            params.repeat = value.get<int>();
            return true;
        }
        if (key == "seed") {
            // An unsigned number too large for long long turns negative in the conversion, so the
            // lower bound refuses it.
            if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 0xffffffffLL)
                return fault(sound, key, "expected a whole number from 0 to 4294967295, got " + shown(value));
            params.seed = static_cast<uint32_t>(value.get<long long>());
            return true;
        }
        if (key == "overtones") {
            const std::string expected = "expected a list of up to " + std::to_string(kMaxOvertones) +
                                         " frequency ratios from " + formatNumber(kMinOvertone) + " to " +
                                         formatNumber(kMaxOvertone);
            if (!value.is_array() || value.size() > static_cast<size_t>(kMaxOvertones))
                return fault(sound, key, expected + ", got " + shown(value));
            // The size check above keeps the count within kMaxOvertones. An empty list is accepted
            // and means no overtones.
            params.overtoneCount = 0;
            for (const auto& ratio : value) {
                if (!ratio.is_number() || ratio.get<double>() < kMinOvertone || ratio.get<double>() > kMaxOvertone)
                    return fault(sound, key, expected + ", got " + shown(ratio));
                params.overtones[static_cast<size_t>(params.overtoneCount++)] = ratio.get<double>();
            }
            return true;
        }
        if (key == "about") {  // a free note for the reader of the file
            if (!value.is_string()) return fault(sound, key, "expected a text, got " + shown(value));
            return true;
        }
        return fault(sound, key, "unknown key");
    }

    std::string file_;
    std::vector<std::string>& errors_;
};

// Asks for the size first, so that an oversized file is refused before any of it is read into
// memory. On failure error names the path and text stays as it was.
bool readWholeFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = path.string() + ": cannot be read (" + ec.message() + ")";
        return false;
    }
    if (size > kMaxJsonBytes) {
        error = path.string() + ": larger than " + std::to_string(kMaxJsonBytes) + " bytes";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Shared by loadFile() and validateFile(), so both report the same faults for a file. One that
// cannot be read gives a single fault and adds nothing to out.
std::vector<std::string> parseFile(const std::filesystem::path& path,
                                   std::map<std::string, SynthParams, std::less<>>& out) {
    std::vector<std::string> errors;
    std::string text, error;
    if (!readWholeFile(path, text, error)) {
        errors.push_back(error);
        return errors;
    }
    DefinitionReader(path.string(), errors).read(text, out);
    return errors;
}

}  // namespace

namespace {

// The length is passed apart from the samples because voices need it before menuTune has run.
std::shared_ptr<const Sound> tuneSound() { return std::make_shared<const Sound>(menuTuneFrames(), kMenuTuneRate, menuTune); }

// The lambda keeps its own copy of params, so the sound can still be rendered after a reload has
// removed its entry. The rate has to match the one synthFrames() counts with, kRate in synth.cpp.
std::shared_ptr<const Sound> effectSound(const SynthParams& params) {
    return std::make_shared<const Sound>(synthFrames(params), 44100, [params] { return synthesize(params); });
}

}  // namespace

// install() relies on this entry: it carries the tune over from load to load and does not create
// its sound.
SoundLibrary::SoundLibrary() {
    Entry& tune = entries_[std::string(kMenuTune)];
    tune.isTune = true;
    tune.sound = tuneSound();
}

// The effects worker reads the stop flag through this, so it must have ended before the members
// go. It tests the flag between sounds, so the wait lasts for one sound at most.
SoundLibrary::~SoundLibrary() {
    stopEffectsWork_.store(true);
    if (effectsWork_.valid()) effectsWork_.wait();
}

// Parsing is done before install() takes the lock, so lookups go on with the old sounds meanwhile.
// An unreadable file still replaces the old definitions, leaving the tune alone.
std::vector<std::string> SoundLibrary::loadFile(const std::filesystem::path& path) {
    std::map<std::string, SynthParams, std::less<>> definitions;
    std::vector<std::string> faults = parseFile(path, definitions);
    install(definitions, faults);
    return faults;
}

std::vector<std::string> SoundLibrary::loadText(std::string_view text, const std::string& fileName) {
    std::map<std::string, SynthParams, std::less<>> definitions;
    std::vector<std::string> faults;
    DefinitionReader(fileName, faults).read(text, definitions);
    install(definitions, faults);
    return faults;
}

// Replaces the entries as one step under the lock, so no lookup meets a half-loaded library.
// Sounds handed out earlier live on through their shared pointers.
void SoundLibrary::install(const std::map<std::string, SynthParams, std::less<>>& definitions,
                           const std::vector<std::string>& faults) {
    std::lock_guard lock(mutex_);
    // The tune keeps its samples, made or being made, across loads: its notes are in the code.
    Entry tune = std::move(entries_[std::string(kMenuTune)]);
    // Dropping an effect whose pending is still running waits for its worker, as the last future
    // of a std::async task does. That worker never takes mutex_, so the wait comes to an end.
    entries_.clear();
    entries_[std::string(kMenuTune)] = std::move(tune);
    for (const auto& [name, params] : definitions) {
        Entry& entry = entries_[name];
        entry.params = params;
        entry.sound = effectSound(params);
    }
    errors_ = faults;
    for (const auto& line : faults) logLine(line);
}

std::vector<std::string> SoundLibrary::validateFile(const std::filesystem::path& path) {
    std::map<std::string, SynthParams, std::less<>> definitions;
    return parseFile(path, definitions);
}

std::filesystem::path SoundLibrary::defaultFile() { return dataDir() / "sounds" / "effects.json"; }

// Null stands for two cases: an unknown name, or samples that prepareInBackground is still making.
// Sounds in the hands of the effects worker have no pending and are returned at once; a caller who
// then needs the samples waits inside Sound::clip().
std::shared_ptr<const Sound> SoundLibrary::readySound(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        if (reportedUnknown_.insert(std::string(name)).second)
            logLine("SoundLibrary: unknown sound \"" + std::string(name) + "\"");
        return nullptr;
    }
    Entry& entry = found->second;
    if (entry.pending.valid()) {
        // A wait of zero seconds only polls, so the mutex is not held while a worker renders.
        if (entry.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
        // The task has finished, so letting go of its future does not block, and later lookups
        // skip the poll.
        entry.pending = {};
    }
    return entry.sound;
}

std::shared_ptr<const AudioClip> SoundLibrary::clip(std::string_view name) {
    std::shared_ptr<const Sound> sound;
    {
        std::lock_guard lock(mutex_);
        sound = readySound(name);
    }
    // Synthesized outside the lock: other names stay at hand meanwhile.
    return sound ? sound->clip() : nullptr;
}

std::shared_ptr<const Sound> SoundLibrary::sound(std::string_view name) {
    std::lock_guard lock(mutex_);
    return readySound(name);
}

// Does nothing for a name that is unknown, made or already pending. std::launch::async matters
// here: a deferred task would never report ready to the polls in readySound() and preparing().
void SoundLibrary::prepareInBackground(std::string_view name) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    if (found == entries_.end() || found->second.sound->made() || found->second.pending.valid()) return;
    found->second.pending = std::async(std::launch::async, [sound = found->second.sound] { sound->clip(); }).share();
}

void SoundLibrary::prepareAllInBackground() {
    // Called before the lock is taken, because prepareInBackground() locks mutex_ itself and a
    // std::mutex cannot be locked twice by one thread.
    prepareInBackground(kMenuTune);
    std::lock_guard lock(mutex_);
    // Nothing calls get() on this future, so it stays valid once set: the effects worker starts
    // once per library, and effects of a later load are made on first need.
    if (effectsWork_.valid()) return;
    std::vector<std::shared_ptr<const Sound>> effects;
    for (const auto& [name, entry] : entries_)
        if (!entry.isTune && !entry.sound->made()) effects.push_back(entry.sound);
    // The list holds the sounds themselves, not their entries, so the worker needs no lock and a
    // reload cannot take a sound away from it. It uses this for the stop flag alone.
    effectsWork_ = std::async(std::launch::async, [effects = std::move(effects), this] {
        for (const auto& sound : effects) {
            if (stopEffectsWork_.load()) return;
            sound->clip();
        }
    });
}

// A pending that has finished but was not yet cleared by readySound() counts as ready, so the
// answer does not depend on a lookup coming first.
bool SoundLibrary::preparing(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    return found != entries_.end() && found->second.pending.valid() &&
           found->second.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool SoundLibrary::has(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return entries_.find(name) != entries_.end();
}

std::vector<std::string> SoundLibrary::names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> all;
    all.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) all.push_back(name);
    return all;
}

const SynthParams* SoundLibrary::params(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    // The tune's entry has a params member too, but it holds only defaults that do not describe
    // the tune.
    if (found == entries_.end() || found->second.isTune) return nullptr;
    return &found->second.params;
}

}  // namespace kh
