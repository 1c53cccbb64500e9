#include "engine/render/camera.h"

#include <algorithm>
#include <memory>

#include "engine/input/screen_mapping.h"
#include "engine/render/canvas.h"
#include "engine/render/render_system.h"

namespace kh {
namespace {

Vec2 targetSizeOf(const Game& game) {
    if (auto* rs = game.subsystem<RenderSystem>())
        if (Canvas* c = rs->canvas()) return {static_cast<float>(c->width()), static_cast<float>(c->height())};
    return Camera::kReferenceScreen;
}

// Screen pixels count y upwards from the bottom; the canvas counts it downwards from the top.
Vec2 toScreen(const CameraView& v, Vec3 world) {
    const Vec2 px = v.toCanvas(world.xy());
    return {px.x, v.targetSizePx.y - px.y};
}

Vec3 toWorld(const CameraView& v, Vec2 screen) {
    return Vec3(v.fromCanvas({screen.x, v.targetSizePx.y - screen.y}), 0);
}

// The view used when the scene has no main camera: the default camera at the origin.
CameraView defaultView(Game& game) {
    return CameraView::fit({0, 0}, Camera::kDefaultOrthographicSize, Camera::kDefaultAspect, targetSizeOf(game));
}

// The enabled cameras of a game, kept as they are enabled and disabled, so a screen pick or a
// drawing pass never searches every component for them.
struct EnabledCameras {
    std::vector<ComponentHandle> handles;  // in the order they were enabled
};

EnabledCameras& enabledOf(Game& game) {
    if (auto* cameras = game.service<EnabledCameras>()) return *cameras;
    game.provide(std::make_shared<EnabledCameras>());
    return *game.service<EnabledCameras>();
}

// Calls `visit` for the live ones in the order they were enabled, until it returns true; drops
// the handles of destroyed ones on the way. Nothing is allocated: screen picks ask often.
template <class Visit>
void visitEnabledCameras(Game& game, Visit visit) {
    auto& handles = enabledOf(game).handles;
    for (auto it = handles.begin(); it != handles.end();) {
        auto* c = dynamic_cast<Camera*>(game.resolve(*it));
        if (!c || c->destroyed()) {
            it = handles.erase(it);
            continue;
        }
        if (c->isActiveAndEnabled() && visit(c)) return;
        ++it;
    }
}

struct BottomStrip {
    float heightPx = 0;
};

}  // namespace

void setBottomStripPx(Game& game, float heightPx) {
    if (!game.service<BottomStrip>()) {
        if (heightPx <= 0) return;
        game.provide(std::make_shared<BottomStrip>());
    }
    game.service<BottomStrip>()->heightPx = std::max(0.0f, heightPx);
}

float bottomStripPx(const Game& game) {
    const auto* strip = game.service<BottomStrip>();
    // Never more than half the target: the scene keeps the larger part.
    return strip ? std::min(strip->heightPx, targetSizeOf(game).y / 2) : 0.0f;
}

bool inBottomStrip(const Game& game, Vec2 screenPx) { return screenPx.y < bottomStripPx(game); }

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize)
        .field("aspect", &Camera::aspect)
        .field("cullingLayers", &Camera::cullingLayers)
        .field("depth", &Camera::depth)
        .field("background", &Camera::background)
        .field("isMain", &Camera::isMain)
        .field("drawsBottomStrip", &Camera::drawsBottomStrip);
    t.method("setAspect", &Camera::setAspect).method("setOrthographicSize", &Camera::setOrthographicSize);
}

std::vector<Camera*> Camera::byDepth(Game& game) {
    std::vector<Camera*> cameras;
    visitEnabledCameras(game, [&](Camera* c) {
        cameras.push_back(c);
        return false;
    });
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::main(Game& game) {
    Camera* found = nullptr;
    Camera* fallback = nullptr;
    visitEnabledCameras(game, [&](Camera* c) {
        if (c->isMain) found = c;
        if (!fallback && c->cullingLayers.contains(0)) fallback = c;
        return found != nullptr;
    });
    return found ? found : fallback;
}

Camera* Camera::forLayer(Game& game, int layer) {
    Camera* m = main(game);
    if (m && m->cullingLayers.contains(layer)) return m;
    // The first by depth, without sorting them: the lowest depth, the earliest of equal ones.
    Camera* first = nullptr;
    visitEnabledCameras(game, [&](Camera* c) {
        if (c->cullingLayers.contains(layer) && (!first || c->depth < first->depth)) first = c;
        return false;
    });
    return first;
}

CameraView Camera::view(Vec2 targetSizePx) const {
    const Vec2 center = object().position().xy();
    const float strip = bottomStripPx(game());
    if (drawsBottomStrip) {
        // No strip: a sliver just below the target, so nothing of it shows.
        const Rect area = strip >= 1 ? Rect{0, targetSizePx.y - strip, targetSizePx.x, strip}
                                     : Rect{0, targetSizePx.y, targetSizePx.x, 1};
        return CameraView::fitInto(center, orthographicSize, area.w / area.h, targetSizePx, area);
    }
    if (strip <= 0) return CameraView::fit(center, orthographicSize, aspect, targetSizePx);
    return CameraView::fitInto(center, orthographicSize, aspect, targetSizePx,
                               {0, 0, targetSizePx.x, targetSizePx.y - strip});
}

Vec2 Camera::screenSize() const { return targetSizeOf(game()); }

Vec2 Camera::screenSize(const Game& game) { return targetSizeOf(game); }

Vec2 Camera::worldToScreen(Vec3 world) const { return toScreen(view(), world); }

Vec3 Camera::screenToWorld(Vec2 screen) const { return toWorld(view(), screen); }

void Camera::onEnable() {
    auto& handles = enabledOf(game()).handles;
    if (std::find(handles.begin(), handles.end(), handle()) == handles.end()) handles.push_back(handle());
    if (main(game()) != this) return;
    // The mapping looks the main camera up on every call, so it follows camera changes and
    // falls back to the default view when the scene has none.
    Game* g = &game();
    auto mapping = std::make_shared<ScreenMapping>();
    mapping->worldToScreen = [g](Vec3 world) {
        Camera* cam = Camera::main(*g);
        return toScreen(cam ? cam->view() : defaultView(*g), world);
    };
    mapping->screenToWorld = [g](Vec2 screen) {
        Camera* cam = Camera::main(*g);
        return toWorld(cam ? cam->view() : defaultView(*g), screen);
    };
    g->provide<ScreenMapping>(std::move(mapping));
}

void Camera::onDisable() {
    auto& handles = enabledOf(game()).handles;
    handles.erase(std::remove(handles.begin(), handles.end(), handle()), handles.end());
}

KH_COMPONENT(Camera)

}  // namespace kh
