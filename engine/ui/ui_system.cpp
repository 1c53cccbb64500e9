/*
 * Follows each pointer from down to up or cancel in a map keyed by pointer id, and turns that path
 * into widget presses, clicks and scroll drags. Once a frame beginFrame reads the mouse or the
 * fingers and feeds the pointer methods. The widget and the scroll view are chosen when the
 * pointer goes down; later steps work on those two and check each time that they still exist.
 * widgetAt does the hit test at both ends of a click.
 */
#include "engine/ui/ui_system.h"

#include <tuple>

#include "engine/input/input.h"
#include "engine/input/screen_mapping.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace kh {
namespace {

// What decides which of two overlapping widgets is on top; larger is higher.
using Rank = std::tuple<float, int, float, int>;  // camera depth, sorting order, -z, scene order

// Tuples compare from left to right, so a later entry only breaks ties. z is negated to make
// nearer larger: z 1 gives -1 and beats z 2, which gives -2.
Rank rankOf(Game& game, const Widget& w, int sceneOrder) {
    const SceneObject& o = w.object();
    const Camera* cam = Camera::forLayer(game, o.layer());
    const auto* drawable = o.get<Drawable>();
    return {cam ? cam->depth : 0.0f, drawable ? drawable->sortingOrder : 0, -o.position().z, sceneOrder};
}

bool hits(const Rect& r, Vec2 p) { return r.w > 0 && r.h > 0 && r.contains(p); }

}  // namespace

Vec2 UISystem::screenToWorld(Game& game, int layer, Vec2 screen) {
    if (const Camera* cam = Camera::forLayer(game, layer)) return cam->screenToWorld(screen).xy();
    return screenMappingOf(game).screenToWorld(screen).xy();
}

Widget* UISystem::widgetAt(Game& game, Vec2 screen) const {
    Widget* best = nullptr;
    Rank bestRank{};
    int sceneOrder = 0;
    std::map<int, Vec2> pointOnLayer;  // camera look-ups walk the scene: once per layer
    auto worldPoint = [&](int layer) {
        auto it = pointOnLayer.find(layer);
        if (it == pointOnLayer.end()) it = pointOnLayer.emplace(layer, screenToWorld(game, layer, screen)).first;
        return it->second;
    };
    game.forEachObject([&](SceneObject& o) {
        ++sceneOrder;
        if (!o.activeInHierarchy()) return;
        for (Widget* w : o.getAll<Widget>()) {
            if (!w->isActiveAndEnabled()) continue;
            const Vec2 p = worldPoint(o.layer());
            if (!hits(w->hitRect(), p)) continue;
            if (auto clip = ScrollView::clipFor(o); clip && !hits(*clip, p)) continue;
            const Rank r = rankOf(game, *w, sceneOrder);
            // Widgets on the same object have equal ranks; the strict comparison keeps the first
            // of them.
            if (!best || r > bestRank) {
                best = w;
                bestRank = r;
            }
        }
    });
    return best;
}

void UISystem::beginFrame(Game& game) {
    Input* input = game.subsystem<Input>();
    if (!input) return;
    if (input->isDesktopMode())
        readMouse(game);
    else
        readFingers(game);
}

void UISystem::readMouse(Game& game) {
    const Input& in = *game.subsystem<Input>();
    const Vec2 at = in.mousePosition();
    const bool down = in.mouseButtonDown(0), up = in.mouseButtonUp(0), held = in.mouseButton(0);
    const bool wasPressed = presses_.count(kMousePointer) > 0;
    if (down) {
        // Without this the new press would overwrite the old entry, and the old widget would never
        // be told that its press ended.
        if (wasPressed) pointerUp(game, kMousePointer, at);  // the old press ended this frame
        pointerDown(game, kMousePointer, at);
        if (!held) pointerUp(game, kMousePointer, at);      // pressed and released in one frame
    } else if (wasPressed) {
        // The move comes before the release so that a quick flick passes the drag threshold and
        // does not count as a click.
        pointerMove(game, kMousePointer, at);
        if (up || !held) pointerUp(game, kMousePointer, at);
    }
}

void UISystem::readFingers(Game& game) {
    const Input& in = *game.subsystem<Input>();
    for (int i = 0; i < in.touchCount(); ++i) {
        const Touch t = in.touch(i);
        switch (t.phase) {
            case TouchPhase::Began:
                // A press left over under a reused finger id is ended first, without a click.
                pointerCancel(t.fingerId);
                pointerDown(game, t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                pointerMove(game, t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
                pointerMove(game, t.fingerId, t.position);
                pointerUp(game, t.fingerId, t.position);
                break;
            case TouchPhase::Canceled:
                pointerCancel(t.fingerId);
                break;
        }
    }
}

void UISystem::pointerDown(Game& game, int pointer, Vec2 screen) {
    Press p;
    p.start = p.last = screen;
    if (Widget* w = widgetAt(game, screen)) {
        p.widget = CompRef<Widget>(w);
        // A press on a view drags that view itself, even when it lies in the content of another
        // one.
        if (auto* view = dynamic_cast<ScrollView*>(w))
            p.scroll = CompRef<ScrollView>(view);
        else if (ScrollView* view = ScrollView::enclosing(w->object()))
            p.scroll = CompRef<ScrollView>(view);
        if (w->acceptsPress()) w->beginPress();
    }
    presses_[pointer] = p;
}

void UISystem::pointerMove(Game& game, int pointer, Vec2 screen) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    Press& p = it->second;
    ScrollView* view = p.scroll.get();
    if (!view || !view->acceptsPress()) return;
    if (!p.dragging) {
        // Exactly 10 pixels is still a press; only a longer move starts a drag.
        if ((screen - p.start).length() <= kDragThresholdPx) return;
        // The view takes the press over: the widget that went down is released without a click.
        p.dragging = true;
        if (Widget* w = p.widget.get()) w->endPress();
        view->beginDrag();
    }
    const int layer = view->object().layer();
    // Both points go through the same camera state, so a moving camera does not scroll the
    // content. `last` stays at the start until the drag begins: moves from 100 to 106 and then 112
    // make a first step of 12 pixels, and nothing of the threshold is lost.
    view->dragBy(screenToWorld(game, layer, screen) - screenToWorld(game, layer, p.last));
    p.last = screen;
}

void UISystem::pointerUp(Game& game, int pointer, Vec2 screen) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    const Press p = it->second;
    presses_.erase(it);  // before any callback: a click may load a scene or press again
    if (p.dragging) {
        if (ScrollView* view = p.scroll.get()) view->endDrag();
        return;
    }
    Widget* w = p.widget.get();
    if (!w) return;
    // Read before endPress clears it. It is already false when the widget was disabled or made
    // non-interactable during the press, or when another finger on it was released first; then no
    // click follows.
    const bool wasPressed = w->pressed();
    w->endPress();
    // The widget must still be the topmost one under the pointer, so a release over something that
    // now covers it does not click.
    if (wasPressed && w->acceptsPress() && widgetAt(game, screen) == w) w->click();
}

void UISystem::pointerCancel(int pointer) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    const Press p = it->second;
    // Erased before the widget's hooks run, as in pointerUp.
    presses_.erase(it);
    if (ScrollView* view = p.scroll.get(); view && p.dragging) view->endDrag();
    if (Widget* w = p.widget.get()) w->endPress();
}

}  // namespace kh
