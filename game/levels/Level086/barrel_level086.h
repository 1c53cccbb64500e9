#pragma once
// On the stove drum: when it is pushed against its place, it snaps in (the controller does it).
#include "engine/core/core.h"

namespace kh {

class Level086Controllers;

class BarrelLevel086 : public Component {
public:
    /// The drum touches its place ("barrelCollider").
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<BarrelLevel086>& t);

protected:
    void onStart() override;

private:
    CompRef<Level086Controllers> controller;  // the scene's one Level086Controllers
};

}  // namespace kh
