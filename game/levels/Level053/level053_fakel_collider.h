#pragma once
// The flame of the torch: carried over a vase it lights the fire shown over that vase (never
// over a vase the water or the liana has taken); the torch let go after it was last over the
// fourth vase leaves its fire there for good, and the fourth vase lights up.
#include <string>

#include "engine/core/core.h"

namespace kh {

class Level053FakelCollider : public Component {
public:
    ObjectRef fire;          // the fire shown over a vase
    ObjectRef currentLight;  // the fourth vase's glow
    ObjectRef lian;          // the liana in the third vase
    ObjectRef skull;         // with a Level053Cherep
    ObjectRef fakel;         // the torch

    /// The vase the fire stands over ("" while it stands over none).
    std::string strCollisionObjName;

    /// The torch is let go: it goes back to its bracket, done if its fire is on the fourth vase.
    void touchUp();
    /// The flame meets vases again.
    void enableCollider();
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level053FakelCollider>& t);

protected:
    void onStart() override;

private:
    Vec3 fakelStartPos;
};

}  // namespace kh
