#pragma once
// The fish ("fish") swimming to and fro in the pond, turned round (mirrored) on its way back,
// with the key in its mouth. Facing forwards it bites the worm on a dipped hook ("wormOnRoad"):
// it hangs on the rod, and the float bobs until the rod comes out of the water.
#include "engine/core/core.h"

namespace kh {

class Level039Fish : public Component {
public:
    ObjectRef fishingRod;
    ObjectRef floatFish;  // the float on the rod's line

    void OnTriggerEnter(SceneObject* other);
    /// The float dips...
    void animFloat();
    /// ...and comes up again; the next dip 1.3 s later.
    void floatToStartPos();

    static void describe(TypeBuilder<Level039Fish>& t);

protected:
    void onStart() override;

private:
    void bite(SceneObject& worm);

    Vec3 floatStartPos;  // local
};

}  // namespace kh
