#pragma once
// One sound as the mixer plays it. Its length is known from its definition at once; its samples
// are made the first time something needs them (a device mixing them out loud, or a caller asking),
// once, and shared. A headless run keeps time by the length alone and never pays for the samples.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/audio/synth.h"

namespace kh {

class Sound {
public:
    using Maker = std::function<AudioClip()>;

    /// A sound of `frames` frames at `sampleRate` a second whose samples `make` renders on first need.
    Sound(size_t frames, int sampleRate, Maker make);
    /// A sound whose samples exist already (nullptr: an empty sound).
    explicit Sound(std::shared_ptr<const AudioClip> clip);
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    size_t frames() const { return frames_; }
    int sampleRate() const { return sampleRate_; }
    /// Length in seconds (0 for an empty sound or a non-positive rate).
    double seconds() const { return sampleRate_ > 0 ? static_cast<double>(frames_) / sampleRate_ : 0.0; }
    /// The samples, made on the first call; always exactly frames() long. Safe from any thread
    /// (a second caller waits for the first to finish making them).
    const std::shared_ptr<const AudioClip>& clip() const;
    /// True once the samples exist.
    bool made() const { return made_.load(std::memory_order_acquire); }

private:
    size_t frames_;
    int sampleRate_;
    Maker make_;
    mutable std::once_flag once_;
    mutable std::shared_ptr<const AudioClip> clip_;
    mutable std::atomic<bool> made_{false};
};

}  // namespace kh
