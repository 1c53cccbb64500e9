// The "door scene stress" workload on the game's own engine, the same work as the peer program
// in ../shared/peers/workload-love, frame for frame:
//
//   keyhole_stress [--nodraw]
//
// 500 scene objects with a 0.4 x 0.4 rect sprite each, tinted with its own colour; 300 of them
// always run a 1 s sine ease-in-out position tween to the next of 32 targets drawn at load;
// 100 of those carry a 0.4 x 0.4 trigger collider and count each begin-overlap once; every
// frame 10 screen picks at pseudo-random points find the topmost of them. Fixed 1/60 s frames
// with one physics step each, 1200 frames. The game is wired as the program wires it
// (EngineSetup); --nodraw runs it headless, otherwise every frame is drawn in a 720 x 1200
// window (vsync off) and presented, as a scripted window run does.
//
// stdout: frames=1200 wall_ms=... ms_per_frame=... overlaps=...  (frame 1 to frame 1200)
// stderr: check: ... tweens_started, query_hits, top_sum and pos_sum, the same numbers as the
//         peer's when both do the same work.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/engine_setup.h"
#include "app/options.h"
#include "engine/backend/sdl/window_runner.h"
#include "engine/core/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"

namespace kh {
namespace {

constexpr int kObjects = 500, kFrames = 1200, kQueries = 10, kTargets = 32;
constexpr float kFrameTime = 1.0f / 60, kTweenTime = 1.0f, kSize = 0.4f;
constexpr int kScreenW = 720, kScreenH = 1200;
constexpr float kPixelsPerUnit = 100;
// Depth per index: a higher index is nearer the camera, so it is drawn on top and picked first.
constexpr float kDepthStep = 0.001f;

// The workload's 32-bit LCG, one state per stream, values in [0, 1).
struct Lcg {
    uint32_t s;
    double next() {
        s = s * 1664525u + 1013904223u;
        return double(s) / 4294967296.0;
    }
};

struct Stress {
    Lcg setup{12345}, queries{777}, targets{4242};
    std::vector<SceneObject*> objects;
    std::unordered_map<const SceneObject*, int> indexOf;
    struct Mover {
        SceneObject* object = nullptr;
        Vec3 targets[kTargets];
        int next = 0;
    };
    std::vector<Mover> movers;
    PhysicsSystem* physics = nullptr;
    long overlaps = 0, tweensStarted = 0, queryHits = 0, topSum = 0;

    void startTween(Mover& m) {
        const Vec3 target = m.targets[m.next];
        m.next = (m.next + 1) % kTargets;
        ++tweensStarted;
        tweenPosition(*m.object, target, kTweenTime).setEasing(Easing::SineInOut).onFinished([this, &m] {
            startTween(m);
        });
    }
};

Stress* gStress = nullptr;

// A trigger of the scene: counts each begin-overlap once, on the side with the lower index.
class StressSensor : public Component {
public:
    void OnTriggerEnter(SceneObject* other) {
        auto it = gStress->indexOf.find(other);
        if (it != gStress->indexOf.end() && gStress->indexOf.at(&object()) < it->second) ++gStress->overlaps;
    }
    static void describe(TypeBuilder<StressSensor>& t) { t.message("OnTriggerEnter", &StressSensor::OnTriggerEnter); }
};
KH_COMPONENT(StressSensor)

// The frame's screen picks, in the update pass (before the physics step and the tweens).
class StressProbe : public Component {
protected:
    void onUpdate() override {
        Stress& s = *gStress;
        for (int q = 0; q < kQueries; ++q) {
            const double sx = kScreenW * s.queries.next();
            const double sy = kScreenH * s.queries.next();   // from the top, y down
            // Screen points of the engine have their origin at the bottom-left, y up.
            SceneObject* hit = s.physics->hitScreen({float(sx), float(kScreenH - sy)});
            if (!hit) continue;
            ++s.queryHits;
            s.topSum += s.indexOf.at(hit) + 1;
        }
    }

public:
    static void describe(TypeBuilder<StressProbe>&) {}
};
KH_COMPONENT(StressProbe)

void buildScene(Game& game, Stress& s) {
    game.setActiveSceneName("DoorSceneStress");
    SceneObject* cameraObject = game.createObject("Main Camera");
    cameraObject->setPosition({0, 0, -10});
    auto* camera = cameraObject->add<Camera>();
    camera->isMain = true;
    camera->orthographicSize = kScreenH / 2 / kPixelsPerUnit;
    camera->aspect = float(kScreenW) / kScreenH;
    camera->background = Color(0, 0, 0, 1);

    for (int i = 0; i < kObjects; ++i) {
        SceneObject* o = game.createObject("item" + std::to_string(i));
        const float x = float(-3 + 6 * s.setup.next());
        const float y = float(-5 + 10 * s.setup.next());
        Color tint;
        tint.r = float(0.3 + 0.7 * s.setup.next());
        tint.g = float(0.3 + 0.7 * s.setup.next());
        tint.b = float(0.3 + 0.7 * s.setup.next());
        tint.a = 1;
        o->setPosition({x, y, -kDepthStep * float(i)});
        auto* sprite = o->add<Sprite>();
        sprite->setPicture("rect");
        sprite->size = {kSize, kSize};
        sprite->color = tint;
        s.objects.push_back(o);
        s.indexOf[o] = i;
    }
    s.movers.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        SceneObject* o = s.objects[size_t(i)];
        if (i % 5 < 3) {
            Stress::Mover& m = s.movers.emplace_back();
            m.object = o;
            for (Vec3& t : m.targets) {
                t.x = float(-3 + 6 * s.targets.next());
                t.y = float(-5 + 10 * s.targets.next());
                t.z = o->localPosition().z;
            }
        }
        if (i % 5 == 0) {
            auto* box = o->add<BoxCollider>();
            box->setSize({kSize, kSize});
            box->setTrigger(true);
            o->add<StressSensor>();
        }
    }
    for (Stress::Mover& m : s.movers) s.startTween(m);
    game.createObject("Probe")->add<StressProbe>();
}

int run(bool draw) {
    // The game finds its data folder beside the program; the benchmark lives elsewhere.
    if (!std::getenv("KH_DATA_DIR")) setenv("KH_DATA_DIR", KH_SOURCE_DIR "/data", 1);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");

    Options options;
    options.headless = !draw;
    // A scripted run: the window does not make the menu tune in the background meanwhile.
    options.playFile = "keyhole_stress";
    EngineSetup setup(options, !draw);
    Game& game = setup.game();
    game.clock().setPhysicsStep(kFrameTime);   // one physics step a frame, as in the peer

    Stress stress;
    gStress = &stress;
    stress.physics = game.subsystem<PhysicsSystem>();
    buildScene(game, stress);

    std::function<void(Game&)> show;
    if (draw) {
        WindowOptions window;
        window.width = kScreenW;
        window.height = kScreenH;
        show = openWindowForPlayback(game, window);
        if (!show) {
            std::fprintf(stderr, "keyhole_stress: no window\n");
            return 2;
        }
    }

    using SteadyClock = std::chrono::steady_clock;
    const SteadyClock::time_point start = SteadyClock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        game.frame(kFrameTime);
        if (show) show(game);
    }
    const double wallMs = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();

    std::printf("frames=%d wall_ms=%.1f ms_per_frame=%.3f overlaps=%ld\n", kFrames, wallMs, wallMs / kFrames,
                stress.overlaps);
    std::fflush(stdout);
    double positionSum = 0;
    for (const SceneObject* o : stress.objects) positionSum += double(o->position().x) + double(o->position().y);
    const RenderSystem* render = game.subsystem<RenderSystem>();
    std::fprintf(stderr,
                 "check: engine=keyhole draw=%s tweens_started=%ld query_hits=%ld top_sum=%ld pos_sum=%.4f "
                 "window=%dx%d drawn_last_frame=%zu\n",
                 draw ? "true" : "false", stress.tweensStarted, stress.queryHits, stress.topSum, positionSum,
                 draw ? kScreenW : 0, draw ? kScreenH : 0, draw && render ? render->drawnCount() : size_t(0));
    gStress = nullptr;
    return 0;
}

}  // namespace
}  // namespace kh

int main(int argc, char** argv) {
    bool draw = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--nodraw") {
            draw = false;
        } else {
            std::fprintf(stderr, "usage: keyhole_stress [--nodraw]\n");
            return 2;
        }
    }
    return kh::run(draw);
}
