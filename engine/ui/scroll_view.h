#pragma once
// A viewport (`size`, centred on the object) through which `content` is seen; dragging inside
// the viewport moves the content. Vertical scrolling moves the content up to reveal what lies
// below, at most `contentHeight` minus the viewport's height; horizontal scrolling moves it left
// by at most `contentWidth` minus the viewport's width. The content's place when the view is
// created is its start (the top): place it in the scene so that its top shows.
//
// Past an end a drag meets growing resistance and the content springs back once released, in
// about `elasticity` seconds of real time (0: it stops hard at the ends).
//
// Clipping: what lies below `content` is clipped to the viewport when drawn. Drawing code asks
// `ScrollView::clipFor(object)` for the world rectangle an object must be clipped to.
#include <optional>

#include "engine/ui/widget.h"

namespace kh {

class ScrollView : public Widget {
public:
    ObjectRef content;           // moved by drags; must lie below the view's object
    float contentHeight = 0;     // world units
    float contentWidth = 0;      // world units (horizontal scrolling)
    bool vertical = true;
    bool horizontal = false;
    float elasticity = 0.1f;     // seconds to spring back inside the ends; 0: hard stop

    /// Puts the content back at its start (the top) and stops any spring motion.
    void resetToTop();
    /// How far the content is moved from its start, world units: y > 0 shows text further
    /// down, x < 0 shows what lies further right.
    Vec2 scrollPosition() const;
    void setContentHeight(float h) { contentHeight = h; }
    void setContentWidth(float w) { contentWidth = w; }
    /// The viewport in world units (lower-left corner and size).
    Rect viewportRect() const { return hitRect(); }
    bool dragging() const { return dragging_; }

    /// The world rectangle `object` is clipped to: the intersection of the viewports of every
    /// active scroll view whose content holds it; nothing when none does.
    static std::optional<Rect> clipFor(const SceneObject& object);
    /// The innermost active scroll view whose content holds `object` (its content or below).
    static ScrollView* enclosing(const SceneObject& object);

    // ---- what the UISystem tells the view ----
    void beginDrag();
    /// Moves the content by a pointer movement of `worldDelta`.
    void dragBy(Vec2 worldDelta);
    void endDrag();

    static void describe(TypeBuilder<ScrollView>& t);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    struct Range {
        float min = 0, max = 0;
    };
    /// Remembers the content's start place (again when another content was set).
    void captureStart();
    /// The allowed world offsets on each axis.
    Range rangeX() const;
    Range rangeY() const;
    /// World units per local unit of the content's parent.
    Vec2 parentScale() const;
    void setOffset(Vec2 worldOffset);

    ObjectId startOf_;   // the content whose start is kept
    Vec3 start_;
    bool dragging_ = false;
    Vec2 dragRaw_;       // where the finger would have put the content without the ends
};

}  // namespace kh
