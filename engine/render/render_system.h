#pragma once
// Draws the scene: every camera by ascending depth, and for each camera the sprites, labels and
// lines of its layers, ordered by sorting order, then depth (larger z is farther, drawn first),
// then scene order. Inactive objects and disabled or hidden drawables are not drawn.
//
// The headless canvas is software and slow (tens of milliseconds a frame), so headless runs
// draw only when asked (renderNow, screenshot); the window build draws every frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/render/camera_view.h"
#include "engine/render/layer_mask.h"

namespace kh {

class Camera;
class Canvas;
class Drawable;
class Game;
class SceneObject;

class RenderSystem : public Subsystem {
public:
    /// Draws on `canvas` (a window canvas, or an offscreen one); null draws nothing.
    explicit RenderSystem(std::unique_ptr<Canvas> canvas);
    ~RenderSystem() override;
    /// A render system on an offscreen canvas of the reference size (or the size given).
    static std::unique_ptr<RenderSystem> createOffscreen(int width = 720, int height = 1200);

    Canvas* canvas() const { return canvas_.get(); }
    /// Whether the frame's draw hook renders (window) or leaves it to renderNow (headless).
    void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    bool drawEveryFrame() const { return drawEveryFrame_; }

    /// Draws the scene on the canvas now (without presenting it).
    void renderNow(Game& game);
    /// Whether a newly loaded scene's glyphs, emoji and pictures are made before it is first
    /// drawn, at the end of its first frame (a window, which draws every frame; headless runs
    /// mostly never draw, so they make them only when drawing needs them).
    void setPreparesScenes(bool on) { preparesScenes_ = on; }
    /// True from a scene load inside a frame until the next frame begins: the new scene's
    /// components have not started yet (a menu has not hidden its other languages, say), so a
    /// window neither prepares nor shows it before that frame has run.
    bool sceneAwaitsStart() const { return sceneAwaitsStart_; }
    /// Makes what drawing the scene through every camera needs now, drawing nothing. The
    /// glyphs of what lies outside every view are made on a worker thread over the next
    /// frames, for when it comes into view (a panel sliding in).
    void prepareScene(Game& game);
    /// Before a window opens: notes the texts and emoji the scene will ask of the window's
    /// canvas of `screenSize` and has them rasterised on worker threads meanwhile, for that
    /// canvas to take as it prepares the scene (see GlyphCache::rasteriseAhead).
    static void rasteriseGlyphsAhead(Game& game, Vec2 screenSize);
    /// Draws the scene and writes it to `pngPath`; false (with a log line) on failure.
    virtual bool screenshot(Game& game, const std::string& pngPath);

    /// Something else a camera draws over its sprites (particle effects, debug views):
    /// called once per camera with the layers the camera draws.
    using OverlayPass = std::function<void(Game&, Canvas&, const CameraView&, LayerMask layers)>;
    void addOverlayPass(OverlayPass pass) { overlays_.push_back(std::move(pass)); }

    /// How many drawables the latest frame drew (for tests and the frame statistics).
    size_t drawnCount() const { return drawnCount_; }

    /// A canvas to measure pictures and texts with: the game's render system's, else a small
    /// shared offscreen one; null when SDL cannot make one.
    static Canvas* measuringCanvas(Game& game);

    void beginFrame(Game& game) override;
    void draw(Game& game) override;
    void endFrame(Game& game) override;
    void sceneUnloading(Game& game) override;
    int order() const override { return 100; }

private:
    struct Entry {
        Drawable* drawable;
        int layer;
        int sortingOrder;
        float z;
        size_t sceneIndex;
    };
    void collect(Game& game);
    void collectFrom(SceneObject& object);
    void drawScene(Game& game);
    /// Every camera by depth with its view and layers (the default view of everything when
    /// the scene has no camera).
    void forEachView(Game& game, const std::function<void(const CameraView&, LayerMask, Camera*)>& fn);
    void forEachView(Game& game, Vec2 target, const std::function<void(const CameraView&, LayerMask, Camera*)>& fn);
    enum class Reach { InView, Everything };
    /// Starts a glyph prefetch on `canvas` and asks every drawable (or those that may show) to
    /// prepare itself for the views of a canvas of `target` size.
    void noteSceneGlyphs(Game& game, Canvas& canvas, Vec2 target, Reach reach);
    /// The frames after a scene was prepared: its glyphs outside every view, made beside the game.
    void prepareRestOfScene(Game& game);
    Vec2 canvasSize() const;
    /// Pixels per world unit of every view, lowest camera first.
    std::vector<float> viewScales(Game& game);
    void drawCamera(Game& game, const CameraView& view, LayerMask layers);

    std::unique_ptr<Canvas> canvas_;
    bool drawEveryFrame_ = false;
    bool preparesScenes_ = false;
    bool scenePrepared_ = false;
    std::vector<float> preparedScales_;   // viewScales() when the scene was last prepared
    enum class Rest { Made, ToNote, Rasterising };
    Rest rest_ = Rest::Made;   // the prepared scene's glyphs outside every view
    bool sceneAwaitsStart_ = false;
    std::vector<Entry> entries_;   // reused between frames
    std::vector<Entry> sorted_;
    std::vector<OverlayPass> overlays_;
    size_t drawnCount_ = 0;
};

}  // namespace kh
