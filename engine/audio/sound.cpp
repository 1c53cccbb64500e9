/*
 * Renders a sound's samples on first need and hands out one shared clip.
 */
#include "engine/audio/sound.h"

namespace kh {

Sound::Sound(size_t frames, int sampleRate, Maker make)
    : frames_(frames), sampleRate_(sampleRate), make_(std::move(make)) {}

// Members initialise in declaration order, so the length and rate are read from clip before it is
// moved into clip_.
Sound::Sound(std::shared_ptr<const AudioClip> clip)
    : frames_(clip ? clip->samples.size() : 0), sampleRate_(clip ? clip->sampleRate : 44100), clip_(std::move(clip)) {
    if (!clip_) clip_ = std::make_shared<const AudioClip>();
    made_.store(true, std::memory_order_release);
}

const std::shared_ptr<const AudioClip>& Sound::clip() const {
    if (made()) return clip_;
    std::call_once(once_, [this] {
        AudioClip made = make_ ? make_() : AudioClip{};
        // The length was promised before the samples existed, and voices already keep time by it.
        made.samples.resize(frames_, 0.0f);
        made.sampleRate = sampleRate_;
        clip_ = std::make_shared<const AudioClip>(std::move(made));
        // Stored last: a thread that sees true reads clip_ at once, without going through
        // call_once.
        made_.store(true, std::memory_order_release);
    });
    return clip_;
}

}  // namespace kh
