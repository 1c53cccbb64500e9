#pragma once
// Gives every camera of the scene the portrait aspect 0.6 on its first frame, whatever the
// shape of the screen.
#include "engine/core/core.h"

namespace kh {

class CameraAspect : public Component {
public:
    static constexpr float kAspect = 0.6f;

    static void describe(TypeBuilder<CameraAspect>&) {}

protected:
    void onStart() override;
};

}  // namespace kh
