#pragma once
// One camera's view of the world placed on a drawing target: where a world point lands in
// canvas pixels (origin top-left, y down) and back. The view keeps the camera's aspect and is
// letterboxed into the target, centred.
#include "engine/core/math.h"

namespace kh {

struct CameraView {
    Vec2 center;             // world point at the middle of the view
    float halfHeight = 5.5f; // world units
    float halfWidth = 3.3f;
    Rect viewportPx;         // canvas pixels covered by the view; x, y: its top-left corner
    Vec2 targetSizePx{720, 1200};

    /// The view of an orthographic camera with `halfHeight` and `aspect` (width / height)
    /// centred on `center`, fitted into a target of `targetSizePx`.
    static CameraView fit(Vec2 center, float halfHeight, float aspect, Vec2 targetSizePx);
    /// The same view letterboxed into `areaPx`, a part of the target (canvas pixels, top-left).
    static CameraView fitInto(Vec2 center, float halfHeight, float aspect, Vec2 targetSizePx, Rect areaPx);

    /// Canvas pixels per world unit.
    float pixelsPerUnit() const { return viewportPx.h / (2 * halfHeight); }
    /// World point to canvas pixels (top-left origin, y down).
    Vec2 toCanvas(Vec2 world) const;
    /// Canvas pixels to the world point under them.
    Vec2 fromCanvas(Vec2 px) const;
    /// Whether a circle of the world (centre, radius) reaches into the view; drawing is clipped
    /// to the view, so nothing wholly outside it shows.
    bool reaches(Vec2 world, float radius) const;
    /// The same for a box of the world (x, y: its lower-left corner).
    bool reaches(const Rect& world) const;
};

/// Where and how an object's picture sits in 2D: its world centre and depth, its turn about z
/// (degrees, counter-clockwise) and its signed scale along its own axes (a mirrored object has
/// a negative x scale).
struct Pose2D {
    Vec2 center;
    float z = 0;
    float angleDeg = 0;
    Vec2 scale{1, 1};

    /// The pose of a world matrix given as its x and y axis images and its translation.
    static Pose2D fromAxes(Vec2 xAxis, Vec2 yAxis, Vec3 translation);
};

}  // namespace kh
