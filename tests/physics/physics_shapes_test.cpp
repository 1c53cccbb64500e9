#include "engine/physics/physics_shapes.h"

#include <gtest/gtest.h>

#include <box2d/b2_distance.h>

#include <random>

namespace kh {
namespace {

// What the overlap test said before upright boxes had their own arithmetic: the distance routine.
bool distanceRoutineSaysOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB) {
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 10.0f * b2_epsilon;
}

// Upright boxes side by side, a hair apart or into each other, near the origin and far from it
// (where the distance routine can miss an overlap and keeps the last word): the answer is the
// distance routine's in every case.
TEST(PhysicsShapes, UprightBoxesOverlapExactlyAsTheDistanceRoutineSays) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0, 1);
    const float gaps[] = {0, 1e-7f, -1e-7f, 1e-6f, -1e-6f, 2e-6f, -2e-6f, 1e-4f, -1e-4f, 2e-3f, -2e-3f, 0.05f, -0.3f};
    const float reaches[] = {1, 5, 8, 9, 300};
    int overlaps = 0, cases = 0;
    for (int i = 0; i < 60000; ++i) {
        const PhysicsShapeSet a = physicsBoxShape({0.05f + unit(rng), 0.05f + unit(rng)}, {unit(rng) - 0.5f, 0}, {1, 1});
        const PhysicsShapeSet b = physicsBoxShape({0.05f + unit(rng), 0.05f + unit(rng)}, {0, unit(rng) - 0.5f}, {-1, 1});
        ASSERT_EQ(a.polygons.size(), 1u);
        ASSERT_EQ(b.polygons.size(), 1u);
        const float reach = reaches[i % 5];
        b2Transform xfA, xfB;
        xfA.Set({(unit(rng) - 0.5f) * reach, (unit(rng) - 0.5f) * reach}, 0);
        b2AABB boxA, boxB;
        a.polygons[0].ComputeAABB(&boxA, xfA, 0);
        b.polygons[0].ComputeAABB(&boxB, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
        const float skin = b2_polygonRadius;
        // B's left side at A's right side plus the gap, its height somewhere across A's.
        const float x = boxA.upperBound.x - skin + gaps[i % 13] - (boxB.lowerBound.x + skin);
        const float y = boxA.lowerBound.y + (boxA.upperBound.y - boxA.lowerBound.y) * unit(rng) - boxB.upperBound.y * unit(rng);
        xfB.Set(i % 7 == 0 ? b2Vec2(xfA.p.x, xfA.p.y) : b2Vec2(x, y), 0);
        const bool want = distanceRoutineSaysOverlap(a.polygons[0], xfA, b.polygons[0], xfB);
        ASSERT_EQ(physicsShapesOverlap(a.polygons[0], xfA, b.polygons[0], xfB), want) << "case " << i;
        overlaps += want;
        ++cases;
    }
    EXPECT_GT(overlaps, cases / 4);   // both answers are well represented
    EXPECT_LT(overlaps, cases * 3 / 4);
}

}  // namespace
}  // namespace kh
