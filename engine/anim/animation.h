#pragma once
// A simple holder of clips that plays one at a time by name, without a state machine:
//
//   auto* anim = item.add<Animation>();          // plays nothing until asked
//   anim->addClip(AnimationClip::build("pushToInventory")...);
//   anim->play("pushToInventory");
//
// play starts the clip from its beginning at once (its first values show immediately). A clip
// that does not loop stops at its end, sends "OnAnimationEnd" with its name to the object, and
// then leaves the object alone. With `playAutomatically`, `defaultClip` (or the first clip)
// starts when the component is first enabled.
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/clip_playhead.h"
#include "engine/core/core.h"

namespace kh {

class Animation : public Component, public Animated {
public:
    std::vector<AnimationClip> clips;
    std::string defaultClip;
    bool playAutomatically = false;
    bool unscaledTime = false;

    /// Starts clip `name` from its beginning; false (and a log line) when there is none.
    bool play(const std::string& name);
    /// Stops where it is.
    void stop();
    /// A clip is playing (a looping one until stopped).
    bool isPlaying() const { return head_.playing(); }
    bool isPlaying(const std::string& name) const { return isPlaying() && playingName_ == name; }
    /// The clip last started (empty before any).
    const std::string& currentClip() const { return playingName_; }
    /// Adds a clip, replacing one of the same name.
    void addClip(AnimationClip clip);
    const AnimationClip* clip(const std::string& name) const;

    void animate(float gameDt, float realDt) override;

    static void describe(TypeBuilder<Animation>& t) {
        t.field("clips", &Animation::clips)
            .field("defaultClip", &Animation::defaultClip)
            .field("playAutomatically", &Animation::playAutomatically)
            .field("unscaledTime", &Animation::unscaledTime);
        t.method("play", &Animation::play).method("stop", &Animation::stop);
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    ClipPlayhead head_;
    std::string playingName_;
    bool autoPlayed_ = false;
};

}  // namespace kh
