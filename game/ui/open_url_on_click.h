#pragma once
// A button that opens the web page at `url` (set in the scene) when tapped.
#include <string>

#include "engine/core/core.h"

namespace kh {

class OpenUrlOnClick : public Component {
public:
    std::string url;

    /// Opens `url` on a tap.
    void OnClick();

    static void describe(TypeBuilder<OpenUrlOnClick>& t);
};

}  // namespace kh
