#pragma once
// Where one clip is in its playing on one object: its time, the events it has passed, its end.
// Shared by Animator and Animation, which own the clips.
#include "engine/anim/animation_clip.h"

namespace kh {

class ClipPlayhead {
public:
    /// Starts `clip` at time 0: shows its first values and sends its events at time 0.
    void start(const AnimationClip& clip, SceneObject& owner);
    /// Moves on by `dt` seconds, shows the values and sends the events passed. A clip that does
    /// not loop stops at its end: this returns true in the call that reached it, and later calls
    /// change nothing (so code may move the object afterwards).
    bool advance(const AnimationClip& clip, SceneObject& owner, float dt);
    void stop() { playing_ = false; }
    /// Started and not yet at its end (looping clips play until stopped).
    bool playing() const { return playing_ && !ended_; }
    bool ended() const { return ended_; }
    float time() const { return time_; }

private:
    static void sendEvents(const AnimationClip& clip, SceneObject& owner, float after, float upTo, bool fromZero);
    float time_ = 0;
    bool playing_ = false;
    bool ended_ = false;
};

}  // namespace kh
