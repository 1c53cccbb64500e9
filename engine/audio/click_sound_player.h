#pragma once
// The audio side of widget click sounds (see engine/ui/click_sound.h).
namespace kh {

class Game;

/// Makes `game` play widget click sounds: through the clicked object's AudioSource when it has
/// one (its volume, mute and enabled flag apply), else as a one-shot of the game's AudioSystem.
/// Silent while the game has no AudioSystem.
void installClickSoundPlayer(Game& game);

}  // namespace kh
