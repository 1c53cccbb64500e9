/*
 * Registers an overlay pass that draws the particles of each enabled burst whose object is on a
 * layer the camera draws. Each particle names its picture as text, which is parsed once and then
 * looked up in a map shared by all runs of the pass.
 */
#include "engine/render/particle_drawing.h"

#include <map>

#include "engine/anim/particles/particle_burst.h"
#include "engine/core/game.h"
#include "engine/render/camera_view.h"
#include "engine/render/canvas.h"
#include "engine/render/layer_mask.h"
#include "engine/render/picture.h"

namespace kh {

void addParticleDrawing(RenderSystem& render) {
    // Parsed pictures by their text: a handful of presets, so the cache stays tiny.
    auto pictures = std::make_shared<std::map<std::string, Picture>>();
    // Capturing the shared pointer by value keeps the map alive for as long as the pass is, after
    // this function has returned.
    render.addOverlayPass([pictures](Game& game, Canvas& canvas, const CameraView& view, LayerMask layers) {
        for (auto* burst : game.findComponents<ParticleBurst>()) {
            if (!burst->enabled() || !layers.contains(burst->object().layer())) continue;
            for (const Particle& p : burst->particles()) {
                auto it = pictures->find(p.picture);
                if (it == pictures->end()) {
                    // Text that does not parse is stored as an empty picture, which draws nothing,
                    // so it is not parsed again for each particle.
                    auto parsed = Picture::parse(p.picture, nullptr);
                    it = pictures->emplace(p.picture, parsed ? *parsed : Picture{}).first;
                }
                float px = p.size * view.pixelsPerUnit();
                ShapeStyle style;
                style.fill = p.color;
                style.outline = Color::clear();
                drawPicture(canvas, it->second, style, view.toCanvas(p.position.xy()), {px, px}, p.rotation, p.color,
                            false, false);
            }
        }
    });
}

}  // namespace kh
