#pragma once
// The barrel on the deck. Its trigger area meets the hold ("trum"): over the open hatch it
// drops in; over the closed one it blocks the hatch.
#include "engine/core/core.h"

namespace kh {

class Level012Controller;

class Level012Bochka : public Component {
public:
    bool isCollisedWithTrum = false;  // the barrel is over the hold

    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level012Bochka>& t);

protected:
    void onStart() override;

private:
    Level012Controller* controller = nullptr;
};

}  // namespace kh
