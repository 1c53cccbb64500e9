#pragma once
// Keyframe clips: curves of values over time for properties of an object and the objects below
// it, and events at key times. Clips come from scene data or are built by code:
//
//   AnimationClip clip = AnimationClip::build("wave")
//       .curve("", AnimChannel::RotationZ, {{0, 0, KeyEasing::EaseInOut}, {0.5f, 20}, {1, 0}})
//       .picture("face", 0.5f, "emoji:😀")
//       .event(1, "waveDone")
//       .done();
//
// In a scene file (a `clips` field):
//   clips {
//     clip "open" {
//       length 1                                    // optional: the last key's time
//       loop false
//       curve "door" rotationZ { key 0 0 easeInOut; key 1 90 }
//       curve "" position { key 0 0 0 0; key 1 1 2 0 }  // position, rotation, scale: 3 values
//       curve "" color { key 0 1 1 1 1; key 1 1 1 1 0 } // color: r g b a
//       curve "lid" active { key 0 true; key 0.5 false }
//       curve "" picture { key 0 "emoji:🔒"; key 0.5 "emoji:🔓" }
//       event 0.5 "doorHalfOpen"                    // a by-name call on the playing object
//     }
//   }
// Channels: positionX..Z, rotationX..Z (local Euler degrees), scaleX..Z (local), colorR, colorG,
// colorB, alpha (the object's Tintable components), active, picture (its PictureHolder).
// A key's easing says how the value goes on to the next key: linear (default), easeInOut, or
// constant (holds until the next key). Before the first key a curve holds the first value,
// after the last key the last one. Paths are relative to the playing object ("" is itself);
// a path that leads nowhere animates nothing.
#include <string>
#include <vector>

#include "engine/core/field_codec.h"

namespace kh {

class SceneObject;

enum class KeyEasing { Linear, EaseInOut, Constant };
KH_ENUM_NAMES(KeyEasing, "linear", "easeInOut", "constant");

enum class AnimChannel {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ,
    ScaleX, ScaleY, ScaleZ,
    ColorR, ColorG, ColorB, Alpha,
    Active, Picture
};
KH_ENUM_NAMES(AnimChannel, "positionX", "positionY", "positionZ", "rotationX", "rotationY", "rotationZ", "scaleX",
              "scaleY", "scaleZ", "colorR", "colorG", "colorB", "alpha", "active", "picture");

struct Keyframe {
    float time = 0;
    float value = 0;                      // active: 0 or 1
    KeyEasing easing = KeyEasing::Linear;  // towards the next key
    std::string text;                     // picture keys: the picture text
};

struct AnimationCurve {
    std::string path;
    AnimChannel channel = AnimChannel::PositionX;
    std::vector<Keyframe> keys;  // by time

    /// The value at `t` (the first key's before it, the last key's after it; 0 without keys).
    float evaluate(float t) const;
    /// The picture of the key in force at `t` (empty without keys).
    const std::string& textAt(float t) const;
};

struct AnimationEvent {
    float time = 0;
    std::string method;  // sent as a named message to the playing object
};

struct AnimationClip {
    std::string name;
    float length = 0;  // 0: the last key's (or event's) time
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;

    class Builder;
    /// Starts building a clip in code.
    static Builder build(std::string name);

    /// The clip's length in seconds: `length` when set, else the time of its last key or event.
    float duration() const;
    /// Writes the clip's values at `t` seconds onto `root` and the objects its curves name.
    void apply(SceneObject& root, float t) const;
};

class AnimationClip::Builder {
public:
    explicit Builder(std::string name) { clip_.name = std::move(name); }
    Builder& length(float seconds) { clip_.length = seconds; return *this; }
    Builder& loop(bool on = true) { clip_.loop = on; return *this; }
    /// Adds a curve (keys sorted by time here).
    Builder& curve(std::string path, AnimChannel channel, std::vector<Keyframe> keys);
    /// Adds one key to the curve of `path` and `channel` (made when missing).
    Builder& key(std::string path, AnimChannel channel, float time, float value, KeyEasing e = KeyEasing::Linear);
    /// A picture change of the object at `path` at `time`.
    Builder& picture(std::string path, float time, std::string desc);
    /// A by-name call on the playing object at `time`.
    Builder& event(float time, std::string method);
    AnimationClip done() const { return clip_; }
    operator AnimationClip() const { return clip_; }  // NOLINT: a finished builder reads as its clip

private:
    AnimationClip clip_;
};

template <>
struct FieldCodec<AnimationClip> {
    static const char* typeName() { return "animation clip"; }
    static bool read(const SceneNode& n, AnimationClip& out, LoadContext& ctx);
    static std::string write(const AnimationClip& clip);
};

}  // namespace kh
