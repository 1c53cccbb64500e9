#pragma once
// An object that opens the web page at `url` (set in the scene) when a touch goes down on it.
#include <string>

#include "engine/core/core.h"

namespace kh {

class OpenUrlOnTouchDown : public Component {
public:
    std::string url;

    /// Opens `url` when a touch goes down on the object.
    void OnTouchDown(Vec2 screenPos);

    static void describe(TypeBuilder<OpenUrlOnTouchDown>& t);
};

}  // namespace kh
