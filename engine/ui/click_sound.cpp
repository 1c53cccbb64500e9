/*
 * Plays a widget's click sound through a service it looks up again on each call.
 */
#include "engine/ui/click_sound.h"

#include "engine/core/game.h"

namespace kh {

void playClickSound(SceneObject& source, const std::string& name) {
    if (name.empty()) return;
    if (auto* player = source.game().service<ClickSoundPlayer>(); player && player->play) player->play(source, name);
}

}  // namespace kh
