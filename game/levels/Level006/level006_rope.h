#pragma once
// The rope stretched across the trail: the rider's horse stumbles over it and he is thrown.
// His gun lands in the sand and the key he carried is flung onto the dead tree.
#include "engine/core/core.h"

namespace kh {

class Level006Controller;

class Level006Rope : public Component {
public:
    ObjectRef india;
    ObjectRef smoke;        // the dust cloud of the fall
    ObjectRef smokeBottom;  // the dust on the ground
    ObjectRef key;
    ObjectRef gun1;         // the rider's gun in the sand (an item)
    ObjectRef india_dead;   // the rider lying where he fell

    void OnTriggerEnter(SceneObject* other);
    void hideSmoke();

    static void describe(TypeBuilder<Level006Rope>& t);

protected:
    void onStart() override;

private:
    CompRef<Level006Controller> controller;
};

}  // namespace kh
