#pragma once
// The game's sound: the mixer every source plays on, the library of sounds by name, the device
// and the overall volume. Headless runs never open the device; the mixer then keeps time from
// the frames, so clips finish after their length either way.
#include <filesystem>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_library.h"
#include "engine/core/subsystem.h"

namespace kh {

class AudioSystem : public Subsystem {
public:
    /// Loads the sounds of <dataDir>/sounds/effects.json; faulty entries are logged and left out.
    explicit AudioSystem(std::filesystem::path dataDir);

    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }
    SoundLibrary& library() { return library_; }
    const SoundLibrary& library() const { return library_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    /// Opens the sound output; false (with a log line) when there is none, and the game stays silent.
    bool openDevice() { return mixer_.openDevice(); }
    void closeDevice() { mixer_.closeDevice(); }
    bool hasDevice() const { return mixer_.hasDevice(); }

    /// Overall volume of everything the game plays, 0..1 (the game uses 0 or 1).
    void setMasterVolume(float volume) { mixer_.setMasterVolume(volume); }
    float masterVolume() const { return mixer_.masterVolume(); }

    /// Plays sound `name` once at `volume`, owned by no source (it is not stopped by scene
    /// changes); 0 when the name is unknown.
    VoiceId playOnce(std::string_view name, float volume = 1.0f);

    /// Without a device, moves the voices on by the frame's real time (game pauses do not hold sound).
    void beginFrame(Game& game) override;
    /// Stops the sources of the scene being left; those on objects that survive scene loads play on.
    void sceneUnloading(Game& game) override;

private:
    std::filesystem::path dataDir_;
    SoundLibrary library_;
    AudioMixer mixer_;
};

}  // namespace kh
