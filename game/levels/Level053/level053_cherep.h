#pragma once
// The skull, dragged by a DragListener on the same object and used as a cup. Dipped in the
// water it fills; carried over a vase, the water shown over the vases follows it there (never
// onto a vase another offering has taken); let go after it was last over the second vase, it
// pours the water in. Let go anywhere, it goes back to its stand. Empty, with the other three
// vases served, it rests on the first vase itself.
#include <string>

#include "engine/core/core.h"
#include "engine/render/picture.h"

namespace kh {

class Level053Cherep : public Component {
public:
    ObjectRef waterIcon;      // the water shown over the vase the skull is carried over
    ObjectRef light1;         // the glows of the first and second vases
    ObjectRef light2;
    ObjectRef lian;           // the liana in the third vase
    ObjectRef fakelCollider;  // the torch's flame, with a Level053FakelCollider
    ObjectRef skullIcon;      // the skull shown on the first vase
    Picture sprSkullWithWater;
    Picture sprSkull;

    /// The vase the water icon stands over ("" while it stands over none).
    std::string strCollisionObjName;

    void OnTouchDown(Vec2 screenPos);
    /// Home again; pours the water into the second vase if it was carried there last.
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    /// Back on its stand: drawn at the normal order and touchable again.
    void enableCollider();
    /// Hands over to the shrine: every vase is served.
    void hideVaza();

    static void describe(TypeBuilder<Level053Cherep>& t);

protected:
    void onStart() override;

private:
    void setPicture(const Picture& picture);
    void setBoxEnabled(bool on);

    bool isSkullWithWater = false;
    Vec3 startPos;
};

}  // namespace kh
