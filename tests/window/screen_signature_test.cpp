// The screen's signature: equal for what looks the same, different for every kind of change
// the render system would draw, none while particles fly.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/anim/particles/particle_burst.h"
#include "engine/backend/sdl/screen_signature.h"
#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_system.h"

namespace kh {
namespace {

// The game owns the objects and components, and the pointers beside it are borrowed for the tests
// to change. The label sits on a child of the sprite's object, so moving the parent moves the
// label too.
struct Scene {
    Game game;
    Camera* camera = nullptr;
    Sprite* sprite = nullptr;
    Label* label = nullptr;
    SceneObject* child = nullptr;

    Scene() {
        camera = game.createObject("Main Camera")->add<Camera>();
        SceneObject* parent = game.createObject("parent");
        sprite = parent->add<Sprite>();
        sprite->picture.kind = PictureKind::Rect;
        child = game.createObject("child", parent);
        label = child->add<Label>();
        label->text = "DOOR 08";
    }
    // The optional is read unchecked, so this must not be called while particles fly, when there
    // is no signature.
    uint64_t signature() const { return *screenSignature(game); }
};

TEST(ScreenSignature, IsTheSameForTheSameScreenAndChangesWithAnythingDrawn) {
    Scene scene;
    const uint64_t still = scene.signature();
    EXPECT_EQ(scene.signature(), still);
    // The twin is a separate game with its own objects, so a signature that took in addresses
    // would differ here.
    Scene twin;
    EXPECT_EQ(twin.signature(), still) << "a scene built again the same way looks the same";

    const std::vector<std::pair<const char*, std::function<void(Scene&)>>> changes = {
        {"sprite colour", [](Scene& s) { s.sprite->color.a = 0.5f; }},
        {"sprite picture", [](Scene& s) { s.sprite->setPicture("emoji:🔑"); }},
        {"sprite hidden", [](Scene& s) { s.sprite->hide(); }},
        {"sprite disabled", [](Scene& s) { s.sprite->setEnabled(false); }},
        {"label text", [](Scene& s) { s.label->text = "DOOR 09"; }},
        {"drawing order", [](Scene& s) { s.label->sortingOrder = 3; }},
        {"parent moved", [](Scene& s) { s.sprite->object().setLocalPosition({0.5f, 0, 0}); }},
        {"child turned", [](Scene& s) { s.child->setLocalRotation({0, 0, 30}); }},
        {"child deactivated", [](Scene& s) { s.child->setActive(false); }},
        {"layer", [](Scene& s) { s.child->setLayer(30); }},
        {"camera zoom", [](Scene& s) { s.camera->orthographicSize = 3; }},
        {"camera moved", [](Scene& s) { s.camera->object().setLocalPosition({1, 0, -10}); }},
    };
    for (const auto& [what, change] : changes) {
        // A fresh scene for each change keeps the differences from adding up, so a change that
        // went unnoticed can't hide behind an earlier one.
        Scene changed;
        change(changed);
        EXPECT_NE(changed.signature(), still) << what;
    }
}

TEST(ScreenSignature, FlyingParticlesLeaveNoSignature) {
    Scene scene;
    auto* burst = scene.game.createObject("spark")->add<ParticleBurst>();
    EXPECT_TRUE(screenSignature(scene.game).has_value()) << "an idle effect draws nothing";
    burst->emit();
    // Without live particles the next check would prove nothing, so the test stops here if the
    // burst emitted none.
    ASSERT_FALSE(burst->particles().empty());
    EXPECT_FALSE(screenSignature(scene.game).has_value());
}

TEST(ScreenSignature, TweensAndAnimatorsMayMoveTheScreenByThemselves) {
    Scene scene;
    EXPECT_FALSE(somethingMayMove(scene.game));
    TweenSystem::of(scene.game).start(*scene.child, TweenKind::Position, TweenValue{{1, 0, 0, 0}}, 0.5f);
    EXPECT_TRUE(somethingMayMove(scene.game)) << "a running tween";

    // A second scene is needed because the tween started above is still running in the first and
    // would answer true by itself.
    Scene animated;
    auto* animator = animated.child->add<Animator>();
    EXPECT_TRUE(somethingMayMove(animated.game)) << "an enabled animator";
    animator->setEnabled(false);
    EXPECT_FALSE(somethingMayMove(animated.game));
    // The animator is switched on again before its object is deactivated, so the last false can
    // only come from the inactive object.
    animator->setEnabled(true);
    animated.child->setActive(false);
    EXPECT_FALSE(somethingMayMove(animated.game)) << "on an inactive object";
}

}  // namespace
}  // namespace kh
