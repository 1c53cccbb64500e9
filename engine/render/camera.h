#pragma once
// An orthographic camera looking down the z axis at its object's x, y. Cameras draw in order of
// depth; each draws the objects of its layers. Screen points are pixels with the origin at the
// bottom-left, y up, on the drawing target (720 x 1200 headless); the camera's view keeps its
// aspect and is letterboxed into the target.
#include <vector>

#include "engine/core/core.h"
#include "engine/render/camera_view.h"
#include "engine/render/layer_mask.h"

namespace kh {

/// A strip along the bottom of the drawing target kept free of the scene (the advert banner
/// lives there): while it is there, every camera fits its view into the part above it, and screen
/// points map through that same view, so taps land where things are drawn. 0: the whole target.
void setBottomStripPx(Game& game, float heightPx);
float bottomStripPx(const Game& game);
/// Whether a screen point (pixels, bottom-left origin) lies in that strip.
bool inBottomStrip(const Game& game, Vec2 screenPx);

class Camera : public Component {
public:
    /// The size of the reference screen, used when no drawing target exists.
    static constexpr Vec2 kReferenceScreen{720, 1200};
    static constexpr float kDefaultOrthographicSize = 5.5f;
    static constexpr float kDefaultAspect = 0.6f;
    static constexpr Color kDefaultBackground = Color::hex(0x1c2430);

    float orthographicSize = kDefaultOrthographicSize;   // half the height of the view, world units
    float aspect = kDefaultAspect;                        // width / height of the view
    LayerMask cullingLayers = LayerMask::world();
    float depth = 0;                            // lower depths draw first
    Color background = kDefaultBackground;       // drawn by the camera of the lowest depth
    bool isMain = false;
    bool drawsBottomStrip = false;              // its view fills the bottom strip (its aspect follows it)

    /// The game's main camera: the first active, enabled camera marked isMain; else the first
    /// one that draws layer 0; nullptr when there is none.
    static Camera* main(Game& game);
    /// The camera that draws `layer` (the main camera when it does), or nullptr.
    static Camera* forLayer(Game& game, int layer);
    /// Every active, enabled camera, by ascending depth (scene order among equal depths).
    static std::vector<Camera*> byDepth(Game& game);

    /// The camera's view on a target of `targetSizePx`.
    CameraView view(Vec2 targetSizePx) const;
    /// The camera's view on the game's drawing target.
    CameraView view() const { return view(screenSize()); }
    /// The drawing target's size in pixels (the reference screen when nothing draws).
    Vec2 screenSize() const;
    static Vec2 screenSize(const Game& game);

    /// A world point to screen pixels (bottom-left origin, y up).
    Vec2 worldToScreen(Vec3 world) const;
    /// Screen pixels to the world point under them, at z = 0.
    Vec3 screenToWorld(Vec2 screen) const;

    void setAspect(float a) { aspect = a; }
    void setOrthographicSize(float s) { orthographicSize = s; }

    static void describe(TypeBuilder<Camera>& t);

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace kh
