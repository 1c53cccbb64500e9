/*
 * Loads a picture's texture the first time its path is asked for and answers later calls from the
 * map, failures included.
 */
#include "engine/render/canvas_image_cache.h"

#include <SDL2/SDL_image.h>

#include "engine/core/log.h"

namespace kh {

const CanvasImageCache::Image& CanvasImageCache::get(const std::string& path) {
    auto it = images_.find(path);
    if (it != images_.end()) return it->second;
    Image image;
    image.texture.reset(IMG_LoadTexture(renderer_, path.c_str()));
    if (image.texture) {
        SDL_QueryTexture(image.texture.get(), nullptr, nullptr, &image.width, &image.height);
        SDL_SetTextureBlendMode(image.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(image.texture.get(), SDL_ScaleModeLinear);
    } else {
        logLine("render: cannot load picture " + path + ": " + IMG_GetError());
    }
    // References into an unordered_map survive rehashing, so an Image handed out earlier stays
    // valid as more are added.
    return images_.emplace(path, std::move(image)).first->second;
}

}  // namespace kh
