#pragma once
// A board of the barn door: it knocks when it lands on something, but not against the supports
// that held it, and never starts its knock again while one is still sounding.
#include "engine/core/core.h"

namespace kh {

class Level034Desk : public Component {
public:
    /// A physical contact began: plays this board's sound unless it is playing or `other` is a
    /// support ("woodCollider" in its name).
    void OnCollisionEnter(SceneObject* other);

    static void describe(TypeBuilder<Level034Desk>& t);
};

}  // namespace kh
