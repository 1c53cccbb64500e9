#pragma once
// One finger hole of the dial, named by its digit. Touched, it turns the dial clockwise until
// the hole meets the finger stop; there it clicks, and the dial runs back home. While one hole
// is busy the others take no touches.
#include "engine/core/core.h"

namespace kh {

class Level082Controller;

class Level082Cifri : public Component {
public:
    ObjectRef nomera;  // the turning finger wheel of the dial

    void OnTouchDown(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    /// The dial runs back home.
    void toStarRot();
    /// Home again: the other holes can be touched, and the number so far is checked.
    void enableCollider();

    static void describe(TypeBuilder<Level082Cifri>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool isRotate = false;
    bool isToStartRot = false;
    CompRef<Level082Controller> controller;
};

}  // namespace kh
