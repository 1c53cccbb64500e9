/*
 * Gives the game a callback for widget clicks that picks between the clicked object's own source
 * and the shared mixer.
 */
#include "engine/audio/click_sound_player.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game.h"
#include "engine/ui/click_sound.h"

namespace kh {

void installClickSoundPlayer(Game& game) {
    auto player = std::make_shared<ClickSoundPlayer>();
    player->play = [](SceneObject& source, const std::string& name) {
        if (auto* own = source.get<AudioSource>()) {
            own->playClipOnce(name);
            // Returns even when the source is disabled, so its silence is not bypassed by the
            // one-shot below.
            return;
        }
        if (auto* audio = source.game().subsystem<AudioSystem>()) audio->playOnce(name);
    };
    game.provide(player);
}

}  // namespace kh
