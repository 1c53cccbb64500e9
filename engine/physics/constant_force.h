#pragma once
// A force pushed on its object's body on every physics step while the component is enabled.
// Several on one object add up; without a Rigidbody on the object it does nothing.
#include "engine/core/core.h"

namespace kh {

class ConstantForce : public Component {
public:
    Vec2 force;

    void setForce(Vec2 f) { force = f; }

    static void describe(TypeBuilder<ConstantForce>& t) {
        t.field("force", &ConstantForce::force);
        t.method("setForce", &ConstantForce::setForce);
    }
};

}  // namespace kh
