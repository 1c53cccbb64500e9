/*
 * Moves a clip's time along, applies its values to the owner and sends the events passed. Values
 * are applied before events go out, so a handler sees the object in its new pose.
 */
#include "engine/anim/clip_playhead.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace kh {

// The window excludes its start and includes its end, so consecutive steps do not send an event
// twice; fromZero lets in events at time 0.
void ClipPlayhead::sendEvents(const AnimationClip& clip, SceneObject& owner, float after, float upTo, bool fromZero) {
    // Copy the names first: an event may change the clip list of its own object.
    std::vector<std::string> due;
    for (const auto& e : clip.events)
        if ((e.time > after || (fromZero && e.time <= 0)) && e.time <= upTo) due.push_back(e.method);
    for (const auto& m : due) owner.sendMessage(m);
}

void ClipPlayhead::start(const AnimationClip& clip, SceneObject& owner) {
    time_ = 0;
    playing_ = true;
    ended_ = false;
    clip.apply(owner, 0);
    sendEvents(clip, owner, 0, 0, true);
}

bool ClipPlayhead::advance(const AnimationClip& clip, SceneObject& owner, float dt) {
    if (!playing_ || ended_) return false;
    const float length = clip.duration();
    const float before = time_;
    float now = time_ + (dt > 0 ? dt : 0);
    if (clip.loop && length > 0) {
        if (now < length) {
            time_ = now;
            clip.apply(owner, time_);
            sendEvents(clip, owner, before, time_, false);
        } else {
            // With length 1, a step from 0.9 by 0.3 lands at 0.2: events after 0.9 up to 1 go
            // first, then those from 0 to 0.2.
            time_ = std::fmod(now, length);
            clip.apply(owner, time_);
            sendEvents(clip, owner, before, length, false);
            sendEvents(clip, owner, 0, time_, true);
        }
        return false;
    }
    if (now < length) {
        time_ = now;
        clip.apply(owner, time_);
        sendEvents(clip, owner, before, time_, false);
        return false;
    }
    time_ = length;
    ended_ = true;
    clip.apply(owner, length);
    sendEvents(clip, owner, before, length, false);
    return true;
}

}  // namespace kh
