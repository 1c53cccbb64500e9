#pragma once
// The smoker's lid. Closed over burning wood (the fire meets its trigger area) it damps the
// flames and the smoker starts to smoke; the lid stays shut from then on.
#include "engine/core/core.h"

namespace kh {

class Level062SmokerCap : public Component {
public:
    ObjectRef fire;   // the flames in the smoker, named "fire"
    ObjectRef smoke;  // the smoke from the smoker's spout

    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level062SmokerCap>& t);

protected:
    void onStart() override;

private:
    void setOwnColliderEnabled(bool on);
    bool ownColliderEnabled() const;

    Vec3 fireStartScale;
    Vec3 fireStartPos;
};

}  // namespace kh
