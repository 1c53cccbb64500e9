#pragma once
// Picture files (PNG) loaded once per renderer; a file that fails is logged once and then skipped.
#include <SDL2/SDL.h>

#include <string>
#include <unordered_map>

#include "engine/render/glyph_cache.h"

namespace kh {

class CanvasImageCache {
public:
    explicit CanvasImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    struct Image {
        TexturePtr texture;   // null: the file could not be loaded
        int width = 0, height = 0;
    };
    /// The picture at `path`, loaded on first use; its texture is null when loading failed.
    const Image& get(const std::string& path);
    size_t size() const { return images_.size(); }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Image> images_;
};

}  // namespace kh
