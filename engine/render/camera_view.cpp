/*
 * Fits a camera's world rectangle into a pixel area and maps points between the two. fitInto sets
 * the half extents and the viewport together, and both mappings divide by them, so they must stay
 * non-zero. A separate part splits a matrix's axes into a turn and a signed scale.
 */
#include "engine/render/camera_view.h"

#include <algorithm>
#include <cmath>

namespace kh {

CameraView CameraView::fit(Vec2 center, float halfHeight, float aspect, Vec2 targetSizePx) {
    return fitInto(center, halfHeight, aspect, targetSizePx, {0, 0, targetSizePx.x, targetSizePx.y});
}

CameraView CameraView::fitInto(Vec2 center, float halfHeight, float aspect, Vec2 targetSizePx, Rect areaPx) {
    CameraView v;
    v.center = center;
    // Zero, negative and NaN sizes all fail the comparison and take the default.
    v.halfHeight = halfHeight > 0 ? halfHeight : 5.5f;
    const float a = aspect > 0 ? aspect : 0.6f;
    v.halfWidth = v.halfHeight * a;
    v.targetSizePx = targetSizePx;
    const float areaAspect = areaPx.w / std::max(areaPx.h, 1.0f);
    float w = areaPx.w, h = areaPx.h;
    // Aspect 0.6 in a 1000 x 1000 area gives w = 600, placed at x = 200.
    if (areaAspect > a)
        w = h * a;   // area wider than the view: bars left and right
    else
        h = w / a;   // taller: bars top and bottom
    v.viewportPx = {areaPx.x + (areaPx.w - w) / 2, areaPx.y + (areaPx.h - h) / 2, w, h};
    return v;
}

Vec2 CameraView::toCanvas(Vec2 world) const {
    const float u = (world.x - center.x + halfWidth) / (2 * halfWidth);
    const float t = (center.y + halfHeight - world.y) / (2 * halfHeight);
    return {viewportPx.x + u * viewportPx.w, viewportPx.y + t * viewportPx.h};
}

Vec2 CameraView::fromCanvas(Vec2 px) const {
    const float u = (px.x - viewportPx.x) / viewportPx.w;
    const float t = (px.y - viewportPx.y) / viewportPx.h;
    return {center.x - halfWidth + u * 2 * halfWidth, center.y + halfHeight - t * 2 * halfHeight};
}

bool CameraView::reaches(Vec2 world, float radius) const {
    // Tests the circle's bounding square, so one just off a corner may pass though it misses the
    // view.
    return std::fabs(world.x - center.x) <= halfWidth + radius && std::fabs(world.y - center.y) <= halfHeight + radius;
}

bool CameraView::reaches(const Rect& world) const {
    return world.x <= center.x + halfWidth && world.x + world.w >= center.x - halfWidth &&
           world.y <= center.y + halfHeight && world.y + world.h >= center.y - halfHeight;
}

Pose2D Pose2D::fromAxes(Vec2 xAxis, Vec2 yAxis, Vec3 translation) {
    Pose2D p;
    p.center = translation.xy();
    p.z = translation.z;
    const float det = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    float sx = xAxis.length();
    Vec2 dir = xAxis;
    // With axes (-2, 0) and (0, 3), det is -6: sx becomes -2, the angle 0 and the scale (-2, 3).
    if (det < 0) {  // mirrored: keep the turn of the unmirrored picture and flip it in x
        sx = -sx;
        dir = -xAxis;
    }
    p.angleDeg = sx != 0 ? radToDeg(std::atan2(dir.y, dir.x)) : 0;
    p.scale = {sx, sx != 0 ? det / sx : yAxis.length()};
    return p;
}

}  // namespace kh
