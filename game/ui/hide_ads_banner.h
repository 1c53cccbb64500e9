#pragma once
// A button that hides one scene object (the close button of an in-game banner panel).
#include "engine/core/core.h"

namespace kh {

class HideAdsBanner : public Component {
public:
    ObjectRef hidenObject;

    /// Deactivates `hidenObject`.
    void OnClick();

    static void describe(TypeBuilder<HideAdsBanner>& t);
};

}  // namespace kh
