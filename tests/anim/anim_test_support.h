#pragma once
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/tween/tween_targets.h"

namespace kh {

/// Records the by-name calls and messages that animation sends to its object.
class AnimProbe : public Component {
public:
    std::vector<std::string> heard;
    void OnAnimationEnd(std::string clip) { heard.push_back("end:" + clip); }
    void halfway() { heard.push_back("halfway"); }
    static void describe(TypeBuilder<AnimProbe>& t) {
        t.message("OnAnimationEnd", &AnimProbe::OnAnimationEnd);
        t.method("halfway", &AnimProbe::halfway);
    }
};

/// A picture and a colour, as a sprite has them.
class AnimSprite : public Component, public Tintable, public PictureHolder {
public:
    Color color = Color::white();
    std::string desc = "emoji:🔒";
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }
    std::string pictureText() const override { return desc; }
    void setPictureText(const std::string& s) override { desc = s; }
    static void describe(TypeBuilder<AnimSprite>&) {}
};

inline void runFrames(Game& game, int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) game.frame(dt);
}

}  // namespace kh
