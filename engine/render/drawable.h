#pragma once
// The base of everything a camera draws (sprites, labels, lines): a drawing order and a draw
// call in the camera's view. Not registered itself: each drawable class is.
#include "engine/core/core.h"
#include "engine/render/camera_view.h"

namespace kh {

class Canvas;

class Drawable : public Component {
public:
    /// Higher orders are drawn later, over lower ones; within one order larger z is farther.
    int sortingOrder = 0;

    /// Draws this drawable on `canvas` through `view`.
    virtual void draw(Canvas& canvas, const CameraView& view) = 0;
    /// Makes ahead of drawing what drawing through `view` will need (glyphs, emoji, pictures),
    /// so that a scene's first frame does not have to.
    virtual void prepare(Canvas& /*canvas*/, const CameraView& /*view*/) {}
    /// Whether it wants drawing at all (beyond being active and enabled).
    virtual bool wantsDrawing() const { return true; }
    /// False only when nothing it draws can show through `view`: it lies wholly outside it.
    /// Drawing passes it by then, and a new scene's glyphs for it are made after its first frame.
    virtual bool mayShowIn(const CameraView& /*view*/) const { return true; }
    /// Active, enabled and wanting to be drawn.
    bool isDrawn() const { return isActiveAndEnabled() && wantsDrawing(); }
    /// The object's placement in 2D.
    Pose2D pose() const;

    void setSortingOrder(int order) { sortingOrder = order; }

    template <class D>
    static void describeBase(TypeBuilder<D>& t) {
        t.field("sortingOrder", &D::sortingOrder);
        t.method("setSortingOrder", &D::setSortingOrder);
    }
};

}  // namespace kh
