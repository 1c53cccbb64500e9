#pragma once
// Draws the live particles of every particle effect as a pass of the render system, above the
// sprites of the layers the camera draws.
#include "engine/render/render_system.h"

namespace kh {

/// Adds the particle pass to `render` (once per game).
void addParticleDrawing(RenderSystem& render);

}  // namespace kh
