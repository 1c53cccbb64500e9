#pragma once
// A polyline through points, in world space or in the object's own space, drawn with round
// joints and ends.
#include <vector>

#include "engine/render/drawable.h"
#include "engine/tween/tween_targets.h"

namespace kh {

class Line : public Drawable, public Tintable {
public:
    std::vector<Vec3> points;         // scene files may give two numbers (x y) or three
    bool useWorldSpace = true;        // false: points are in the object's space and move with it
    float width = 0.05f;              // world units
    Color color = Color::black();

    /// Replaces every point.
    void setPositions(std::vector<Vec3> positions) { points = std::move(positions); }
    /// Sets point `index`, growing the line when the index is past its end; a negative index
    /// is ignored.
    void setPoint(int index, Vec3 position);
    void setPointCount(int count);
    int pointCount() const { return static_cast<int>(points.size()); }
    /// Point `index` as stored, or (0, 0, 0) outside the line.
    Vec3 point(int index) const;
    void setWidth(float w) { width = w; }

    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    void draw(Canvas& canvas, const CameraView& view) override;
    bool wantsDrawing() const override { return points.size() >= 2 && width > 0; }

    static void describe(TypeBuilder<Line>& t);
};

}  // namespace kh
