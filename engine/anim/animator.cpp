/*
 * Reads and writes animator states and transitions as scene text, and runs the state machine they
 * describe. Each frame, animate enters the start state if none was entered yet, then either takes
 * one transition or moves the current clip on. Transitions and play both go through enter, which
 * resets the state's time and restarts the playhead. States and clips are found by name at the
 * moment of use, so the lists may be edited in code between frames.
 */
#include "engine/anim/animator.h"

#include <set>

namespace kh {

// ---------------------------------------------------------------- scene data

namespace {
/// Skips the statement's own word, which a list block puts first.
size_t firstArg(const SceneNode& n, const char* word) {
    return (!n.args.empty() && n.args[0].kind == Token::Kind::Word && n.args[0].text == word) ? 1 : 0;
}
}  // namespace

bool FieldCodec<AnimatorState>::read(const SceneNode& n, AnimatorState& out, LoadContext& ctx) {
    size_t a = firstArg(n, "state");
    // Cannot wrap below zero: the offset is 1 only when there is a first argument. For state
    // "open" "opening" with its leading word, 3 - 1 leaves a count of 2.
    size_t count = n.args.size() - a;
    if (count < 1 || count > 2 || !n.args[a].isText() || (count == 2 && !n.args[a + 1].isText())) {
        ctx.error(n.line, "expected: state \"name\" [\"clip\"]");
        return false;
    }
    out.name = n.args[a].text;
    out.clip = count == 2 ? n.args[a + 1].text : std::string();
    return true;
}

std::string FieldCodec<AnimatorState>::write(const AnimatorState& s) {
    return "state \"" + s.name + "\"" + (s.clip.empty() ? "" : " \"" + s.clip + "\"");
}

bool FieldCodec<AnimatorTransition>::read(const SceneNode& n, AnimatorTransition& out, LoadContext& ctx) {
    const char* usage = "expected: transition FROM|any TO [trigger \"name\"] [when \"flag\" true|false] [exitTime]";
    size_t a = firstArg(n, "transition");
    const auto& args = n.args;
    if (args.size() < a + 2) {
        ctx.error(n.line, usage);
        return false;
    }
    // Starts from defaults because conditions are appended below; an object used before would
    // otherwise keep its old ones.
    out = AnimatorTransition{};
    // The bare word any becomes an empty name, which the rest of the class reads as "every state".
    // The writer quotes real state names, which keeps the two apart.
    const Token& from = args[a];
    if (from.kind == Token::Kind::Word && from.text == "any")
        out.from.clear();
    else if (from.isText())
        out.from = from.text;
    else {
        ctx.error(n.line, usage);
        return false;
    }
    if (!args[a + 1].isText()) {
        ctx.error(n.line, usage);
        return false;
    }
    out.to = args[a + 1].text;
    for (size_t i = a + 2; i < args.size(); ++i) {
        const Token& t = args[i];
        // Each option checks that its arguments exist before reading them, so a trailing trigger
        // with no name falls through to the error branch.
        if (t.kind == Token::Kind::Word && t.text == "trigger" && i + 1 < args.size() && args[i + 1].isText()) {
            out.trigger = args[++i].text;
        } else if (t.kind == Token::Kind::Word && t.text == "when" && i + 2 < args.size() && args[i + 1].isText() &&
                   args[i + 2].kind == Token::Kind::Word && (args[i + 2].text == "true" || args[i + 2].text == "false")) {
            out.when.push_back(AnimatorCondition{args[i + 1].text, args[i + 2].text == "true"});
            // Skips the flag and its value; with the loop's own step, a when option uses up three
            // tokens.
            i += 2;
        } else if (t.kind == Token::Kind::Word && t.text == "exitTime") {
            out.exitTime = true;
        } else {
            ctx.error(n.line, std::string("unexpected \"") + t.text + "\" in a transition; " + usage);
            return false;
        }
    }
    return true;
}

std::string FieldCodec<AnimatorTransition>::write(const AnimatorTransition& t) {
    std::string s = "transition " + (t.from.empty() ? std::string("any") : "\"" + t.from + "\"") + " \"" + t.to + "\"";
    if (!t.trigger.empty()) s += " trigger \"" + t.trigger + "\"";
    for (const auto& c : t.when) s += " when \"" + c.flag + "\" " + (c.value ? "true" : "false");
    if (t.exitTime) s += " exitTime";
    return s;
}

// ---------------------------------------------------------------- animator

void Animator::setTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::resetTrigger(const std::string& name) { triggers_.erase(name); }

// Looks up without inserting, so asking for an unknown flag leaves the map unchanged.
bool Animator::getBool(const std::string& name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

std::string Animator::currentState() const {
    // The list of states is public and may have shrunk since the state was entered, hence the
    // upper bound.
    return (current_ >= 0 && current_ < int(states.size())) ? states[current_].name : std::string();
}

// Replaces in place, so the clip keeps its position in the list. Appending may move the whole list
// and invalidate pointers that clip() returned.
void Animator::addClip(AnimationClip c) {
    for (auto& existing : clips)
        if (existing.name == c.name) {
            existing = std::move(c);
            return;
        }
    clips.push_back(std::move(c));
}

void Animator::addState(std::string name, std::string clipName) {
    states.push_back(AnimatorState{std::move(name), std::move(clipName)});
}

const AnimationClip* Animator::clip(const std::string& name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

// With duplicate names the first one wins; dataFaults reports the others.
int Animator::stateIndex(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// Null covers three cases alike: no current state, a state that plays nothing, and a clip name
// that is not found. Callers treat them all as "no clip to wait for or advance".
const AnimationClip* Animator::currentClip() const {
    if (current_ < 0 || current_ >= int(states.size()) || states[current_].clip.empty()) return nullptr;
    return clip(states[current_].clip);
}

// Called before the first animate, this also marks the animator as entered, so the default state
// is not entered afterwards. Triggers that are set stay set.
void Animator::play(const std::string& stateName) {
    int i = stateIndex(stateName);
    if (i < 0) {
        logLine("Animator: no state \"" + stateName + "\" on \"" + object().path() + "\"");
        return;
    }
    enter(i);
}

// The state's fields are set before the playhead starts, because starting sends the clip's events
// at time 0 and a handler may call play again; that nested call must not be overwritten. Stopping
// first matters when the new state's clip is missing: the old playhead must not carry on if such a
// clip is added later.
void Animator::enter(int state) {
    current_ = state;
    entered_ = true;
    stateTime_ = 0;
    head_.stop();
    const AnimatorState& s = states[state];
    if (s.clip.empty()) return;
    if (const AnimationClip* c = clip(s.clip))
        head_.start(*c, object());
    else
        logLine("Animator: no clip \"" + s.clip + "\" for state \"" + s.name + "\" on \"" + object().path() + "\"");
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    if (!t.trigger.empty() && !isTriggerSet(t.trigger)) return false;
    for (const auto& c : t.when)
        if (getBool(c.flag) != c.value) return false;
    // Measured by time in the state, not by the playhead, whose time wraps in a looping clip. With
    // a clip of 2 seconds the condition fails at 1.9 and holds from 2 onwards, looping or not.
    bool waitsForEnd = t.exitTime || (t.trigger.empty() && t.when.empty());
    if (waitsForEnd) {
        const AnimationClip* c = currentClip();
        if (c && stateTime_ < c->duration()) return false;
    }
    return true;
}

void Animator::animate(float gameDt, float realDt) {
    if (!entered_ && !states.empty()) {
        int start = defaultState.empty() ? 0 : stateIndex(defaultState);
        if (start < 0) {
            logLine("Animator: no default state \"" + defaultState + "\" on \"" + object().path() + "\"");
            start = 0;
        }
        // Does not return: the transitions out of the start state are already tested in this same
        // frame.
        enter(start);
    }
    if (current_ < 0) return;
    const std::string current = states[current_].name;
    for (int pass = 0; pass < 2; ++pass) {  // "any state" transitions first
        for (const auto& t : transitions) {
            bool fromAny = t.from.empty();
            // Pass 0 lets only any-state transitions through and pass 1 only those with a named
            // source; within a pass, list order decides.
            if ((pass == 0) != fromAny) continue;
            if (!fromAny && t.from != current) continue;
            // An any-state transition into the current state needs a trigger, or it would
            // restart the state on every frame.
            if (fromAny && t.to == current && t.trigger.empty()) continue;
            if (!conditionsHold(t)) continue;
            int to = stateIndex(t.to);
            // An unknown target is passed over before the trigger is erased, so a later transition
            // can still use that trigger.
            if (to < 0) continue;
            // Erased before entering, since an event at time 0 of the new clip may set the same
            // trigger again and that setting must survive.
            if (!t.trigger.empty()) triggers_.erase(t.trigger);
            enter(to);
            // At most one transition a frame. The new state keeps time 0 until the next frame, as
            // this frame's step is not added to it.
            return;
        }
    }
    float dt = unscaledTime ? realDt : gameDt;
    // Time is added after the transitions were tested, so an exitTime transition leaves in the
    // frame after the clip's end, once "OnAnimationEnd" has been sent.
    stateTime_ += dt;
    if (const AnimationClip* c = currentClip()) {
        std::string name = c->name;  // the end message may change the clip list
        if (head_.advance(*c, object(), dt)) object().sendMessage("OnAnimationEnd", Arg(name));
    }
}

void Animator::onEnable() { AnimationSystem::of(game()).add(*this); }

// Looks the system up without of(), which would install a new one merely to remove from it.
void Animator::onDisable() {
    if (auto* s = game().subsystem<AnimationSystem>()) s->remove(*this);
}

KH_COMPONENT(Animator)

std::vector<std::string> Animator::dataFaults() const {
    // Collects every fault instead of stopping at the first. Names are gathered before references
    // are checked, so the order of states and transitions in the data does not matter.
    std::vector<std::string> faults;
    std::set<std::string> clipNames, stateNames;
    for (const auto& c : clips)
        if (!clipNames.insert(c.name).second) faults.push_back("two clips are named \"" + c.name + "\"");
    for (const auto& st : states)
        if (!stateNames.insert(st.name).second) faults.push_back("two states are named \"" + st.name + "\"");
    for (const auto& st : states)
        if (!st.clip.empty() && !clipNames.count(st.clip))
            faults.push_back("state \"" + st.name + "\" plays clip \"" + st.clip + "\", which is not among the clips");
    if (!defaultState.empty() && !stateNames.count(defaultState))
        faults.push_back("the default state \"" + defaultState + "\" is not among the states");
    for (const auto& t : transitions) {
        if (!t.from.empty() && !stateNames.count(t.from))
            faults.push_back("a transition leaves \"" + t.from + "\", which is not among the states");
        if (!stateNames.count(t.to)) faults.push_back("a transition goes to \"" + t.to + "\", which is not among the states");
    }
    return faults;
}

}  // namespace kh
