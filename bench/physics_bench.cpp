// Physics world cost for a busy scene: 200 colliders, 50 of them on dynamic bodies, 100 static
// (a quarter of them triggers) and 50 body-less ones that the game moves every step (half triggers).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using kh::ColliderDef;
using kh::ColliderShape;
using kh::PhysicsWorld;
using kh::Vec2;

// The floor is one of the hundred static colliders, so the peg loops start at 1 and make 99 pegs.
constexpr int kStaticCount = 100, kDynamicCount = 50, kMovedCount = 50;
// Floor, pegs and boxes take keys 1 to 150 in order, and the moved colliders take 1000 to 1049.
// The fixed start lets moveItems work out a key from the item's index alone; it has to stay above
// the last counted key if the counts grow.
constexpr uint64_t kMovedFirst = 1000;

ColliderDef box(Vec2 size, bool trigger) {
    ColliderDef def;
    def.size = size;
    def.isTrigger = trigger;
    return def;
}

std::unique_ptr<PhysicsWorld> busyScene() {
    auto world = std::make_unique<PhysicsWorld>();
    uint64_t key = 1;
    world->addCollider(key, box({40, 1}, false));  // the floor
    // Collider, transform and body of one thing are tied together by the same key, so it advances
    // only at its last use.
    world->setOwnerTransform(key++, {0, 0}, 0, {1, 1}, 0);
    for (int i = 1; i < kStaticCount; ++i) {  // pegs on a grid
        ColliderDef peg;
        peg.shape = ColliderShape::Circle;
        peg.radius = 0.3f;
        peg.isTrigger = i % 4 == 0;
        world->addCollider(key, peg);
        // Eleven columns 3 apart and rows 1.2 apart: peg 13 is in column 2, row 1, at (-9, 3.2).
        // The top row is at 11.6.
        world->setOwnerTransform(key++, {-15.0f + float(i % 11) * 3.0f, 2.0f + float(i / 11) * 1.2f}, 0, {1, 1}, 0);
    }
    for (int i = 0; i < kDynamicCount; ++i) {
        world->addCollider(key, box({0.5f, 0.5f}, false));
        // Five rows of ten at heights 14 to 18, so every box starts above the pegs.
        world->setOwnerTransform(key, {-12.0f + float(i % 10) * 2.6f, 14.0f + float(i / 10)}, 0, {1, 1}, 0);
        world->setBody(key++, kh::BodyDef{});
    }
    for (int i = 0; i < kMovedCount; ++i) {
        world->addCollider(kMovedFirst + i, box({1, 1}, i % 2 == 0));
        // Five items share each of the ten spots at x = 0 until moveItems spreads them out.
        world->setOwnerTransform(kMovedFirst + i, {0, 2.0f + float(i % 10)}, 0, {1, 1}, 0);
    }
    return world;
}

void moveItems(PhysicsWorld& world, int stepIndex) {
    for (int i = 0; i < kMovedCount; ++i) {
        // Items are one radian apart and advance 0.02 a step, so a full sweep takes about 314
        // steps and no item moves more than 0.28 in one step.
        const float phase = float(stepIndex) * 0.02f + float(i);
        world.setOwnerTransform(kMovedFirst + i, {14.0f * std::sin(phase), 2.0f + float(i % 10)}, 0, {1, 1}, 0);
    }
}

void BM_PhysicsStep200(benchmark::State& state) {
    auto world = busyScene();
    int stepIndex = 0;
    size_t events = 0;
    for (auto _ : state) {
        // The moves are timed along with the step and the taking of its events. One world carries
        // on through all iterations, so later steps see the boxes where earlier ones left them.
        moveItems(*world, stepIndex++);
        world->step(0.02f);
        events += world->takeEvents().size();
    }
    state.counters["events/step"] = benchmark::Counter(double(events) / double(stepIndex));
    state.counters["colliders"] = double(world->colliderCount());
}
BENCHMARK(BM_PhysicsStep200)->Unit(benchmark::kMicrosecond);

void BM_PhysicsPick200(benchmark::State& state) {
    auto world = busyScene();
    // Two simulated seconds, untimed, let the boxes drop before picking starts. The moved items
    // stay stacked at x = 0 here, as moveItems is not called.
    for (int i = 0; i < 100; ++i) world->step(0.02f);
    int n = 0;
    size_t hits = 0;
    for (auto _ : state) {
        // 31 and 13 share no factor, so the points cover all 403 places of the grid before one
        // repeats.
        const Vec2 point{-15.0f + float(n % 31), 1.0f + float(n % 13)};
        hits += world->pick(point).size();
        ++n;
    }
    state.counters["hits/pick"] = benchmark::Counter(double(hits) / double(n));
}
BENCHMARK(BM_PhysicsPick200)->Unit(benchmark::kNanosecond);

// The same busy scene as scene objects with components, run through whole game frames of one
// physics step each: pose pushes, the step, write-back of the falling boxes, contact messages.
void BM_PhysicsSystemFrame200(benchmark::State& state) {
    // This repeats the layout of busyScene by hand; a change to one has to be made in the other
    // for their times to stay comparable.
    kh::Game game;
    auto* physics = game.addSubsystem(std::make_unique<kh::PhysicsSystem>());
    auto place = [&](const char* name, Vec2 at) {
        kh::SceneObject* o = game.createObject(name);
        o->setPosition({at.x, at.y, 0});
        return o;
    };
    place("floor", {0, 0})->add<kh::BoxCollider>()->setSize({40, 1});
    for (int i = 1; i < kStaticCount; ++i) {
        auto* peg = place("peg", {-15.0f + float(i % 11) * 3.0f, 2.0f + float(i / 11) * 1.2f})->add<kh::CircleCollider>();
        peg->setRadius(0.3f);
        peg->setTrigger(i % 4 == 0);
    }
    for (int i = 0; i < kDynamicCount; ++i) {
        kh::SceneObject* crate = place("crate", {-12.0f + float(i % 10) * 2.6f, 14.0f + float(i / 10)});
        crate->add<kh::BoxCollider>()->setSize({0.5f, 0.5f});
        crate->add<kh::Rigidbody>();
    }
    std::vector<kh::SceneObject*> moved;
    for (int i = 0; i < kMovedCount; ++i) {
        kh::SceneObject* item = place("item", {0, 2.0f + float(i % 10)});
        // No Rigidbody is added, so these stay body-less and move only by setPosition in the timed
        // loop.
        item->add<kh::BoxCollider>()->setTrigger(i % 2 == 0);
        moved.push_back(item);
    }
    int frameIndex = 0;
    for (auto _ : state) {
        for (int i = 0; i < kMovedCount; ++i) {
            const float phase = float(frameIndex) * 0.02f + float(i);
            moved[size_t(i)]->setPosition({14.0f * std::sin(phase), 2.0f + float(i % 10), 0});
        }
        game.frame(0.02f);
        ++frameIndex;
    }
    state.counters["colliders"] = double(physics->world().colliderCount());
}
BENCHMARK(BM_PhysicsSystemFrame200)->Unit(benchmark::kMicrosecond);

}  // namespace
