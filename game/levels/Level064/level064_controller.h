#pragma once
// The star chart in the attic observatory: seven numbered stars on a board. Starting on a star,
// the player draws one stroke from star to star; coming back onto a star already left closes the
// figure, which is then judged. The right figure (the constellation seen in the telescope) slides
// the chart away and opens the door; a wrong one, or a lifted finger, wipes the lines.
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level064Controller : public Component {
public:
    std::vector<ObjectRef> arrPoints;  // the stars: "point" in every name, a circle collider, a child "LineObject"
    ObjectRef mainCollider;            // the pen: Level064Collider and a trigger area
    ObjectRef errorAudio;
    ObjectRef magicAudio;
    ObjectRef minigame;                // the whole chart
    // Written by the code: the two accepted figures and the stars entered so far.
    std::string password;
    std::string password2;
    std::string currentPass;

    /// The pen goes to the star `point`, and a line starts from it.
    void clickToPoint(SceneObject* point);
    /// The finger lifted: an unfinished figure is wiped.
    void pointTouchUp();
    /// The door opens one second later (the attic door has no lock picture).
    void openDoor();

    static void describe(TypeBuilder<Level064Controller>& t);

protected:
    void onStart() override;
};

}  // namespace kh
