/*
 * Tries the item's own source, then the listener's, and reports whether a sound was started.
 */
#include "game/inventory/item_sound.h"

#include "engine/audio/audio_source.h"

namespace kh {

bool playItemSound(SceneObject& item, SceneObject& listener) {
    auto* own = item.get<AudioSource>();
    if (!own) {
        logLine("AudioSource missing on " + item.path());
        return false;
    }
    if (own->isActiveAndEnabled()) {
        own->play();
        return true;
    }
    // The item's clip is borrowed by name, so an item with an empty clip name ends in failure
    // here.
    if (auto* here = listener.get<AudioSource>(); here && here->isActiveAndEnabled() && !own->clipName().empty()) {
        here->playClipOnce(own->clipName());
        return true;
    }
    logLine("AudioSource missing on " + listener.path());
    return false;
}

}  // namespace kh
