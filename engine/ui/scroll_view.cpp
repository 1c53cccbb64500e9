/*
 * Moves a content object by setting its local position to a remembered start plus a world offset.
 * Drags set that offset from pointer movement, with resistance past the ends; between drags
 * onUpdate brings an offset that lies outside its range back in. The start of the current content
 * must be captured before an offset is read or set. The two static functions walk up the scene
 * tree to find the views that hold an object.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace kh {
namespace {

// Past an end the content moves less and less the further it is pulled (never past one
// viewport length).
float rubberBand(float over, float viewLength) {
    if (viewLength <= 0) return 0;
    // Keeps the sign of `over`. Pulled 10 past the end of a viewport 10 long, the content moves (1
    // - 1 / 1.55) * 10, about 3.55.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewLength + 1)) * viewLength * (over < 0 ? -1.0f : 1.0f);
}

float clampTo(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

void ScrollView::describe(TypeBuilder<ScrollView>& t) {
    describeBase(t);
    t.field("content", &ScrollView::content)
        .field("contentHeight", &ScrollView::contentHeight)
        .field("contentWidth", &ScrollView::contentWidth)
        .field("vertical", &ScrollView::vertical)
        .field("horizontal", &ScrollView::horizontal)
        .field("elasticity", &ScrollView::elasticity);
    t.method("resetToTop", &ScrollView::resetToTop)
        .method("setContentHeight", &ScrollView::setContentHeight)
        .method("setContentWidth", &ScrollView::setContentWidth);
}

void ScrollView::onCreate() {
    captureStart();
    if (SceneObject* c = content.get(); c && !c->isDescendantOf(&object()))
        logLine("ScrollView: the content of " + object().path() + " is not below it and is not clipped");
}

void ScrollView::captureStart() {
    SceneObject* c = content.get();
    // The start is taken once per content: capturing again after a scroll would make the scrolled
    // place the new start.
    if (!c || c->id() == startOf_) return;
    startOf_ = c->id();
    start_ = c->localPosition();
}

Vec2 ScrollView::parentScale() const {
    Vec2 s{1, 1};
    if (SceneObject* c = content.get(); c && c->parent()) {
        const Vec3 ps = c->parent()->lossyScale();
        // An axis scaled to almost zero keeps 1, because setOffset divides by this value.
        if (std::fabs(ps.x) > 1e-6f) s.x = std::fabs(ps.x);
        if (std::fabs(ps.y) > 1e-6f) s.y = std::fabs(ps.y);
    }
    return s;
}

ScrollView::Range ScrollView::rangeX() const {
    if (!horizontal) return {};
    // Content 30 wide in a viewport 10 wide may move from -20 to 0; content that fits gets 0 to 0
    // and stays put.
    return {-std::max(0.0f, contentWidth - viewportRect().w), 0};
}

ScrollView::Range ScrollView::rangeY() const {
    if (!vertical) return {};
    return {0, std::max(0.0f, contentHeight - viewportRect().h)};
}

Vec2 ScrollView::scrollPosition() const {
    SceneObject* c = content.get();
    // The kept start belongs to another content until captureStart runs, so no distance can be
    // measured from it yet.
    if (!c || c->id() != startOf_) return {};
    const Vec3 d = c->localPosition() - start_;
    const Vec2 s = parentScale();
    return {d.x * s.x, d.y * s.y};
}

void ScrollView::setOffset(Vec2 worldOffset) {
    SceneObject* c = content.get();
    if (!c) return;
    const Vec2 s = parentScale();
    c->setLocalPosition(start_ + Vec3(worldOffset.x / s.x, worldOffset.y / s.y, 0));
}

void ScrollView::resetToTop() {
    captureStart();
    // Later dragBy calls of the same press are ignored, so the content stays at its start until a
    // new drag begins.
    dragging_ = false;
    setOffset({0, 0});
}

void ScrollView::beginDrag() {
    captureStart();
    dragging_ = true;
    dragRaw_ = scrollPosition();
}

void ScrollView::dragBy(Vec2 worldDelta) {
    if (!dragging_ || !content) return;
    // The raw position is kept without limits: after pulling 5 past a hard end, the pointer must
    // come back 5 before the content moves again.
    if (horizontal) dragRaw_.x += worldDelta.x;
    if (vertical) dragRaw_.y += worldDelta.y;
    const Rect view = viewportRect();
    auto place = [&](float raw, Range r, float viewLength) {
        if (elasticity <= 0) return clampTo(raw, r.min, r.max);
        if (raw < r.min) return r.min + rubberBand(raw - r.min, viewLength);
        if (raw > r.max) return r.max + rubberBand(raw - r.max, viewLength);
        return raw;
    };
    setOffset({place(dragRaw_.x, rangeX(), view.w), place(dragRaw_.y, rangeY(), view.h)});
}

void ScrollView::endDrag() { dragging_ = false; }

void ScrollView::onUpdate() {
    if (dragging_ || !content) return;
    // The content may have been swapped since the last frame; without this the new one would be
    // placed relative to the old start.
    captureStart();
    const Vec2 now = scrollPosition();
    const Range rx = rangeX(), ry = rangeY();
    const Vec2 inside{clampTo(now.x, rx.min, rx.max), clampTo(now.y, ry.min, ry.max)};
    if (now == inside) return;
    // Interface motion follows real time: menus still scroll while the game is paused.
    const float dt = game().clock().unscaledDeltaTime();
    Vec2 next = inside;
    if (elasticity > 0) {
        // Decay by elapsed time gives the same motion at any frame rate. With elasticity 0.1 and a
        // frame of 0.02 s it keeps exp(-0.6), about 55% of the overshoot.
        const float keep = std::exp(-3 * dt / elasticity);  // about 95% of the way in `elasticity` s
        next = inside + (now - inside) * keep;
        // The decay alone would only creep towards the end, so the last thousandth of a unit is
        // skipped.
        if ((next - inside).length() < 1e-3f) next = inside;
    }
    setOffset(next);
}

ScrollView* ScrollView::enclosing(const SceneObject& object) {
    // Starts with the object itself, so the content counts as held by its view. Views are looked
    // for only above `inner`, so a view's own object is not held by that view, though an outer
    // view may hold it.
    for (const SceneObject* inner = &object; inner; inner = inner->parent())
        for (const SceneObject* v = inner->parent(); v; v = v->parent())
            for (ScrollView* view : v->getAll<ScrollView>())
                if (view->isActiveAndEnabled() && view->content.get() == inner) return view;
    return nullptr;
}

std::optional<Rect> ScrollView::clipFor(const SceneObject& object) {
    std::optional<Rect> clip;
    for (const SceneObject* inner = &object; inner; inner = inner->parent())
        for (const SceneObject* v = inner->parent(); v; v = v->parent())
            for (ScrollView* view : v->getAll<ScrollView>()) {
                if (!view->isActiveAndEnabled() || view->content.get() != inner) continue;
                const Rect r = view->viewportRect();
                if (!clip) {
                    clip = r;
                    continue;
                }
                const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
                const float x1 = std::min(clip->x + clip->w, r.x + r.w), y1 = std::min(clip->y + clip->h, r.y + r.h);
                // Viewports spanning x 0 to 10 and 6 to 14 leave 6 to 10, a width of 4. Viewports
                // that do not meet give a size of 0, not a negative one, and the clip stays set,
                // so everything is cut away.
                clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
    return clip;
}

KH_COMPONENT(ScrollView)

}  // namespace kh
