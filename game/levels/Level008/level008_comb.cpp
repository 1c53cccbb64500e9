/*
 * Fades the mud sprites that the comb's object enters and, after each stroke, recounts the patches
 * still active. The stroke that leaves none sets isHorseCleaned, which Level008Controller reads
 * before it lets any tack on. Letting go tweens the object back to the position noted at start.
 */
#include "game/levels/Level008/level008_comb.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"

namespace kh {

namespace {
constexpr float kStroke = 0.3f;   // one stroke takes this much of a patch's alpha
constexpr float kGoneAt = 0.4f;   // at or below this the patch is brushed off
}  // namespace

void Level008Comb::onStart() { startPos = object().position(); }

void Level008Comb::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name().find("mud") == std::string::npos) return;
    Sprite* patch = other->get<Sprite>();
    if (!patch) return;
    mudVisibleCount = 0;
    playSoundOf(&object());
    // The drop is taken from the patch's own alpha, so each patch keeps its own progress: from 1
    // it goes to 0.7, then to about 0.4, where it is switched off.
    alpha = patch->color.a - kStroke;
    patch->color = {1, 1, 1, alpha};
    if (alpha <= kGoneAt) other->setActive(false);
    // Counted after the switch-off above, so that the patch just brushed away is no longer
    // included.
    for (const ObjectRef& mud : muds)
        if (mud && mud->activeSelf()) ++mudVisibleCount;
    if (mudVisibleCount == 0 && !isHorseCleaned) {
        playSoundOf(horse.get());
        isHorseCleaned = true;
    }
}

void Level008Comb::OnTouchUp(Vec2) { tweenPosition(object(), startPos, 1); }

void Level008Comb::describe(TypeBuilder<Level008Comb>& t) {
    t.field("horse", &Level008Comb::horse).required()
        .field("muds", &Level008Comb::muds).required()
        .field("isHorseCleaned", &Level008Comb::isHorseCleaned)
        .state("alpha", &Level008Comb::alpha)
        .state("mudVisibleCount", &Level008Comb::mudVisibleCount)
        .state("startPos", &Level008Comb::startPos);
    t.message("OnTriggerEnter", &Level008Comb::OnTriggerEnter).message("OnTouchUp", &Level008Comb::OnTouchUp);
}

KH_COMPONENT(Level008Comb)

}  // namespace kh
