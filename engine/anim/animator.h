#pragma once
// An animation state machine: named states that each play a clip (or none), and transitions
// between them on named triggers, boolean flags and the end of the state's clip.
//
//   Animator {
//     clips { clip "opening" { curve "" rotationZ { key 0 0; key 1 -100 } } }
//     states { state "closed"; state "open" "opening" }      // name, then the clip if any
//     transitions {
//       transition "closed" "open" trigger "open"
//       transition any "closed" trigger "reset" when "broken" false   // any: from every state
//       transition "open" "closed" exitTime                         // when the clip has played
//     }
//     defaultState "closed"                                        // else the first state
//   }
//
// Every frame (after the tweens) the first transition whose conditions hold is taken, "any
// state" ones first: a trigger is used up by the transition that takes it, flags must all
// match, and exitTime waits for one full length of the state's clip (at once for a state
// without a clip). A transition without any condition is an exitTime one. Entering a state
// starts its clip at time 0. When a clip that does not loop reaches its end, the object gets
// the message "OnAnimationEnd" with the clip's name, and the clip stops writing its values.
// Triggers stay set until a transition uses them or resetTrigger clears them. A disabled
// animator stands still and resumes where it was when enabled again.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/clip_playhead.h"
#include "engine/core/core.h"

namespace kh {

struct AnimatorState {
    std::string name;
    std::string clip;  // empty: the state plays nothing
};

struct AnimatorCondition {
    std::string flag;
    bool value = true;
};

struct AnimatorTransition {
    std::string from;  // empty: any state
    std::string to;
    std::string trigger;
    std::vector<AnimatorCondition> when;
    bool exitTime = false;
};

template <>
struct FieldCodec<AnimatorState> {
    static const char* typeName() { return "animator state"; }
    static bool read(const SceneNode& n, AnimatorState& out, LoadContext& ctx);
    static std::string write(const AnimatorState& s);
};

template <>
struct FieldCodec<AnimatorTransition> {
    static const char* typeName() { return "animator transition"; }
    static bool read(const SceneNode& n, AnimatorTransition& out, LoadContext& ctx);
    static std::string write(const AnimatorTransition& t);
};

class Animator : public Component, public Animated {
public:
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    bool unscaledTime = false;  // follow real time (menus that open while the game is paused)

    /// Sets trigger `name`; the next transition that waits for it uses it up.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
    void setBool(const std::string& name, bool value) { flags_[name] = value; }
    /// A flag that was never set reads false.
    bool getBool(const std::string& name) const;
    /// Goes to state `name` at once and starts its clip from the beginning; an unknown name is
    /// logged and changes nothing.
    void play(const std::string& stateName);
    /// The current state's name (empty before the first frame of an animator without states).
    std::string currentState() const;
    /// Seconds spent in the current state.
    float stateTime() const { return stateTime_; }

    /// Code-side set-up; a clip replaces the one of its name.
    void addClip(AnimationClip clip);
    void addState(std::string name, std::string clipName = {});
    void addTransition(AnimatorTransition t) { transitions.push_back(std::move(t)); }
    const AnimationClip* clip(const std::string& name) const;
    /// Unknown default state, clip or transition state, and names given twice, for the data check.
    std::vector<std::string> dataFaults() const;

    void animate(float gameDt, float realDt) override;

    static void describe(TypeBuilder<Animator>& t) {
        t.field("clips", &Animator::clips)
            .field("states", &Animator::states)
            .field("transitions", &Animator::transitions)
            .field("defaultState", &Animator::defaultState)
            .field("unscaledTime", &Animator::unscaledTime);
        t.method("setTrigger", &Animator::setTrigger)
            .method("resetTrigger", &Animator::resetTrigger)
            .method("play", &Animator::play);
        t.check(&Animator::dataFaults);
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int stateIndex(const std::string& name) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    void enter(int state);
    const AnimationClip* currentClip() const;

    int current_ = -1;
    bool entered_ = false;  // the default state has been entered (or a state played)
    float stateTime_ = 0;
    ClipPlayhead head_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> flags_;
};

}  // namespace kh
