/*
 * Plays one named clip at a time through a playhead, registered with AnimationSystem while the
 * component is enabled. Between frames only the clip's name is kept here, and animate() looks it
 * up again, so clips may be replaced or removed during play.
 */
#include "engine/anim/animation.h"

namespace kh {

bool Animation::play(const std::string& name) {
    const AnimationClip* c = clip(name);
    if (!c) {
        logLine("Animation: no clip \"" + name + "\" on \"" + object().path() + "\"");
        return false;
    }
    playingName_ = name;
    head_.start(*c, object());
    return true;
}

void Animation::stop() { head_.stop(); }

void Animation::addClip(AnimationClip c) {
    for (auto& existing : clips)
        if (existing.name == c.name) {
            existing = std::move(c);
            return;
        }
    clips.push_back(std::move(c));
}

const AnimationClip* Animation::clip(const std::string& name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

void Animation::animate(float gameDt, float realDt) {
    if (!head_.playing()) return;
    const AnimationClip* c = clip(playingName_);
    if (!c) {  // its clip was taken away by code: nothing left to play
        head_.stop();
        return;
    }
    // Copied before advancing, so the end message still names this clip if code run meanwhile
    // starts another.
    std::string name = playingName_;
    if (head_.advance(*c, object(), unscaledTime ? realDt : gameDt))
        object().sendMessage("OnAnimationEnd", Arg(name));
}

void Animation::onEnable() {
    AnimationSystem::of(game()).add(*this);
    // The flag keeps a later re-enable from restarting the clip; with no clips yet it stays unset,
    // so a later enable can still start one.
    if (playAutomatically && !autoPlayed_ && !clips.empty()) {
        autoPlayed_ = true;
        play(defaultClip.empty() ? clips.front().name : defaultClip);
    }
}

void Animation::onDisable() {
    if (auto* s = game().subsystem<AnimationSystem>()) s->remove(*this);
}

KH_COMPONENT(Animation)

}  // namespace kh
