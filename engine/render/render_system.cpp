#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/game.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"

namespace kh {

RenderSystem::RenderSystem(std::unique_ptr<Canvas> canvas) : canvas_(std::move(canvas)) {}
RenderSystem::~RenderSystem() = default;

std::unique_ptr<RenderSystem> RenderSystem::createOffscreen(int width, int height) {
    return std::make_unique<RenderSystem>(Canvas::createOffscreen(width, height));
}

Canvas* RenderSystem::measuringCanvas(Game& game) {
    if (auto* rs = game.subsystem<RenderSystem>())
        if (rs->canvas()) return rs->canvas();
    static std::unique_ptr<Canvas> shared = Canvas::createOffscreen(8, 8);
    return shared.get();
}

void RenderSystem::draw(Game& game) {
    if (drawEveryFrame_) {
        renderNow(game);
        if (canvas_) canvas_->present();
    }
}

// Every drawable of the active objects, in scene order (depth first, as the tree is listed).
void RenderSystem::collect(Game& game) {
    entries_.clear();
    for (SceneObject* root : game.roots()) collectFrom(*root);
}

void RenderSystem::collectFrom(SceneObject& o) {
    if (!o.activeSelf() || o.destroyed()) return;
    for (const auto& c : o.components()) {
        auto* d = dynamic_cast<Drawable*>(c.get());
        if (d && !d->destroyed() && d->enabled() && d->wantsDrawing())
            entries_.push_back({d, o.layer(), d->sortingOrder, o.position().z, entries_.size()});
    }
    for (SceneObject* child : o.children()) collectFrom(*child);
}

void RenderSystem::drawCamera(Game& game, const CameraView& view, LayerMask layers) {
    sorted_.clear();
    for (const Entry& e : entries_)
        if (layers.contains(e.layer) && e.drawable->mayShowIn(view)) sorted_.push_back(e);
    std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.z != b.z) return a.z > b.z;   // farther first
        return a.sceneIndex < b.sceneIndex;
    });
    canvas_->setClip(view.viewportPx);
    for (const Entry& e : sorted_) e.drawable->draw(*canvas_, view);
    for (const OverlayPass& pass : overlays_) pass(game, *canvas_, view, layers);
    canvas_->setClip(std::nullopt);
    drawnCount_ += sorted_.size();
}

void RenderSystem::renderNow(Game& game) {
    drawnCount_ = 0;
    if (!canvas_) return;
    canvas_->beginBatch();
    drawScene(game);
    canvas_->endBatch();
}

Vec2 RenderSystem::canvasSize() const {
    return {static_cast<float>(canvas_->width()), static_cast<float>(canvas_->height())};
}

void RenderSystem::forEachView(Game& game, const std::function<void(const CameraView&, LayerMask, Camera*)>& fn) {
    forEachView(game, canvasSize(), fn);
}

void RenderSystem::forEachView(Game& game, Vec2 target,
                               const std::function<void(const CameraView&, LayerMask, Camera*)>& fn) {
    const std::vector<Camera*> cameras = Camera::byDepth(game);
    if (cameras.empty()) {
        // No camera: the default view of every layer, so a bare scene still shows.
        fn(CameraView::fit({0, 0}, Camera::kDefaultOrthographicSize, Camera::kDefaultAspect, target),
           LayerMask::everything(), nullptr);
        return;
    }
    for (Camera* camera : cameras) fn(camera->view(target), camera->cullingLayers, camera);
}

void RenderSystem::drawScene(Game& game) {
    collect(game);
    bool first = true;
    forEachView(game, [&](const CameraView& view, LayerMask layers, Camera* camera) {
        if (first) {
            // Black letterbox bars, and the lowest camera's background under everything.
            canvas_->clearWithBackdrop(Color::black(), view.viewportPx,
                                       camera ? camera->background : Camera::kDefaultBackground);
            first = false;
        }
        drawCamera(game, view, layers);
    });
}

void RenderSystem::prepareScene(Game& game) {
    scenePrepared_ = true;
    if (!canvas_) return;
    if (rest_ == Rest::Rasterising) canvas_->dropGlyphsAhead();   // at sizes no longer wanted
    preparedScales_ = viewScales(game);
    // What the drawables in view ask for is noted first, then made on several threads at once.
    noteSceneGlyphs(game, *canvas_, canvasSize(), Reach::InView);
    canvas_->endGlyphPrefetch();
    rest_ = Rest::ToNote;
}

void RenderSystem::prepareRestOfScene(Game& game) {
    if (rest_ == Rest::ToNote) {
        // What is in view is made already, so only the rest is noted.
        noteSceneGlyphs(game, *canvas_, canvasSize(), Reach::Everything);
        canvas_->rasteriseGlyphsBesideTheGame();
        rest_ = Rest::Rasterising;
    } else if (rest_ == Rest::Rasterising && Canvas::glyphsAheadDone()) {
        canvas_->keepGlyphsAhead();
        rest_ = Rest::Made;
    }
}

std::vector<float> RenderSystem::viewScales(Game& game) {
    std::vector<float> scales;
    forEachView(game, [&](const CameraView& view, LayerMask, Camera*) { scales.push_back(view.pixelsPerUnit()); });
    return scales;
}

void RenderSystem::noteSceneGlyphs(Game& game, Canvas& canvas, Vec2 target, Reach reach) {
    collect(game);
    canvas.beginGlyphPrefetch();
    forEachView(game, target, [&](const CameraView& view, LayerMask layers, Camera*) {
        for (const Entry& e : entries_)
            if (layers.contains(e.layer) && (reach == Reach::Everything || e.drawable->mayShowIn(view)))
                e.drawable->prepare(canvas, view);
    });
}

void RenderSystem::rasteriseGlyphsAhead(Game& game, Vec2 screenSize) {
    Canvas* measuring = measuringCanvas(game);
    if (!measuring) return;
    RenderSystem standIn(nullptr);   // only to gather the scene's drawables
    standIn.noteSceneGlyphs(game, *measuring, screenSize, Reach::InView);
    measuring->rasteriseGlyphsAhead();
}

// A frame starts the components of a scene loaded before it right after this.
void RenderSystem::beginFrame(Game&) { sceneAwaitsStart_ = false; }

void RenderSystem::endFrame(Game& game) {
    if (!preparesScenes_ || sceneAwaitsStart_) return;
    // Prepared again when a view changes scale (a banner took the bottom of the screen): the
    // texts at their new sizes are then made side by side, not one by one as the frame draws.
    if (!scenePrepared_ || (canvas_ && viewScales(game) != preparedScales_)) prepareScene(game);
    else if (canvas_) prepareRestOfScene(game);
}

void RenderSystem::sceneUnloading(Game&) {
    scenePrepared_ = false;
    sceneAwaitsStart_ = true;
    if (canvas_) canvas_->dropGlyphsAhead();   // the old scene's, made or being made
    rest_ = Rest::Made;
}

bool RenderSystem::screenshot(Game& game, const std::string& pngPath) {
    if (!canvas_) {
        game.log().write("render: no canvas to take a screenshot with");
        return false;
    }
    renderNow(game);
    return canvas_->savePng(pngPath);
}

}  // namespace kh
