#pragma once
// The pumpkin patch before the haunted door. Three heroes walk in under three coloured lamps and
// can be swapped about by dragging one onto another. The lever sends them to the lantern: each
// under the lamp of its own colour, they strike, the pumpkins fly off, the heroes go and the door
// opens; otherwise the pumpkins win, the heroes fall, and the toolbox opens for a restart.
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level067Controller : public Component {
public:
    ObjectRef lever;                     // box collider (off until the heroes stand), Animator trigger "on"
    ObjectRef fonar;                     // the lantern: an Animator and a Sprite
    ObjectRef successAudio;
    ObjectRef killAudio;
    std::vector<ObjectRef> arrLights;    // the lamps, each with an Animator; one runs at a time
    std::vector<ObjectRef> arrHumans;    // "human1", "human2", "human3", each with a Level067Human
    std::vector<ObjectRef> arrTukva;     // the pumpkins
    std::vector<Picture> arrSprHumans;   // 0-2 standing, 3-5 at the lantern, 6-8 striking

    /// Every hero's box collider on or off; on also lets each be dragged again.
    void enableColliders(bool on);
    /// Only the hero `name` may be dragged and meet others now.
    void disableColliders(std::string name);
    /// The lever: the heroes go to the lantern. After a defeat it only opens the toolbox.
    void clickToLever();
    /// The next lamp takes its turn; again every 7 s.
    void animateLights();
    void showHumans();
    void rotateHuman();
    void goHumans();
    void showAtack();
    void killHumans();
    void showMenu();
    void hideTukva();
    void hideHumons();
    /// The door opens one second later (the haunted door has no lock picture).
    void openDoor();

    static void describe(TypeBuilder<Level067Controller>& t);

protected:
    void onStart() override;

private:
    /// The hero objects with their components, in list order.
    template <class F>
    void forEachHuman(F&& fn);
    void showPicture(SceneObject& human, size_t index);

    bool isKilled = false;
};

}  // namespace kh
