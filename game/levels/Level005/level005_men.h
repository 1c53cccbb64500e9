#pragma once
// The thirsty cowboy: his reach is a trigger area (on from the blast). When the full bucket
// ("vedro2") is brought to him he takes it, his wish fades from the thought cloud and the key
// he had shows up.
#include "engine/core/core.h"

namespace kh {

class Level005Men : public Component {
public:
    ObjectRef key;    // with a box collider, off and invisible until he gives it
    ObjectRef cloud;  // the thought cloud and the pail and water in it
    ObjectRef pail;
    ObjectRef water;
    ObjectRef pail2;  // the full bucket, with a box collider, a sound and a Level005Vedro

    void OnTriggerEnter(SceneObject* other);
    /// The key becomes visible and touchable; the wish fades; his thanks.
    void showKey();

    static void describe(TypeBuilder<Level005Men>& t);

protected:
    void onStart() override;
};

}  // namespace kh
