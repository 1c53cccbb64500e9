/*
 * Evaluates keyframe curves, writes their values onto scene objects, and builds, reads and writes
 * the clips that hold them. Builder calls and the scene reader both end in the same form: one
 * curve per path and channel group member, with keys and events sorted by time. The lookups depend
 * on that order, since they search the keys by halving. apply() keeps no state between calls, so a
 * clip can be shown at any time in any order; sending the events is left to the caller.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <strings.h>

#include "engine/core/scene_object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_targets.h"

namespace kh {

// ---------------------------------------------------------------- curves

namespace {

// With keys at 0, 1, 1 and 2 and t = 1, the search stops at index 3 and the result is 2, so the
// later of two keys at the same time wins. A time before the first key gives 0, as does an empty
// list, so callers must rule out empty keys before indexing.
size_t segmentAt(const std::vector<Keyframe>& keys, float t) {
    // The last key at or before t.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    return it == keys.begin() ? 0 : size_t(it - keys.begin()) - 1;
}

// Stable, so keys with equal times keep the order in which they were added; segmentAt() then picks
// the last added.
void sortKeys(std::vector<Keyframe>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace

float AnimationCurve::evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Both ends were handled above, so t lies strictly inside the keys and index i + 1 exists.
    size_t i = segmentAt(keys, t);
    const Keyframe& a = keys[i];
    const Keyframe& b = keys[i + 1];
    // The time check also keeps the division below from dividing by zero.
    if (a.easing == KeyEasing::Constant || b.time <= a.time) return a.value;
    // For keys (0.5, 20) and (1, 0) at t = 0.75, u is 0.25 / 0.5 = 0.5, which gives 10 with linear
    // easing.
    float u = (t - a.time) / (b.time - a.time);
    if (a.easing == KeyEasing::EaseInOut) u = applyEasing(Easing::EaseInOut, u);
    return lerp(a.value, b.value, u);
}

const std::string& AnimationCurve::textAt(float t) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    if (keys.empty()) return none;
    if (t <= keys.front().time) return keys.front().text;
    return keys[segmentAt(keys, t)].text;
}

// ---------------------------------------------------------------- clip

AnimationClip::Builder AnimationClip::build(std::string name) { return Builder(std::move(name)); }

float AnimationClip::duration() const {
    // A set length wins even when it is shorter than the last key; zero or a negative value falls
    // through to the computed end. Keys ending at 1 and an event at 1.5 give 1.5.
    if (length > 0) return length;
    float end = 0;
    for (auto& c : curves)
        if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
    for (auto& e : events) end = std::max(end, e.time);
    return end;
}

// Curves are written in list order, so of two curves on the same path and channel the later one
// wins. Paths are resolved again on each call, so objects added, renamed or removed between calls
// are taken into account.
void AnimationClip::apply(SceneObject& root, float t) const {
    for (const auto& curve : curves) {
        SceneObject* target = curve.path.empty() ? &root : root.findPath(curve.path);
        if (!target || curve.keys.empty()) continue;
        float v = curve.evaluate(t);
        switch (curve.channel) {
            case AnimChannel::PositionX:
            case AnimChannel::PositionY:
            case AnimChannel::PositionZ: {
                // The whole vector is read and written back with one component changed, so
                // separate X, Y and Z curves combine and an axis without a curve keeps its value.
                // The component is the channel's distance from PositionX, for example 1 for
                // PositionY, so the enum must keep its X, Y, Z order.
                Vec3 p = target->localPosition();
                (&p.x)[int(curve.channel) - int(AnimChannel::PositionX)] = v;
                target->setLocalPosition(p);
                break;
            }
            case AnimChannel::RotationX:
            case AnimChannel::RotationY:
            case AnimChannel::RotationZ: {
                Vec3 r = target->localRotation();
                (&r.x)[int(curve.channel) - int(AnimChannel::RotationX)] = v;
                target->setLocalRotation(r);
                break;
            }
            case AnimChannel::ScaleX:
            case AnimChannel::ScaleY:
            case AnimChannel::ScaleZ: {
                Vec3 s = target->localScale();
                (&s.x)[int(curve.channel) - int(AnimChannel::ScaleX)] = v;
                target->setLocalScale(s);
                break;
            }
            case AnimChannel::ColorR:
            case AnimChannel::ColorG:
            case AnimChannel::ColorB:
            case AnimChannel::Alpha:
                // Alpha directly follows ColorB in the enum, which makes it component 3 of the
                // colour; the other components keep what each Tintable already has.
                for (auto* tint : target->getAll<Tintable>()) {
                    Color c = tint->tint();
                    (&c.r)[int(curve.channel) - int(AnimChannel::ColorR)] = v;
                    tint->setTint(c);
                }
                break;
            case AnimChannel::Active: {
                // A curve built in code may blend between 0 and 1; the object then switches where
                // the value crosses one half.
                bool on = v >= 0.5f;
                // Called only on a change, because a clip is applied over and over and most calls
                // would set the same state.
                if (target->activeSelf() != on) target->setActive(on);
                break;
            }
            case AnimChannel::Picture: {
                // Text cannot be blended, so the key in force is used whole, and a holder already
                // showing it is left alone.
                const std::string& desc = curve.textAt(t);
                for (auto* holder : target->getAll<PictureHolder>())
                    if (holder->pictureText() != desc) holder->setPictureText(desc);
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- builder

AnimationClip::Builder& AnimationClip::Builder::curve(std::string path, AnimChannel channel,
                                                      std::vector<Keyframe> keys) {
    sortKeys(keys);
    // Always appends, even if the path and channel already have a curve; key() and picture()
    // extend the first match instead.
    clip_.curves.push_back(AnimationCurve{std::move(path), channel, std::move(keys)});
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::key(std::string path, AnimChannel channel, float time, float value,
                                                    KeyEasing e) {
    for (auto& c : clip_.curves)
        if (c.path == path && c.channel == channel) {
            c.keys.push_back(Keyframe{time, value, e, {}});
            // Sorted after each insertion, so keys may be added in any time order.
            sortKeys(c.keys);
            return *this;
        }
    return curve(std::move(path), channel, {Keyframe{time, value, e, {}}});
}

AnimationClip::Builder& AnimationClip::Builder::picture(std::string path, float time, std::string desc) {
    for (auto& c : clip_.curves)
        if (c.path == path && c.channel == AnimChannel::Picture) {
            // The value is unused for pictures; the text carries the content and holds until the
            // next key.
            c.keys.push_back(Keyframe{time, 0, KeyEasing::Constant, std::move(desc)});
            sortKeys(c.keys);
            return *this;
        }
    return curve(std::move(path), AnimChannel::Picture, {Keyframe{time, 0, KeyEasing::Constant, std::move(desc)}});
}

AnimationClip::Builder& AnimationClip::Builder::event(float time, std::string method) {
    clip_.events.push_back(AnimationEvent{time, std::move(method)});
    // Events at the same time keep the order in which they were added.
    std::stable_sort(clip_.events.begin(), clip_.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

// ---------------------------------------------------------------- scene data

namespace {

bool sameWord(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

/// The channels a curve statement names: one, or a group (position, rotation, scale, color).
std::vector<AnimChannel> channelsNamed(const std::string& word) {
    using C = AnimChannel;
    // The order within a group is also the order of the values in a key statement, so the fourth
    // number of a color key is alpha.
    if (sameWord(word, "position")) return {C::PositionX, C::PositionY, C::PositionZ};
    if (sameWord(word, "rotation")) return {C::RotationX, C::RotationY, C::RotationZ};
    if (sameWord(word, "scale")) return {C::ScaleX, C::ScaleY, C::ScaleZ};
    if (sameWord(word, "color")) return {C::ColorR, C::ColorG, C::ColorB, C::Alpha};
    // Single channels match regardless of case, so "rotationz" gives RotationZ.
    for (int i = 0; i < EnumNames<AnimChannel>::count; ++i)
        if (sameWord(word, EnumNames<AnimChannel>::names[i])) return {AnimChannel(i)};
    return {};
}

bool readNumber(const Token& t, float& out) {
    if (t.kind != Token::Kind::Number) return false;
    out = float(t.number);
    return true;
}

// Splits one key statement into one keyframe per channel. For a position curve, "key 1 1 2 0" adds
// keys at time 1 with the values 1, 2 and 0 to the X, Y and Z curves. The curves must be in the
// same order as the channels, and channels must not be empty.
bool readKey(const SceneNode& k, const std::vector<AnimChannel>& channels, std::vector<AnimationCurve>& curves,
             LoadContext& ctx) {
    const size_t values = channels.size();
    // Looking at the first channel is enough, since picture and active are not part of a group.
    const bool isPicture = channels.front() == AnimChannel::Picture;
    const bool isActive = channels.front() == AnimChannel::Active;
    const auto& a = k.args;
    Keyframe key;
    if (a.empty() || !readNumber(a[0], key.time)) {
        ctx.error(k.line, "a key starts with its time in seconds: key TIME VALUE [easing]");
        return false;
    }
    // Argument 0 is the time, so for position the easing would be at index 4: four arguments mean
    // no easing, five mean one is given.
    size_t easingAt = 1 + values;
    if (a.size() < easingAt || a.size() > easingAt + 1) {
        ctx.error(k.line, "expected a key time, " + std::to_string(values) + (values == 1 ? " value" : " values") +
                              " and an optional easing (linear, easeInOut, constant)");
        return false;
    }
    if (a.size() == easingAt + 1) {
        const Token& e = a[easingAt];
        int found = -1;
        for (int i = 0; i < EnumNames<KeyEasing>::count; ++i)
            if (e.kind == Token::Kind::Word && sameWord(e.text, EnumNames<KeyEasing>::names[i])) found = i;
        if (found < 0) {
            ctx.error(k.line, "unknown key easing \"" + e.text + "\" (linear, easeInOut, constant)");
            return false;
        }
        key.easing = KeyEasing(found);
    }
    for (size_t i = 0; i < values; ++i) {
        const Token& t = a[1 + i];
        // Each channel starts from a copy that already holds the shared time and easing.
        Keyframe one = key;
        if (isPicture) {
            if (!t.isText()) {
                ctx.error(k.line, "a picture key needs a picture text, e.g. \"emoji:🔑\"");
                return false;
            }
            one.text = t.text;
            // Replaces an easing named in the statement, since a picture holds until the next key.
            one.easing = KeyEasing::Constant;
        } else if (isActive) {
            // Numbers are accepted as well as the two words, which lets the reader take back what
            // write() produces for active keys.
            if (t.kind == Token::Kind::Word && (t.text == "true" || t.text == "false"))
                one.value = t.text == "true" ? 1.0f : 0.0f;
            else if (!readNumber(t, one.value)) {
                ctx.error(k.line, "an active key is true or false");
                return false;
            }
            one.easing = KeyEasing::Constant;
        } else if (!readNumber(t, one.value)) {
            ctx.error(k.line, "expected a number for the key value, found \"" + t.text + "\"");
            return false;
        }
        curves[i].keys.push_back(std::move(one));
    }
    return true;
}

bool readCurve(const SceneNode& c, AnimationClip& clip, LoadContext& ctx) {
    if (c.args.size() != 2 || !c.args[0].isText() || c.args[1].kind != Token::Kind::Word) {
        ctx.error(c.line, "expected: curve \"child/path\" CHANNEL { key TIME VALUE; ... }");
        return false;
    }
    auto channels = channelsNamed(c.args[1].text);
    if (channels.empty()) {
        ctx.error(c.line, "unknown curve channel \"" + c.args[1].text +
                              "\" (position, rotation, scale, color, positionX ... alpha, active, picture)");
        return false;
    }
    // Keys are gathered in local curves, one per channel, and reach the clip only after sorting.
    std::vector<AnimationCurve> curves;
    for (auto ch : channels) curves.push_back(AnimationCurve{c.args[0].text, ch, {}});
    bool ok = true;
    for (const auto& k : c.children) {
        if (k.head != "key") {
            ctx.error(k.line, "a curve block holds key statements, found \"" + k.head + "\"");
            ok = false;
            continue;
        }
        // readKey() stands before the && so that it still runs after an earlier failure, and one
        // load reports the errors of all keys.
        ok = readKey(k, channels, curves, ctx) && ok;
    }
    for (auto& curve : curves) {
        sortKeys(curve.keys);
        clip.curves.push_back(std::move(curve));
    }
    return ok;
}

}  // namespace

// Starts from a fresh clip, so nothing from the previous value of out survives. A bad header stops
// at once, while a bad statement inside the block only makes the result false and reading goes on.
bool FieldCodec<AnimationClip>::read(const SceneNode& n, AnimationClip& out, LoadContext& ctx) {
    out = AnimationClip{};
    // Index of the name among the arguments: 0 when the name comes first, 1 when the word clip
    // precedes it.
    size_t first = 0;
    // In a list block the statement's own word comes first: clip "open" { ... }
    if (!n.args.empty() && n.args[0].kind == Token::Kind::Word && n.args[0].text == "clip") first = 1;
    if (n.args.size() != first + 1 || !n.args[first].isText() || !n.hasBlock) {
        ctx.error(n.line, "expected: clip \"name\" { length ...; loop ...; curve ...; event ... }");
        return false;
    }
    out.name = n.args[first].text;
    bool ok = true;
    for (const auto& s : n.children) {
        if (s.head == "length") {
            ok = FieldCodec<float>::read(s, out.length, ctx) && ok;
        } else if (s.head == "loop") {
            ok = FieldCodec<bool>::read(s, out.loop, ctx) && ok;
        } else if (s.head == "curve") {
            ok = readCurve(s, out, ctx) && ok;
        } else if (s.head == "event") {
            AnimationEvent e;
            if (s.args.size() != 2 || !readNumber(s.args[0], e.time) || !s.args[1].isText()) {
                ctx.error(s.line, "expected: event TIME \"methodName\"");
                ok = false;
                continue;
            }
            e.method = s.args[1].text;
            out.events.push_back(std::move(e));
        } else {
            ctx.error(s.line, "unknown clip statement \"" + s.head + "\" (length, loop, curve, event)");
            ok = false;
        }
    }
    // Statements may come in any time order; events at equal times stay in file order.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return ok;
}

std::string FieldCodec<AnimationClip>::write(const AnimationClip& clip) {
    // Writes the computed duration, so a clip whose length is 0 and whose last key is at 1 reads
    // back with length 1. Keys added after that no longer extend it.
    std::string s = "clip \"" + clip.name + "\" { length " + codec_detail::formatFloat(clip.duration());
    if (clip.loop) s += "; loop true";
    for (const auto& c : clip.curves) {
        // Each channel is written on its own, so a position group from a scene file comes out as
        // three curves, positionX to positionZ.
        s += "; curve \"" + c.path + "\" " + EnumNames<AnimChannel>::names[int(c.channel)] + " {";
        for (const auto& k : c.keys) {
            s += " key " + codec_detail::formatFloat(k.time) + " ";
            // Picture keys carry no easing word here, because readKey() makes them constant
            // anyway.
            if (c.channel == AnimChannel::Picture)
                s += "\"" + k.text + "\";";
            else
                s += codec_detail::formatFloat(k.value) + " " + EnumNames<KeyEasing>::names[int(k.easing)] + ";";
        }
        s += " }";
    }
    for (const auto& e : clip.events) s += "; event " + codec_detail::formatFloat(e.time) + " \"" + e.method + "\"";
    return s + " }";
}

}  // namespace kh
