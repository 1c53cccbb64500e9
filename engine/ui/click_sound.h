#pragma once
// How a widget's click sound is played: a Game service the audio module provides
// (`game.provide<ClickSoundPlayer>(...)`). Without it, click sounds are silent.
#include <functional>
#include <string>

namespace kh {

class SceneObject;

struct ClickSoundPlayer {
    /// Plays sound `name` from `source` (through its AudioSource when it has one).
    std::function<void(SceneObject& source, const std::string& name)> play;
};

/// Plays `name` through the game's ClickSoundPlayer, if there is one and the name is not empty.
void playClickSound(SceneObject& source, const std::string& name);

}  // namespace kh
