#pragma once
// A generic button that opens a scene by name through the level catalogue's scene switch.
#include <string>

#include "engine/core/core.h"

namespace kh {

class OpenScene : public Component {
public:
    std::string scene_name;

    void OnClick();
    static void describe(TypeBuilder<OpenScene>& t);
};

}  // namespace kh
