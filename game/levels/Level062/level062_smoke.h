#pragma once
// The smoke from the smoker's spout. Bees it reaches fly off; the bee on the hive ("p4ela")
// takes the smoke with it and leaves the hive's lid free.
#include "engine/core/core.h"

namespace kh {

class Level062Smoke : public Component {
public:
    ObjectRef uley_cap;  // the hive's lid

    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level062Smoke>& t);

private:
    /// Sends `bee` off to the right at a random height.
    void flyAway(SceneObject& bee);
};

}  // namespace kh
