#pragma once
// The exit slot of the block board: the red block driven into it pushes the key out.
#include "engine/core/core.h"

namespace kh {

class Level021Controller;

class Level021ExitCollider : public Component {
public:
    /// "button_boss" entered the slot.
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level021ExitCollider>& t);

protected:
    void onStart() override;

private:
    Level021Controller* controller = nullptr;
};

}  // namespace kh
