#pragma once
// Small components with a colour and a loudness, standing in for sprites and sound sources.
#include "engine/core/core.h"
#include "engine/tween/tween_targets.h"

namespace kh {

class TestTint : public Component, public Tintable {
public:
    Color color = Color::white();
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }
    static void describe(TypeBuilder<TestTint>& t) { t.field("color", &TestTint::color); }
};

class TestVolume : public Component, public VolumeControl {
public:
    float level = 1;
    float volume() const override { return level; }
    void setVolume(float v) override { level = v; }
    static void describe(TypeBuilder<TestVolume>& t) { t.field("level", &TestVolume::level); }
};

inline void runFrames(Game& game, int n) {
    for (int i = 0; i < n; ++i) game.frame(1.0f / 60);
}

}  // namespace kh
