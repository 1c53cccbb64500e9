/*
 * Ties the mixer and the sound library to the game's course: frames supply the voices' time while
 * no device is open, and leaving a scene stops the sources on its non-persistent objects.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game.h"

namespace kh {

AudioSystem::AudioSystem(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
    library_.loadFile(dataDir_ / "sounds" / "effects.json");
}

VoiceId AudioSystem::playOnce(std::string_view name, float volume) {
    return mixer_.playSound(library_.sound(name), volume, false);
}

void AudioSystem::beginFrame(Game& game) {
    if (!mixer_.hasDevice()) mixer_.advance(game.clock().unscaledDeltaTime());
}

void AudioSystem::sceneUnloading(Game& game) {
    for (AudioSource* source : game.findComponents<AudioSource>(true))
        if (!source->object().persistent()) source->stop();
}

}  // namespace kh
