#pragma once
// The fish the gull carries. Where it lands decides the cat's jump: on the left net the cat
// jumps onto the left button, on the right net onto the right one; a cat that catches the fish
// lets the gull have it back. Both buttons pressed open the hatch in the deck, and the cat's
// next jump takes it down into the hold; the hatch closes behind it and the door opens.
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level100Fish : public Component {
public:
    ObjectRef cat;          // box collider; animation triggers "New Trigger" (left), "New Trigger 0" (right)
    ObjectRef buttonLeft;   // sprite, sound
    ObjectRef buttonRight;  // sprite, sound
    ObjectRef gull;
    ObjectRef luk;          // the hatch: animation triggers "openLuk", "closeLuk"
    Picture sprLeftButtonPressed;
    Picture sprRightButtonPressed;
    bool isLeftButtonPressed = false;
    bool isRightButtonPressed = false;
    bool isLukeOpen = false;

    /// Where the fish landed: the cat, a net or the middle of the deck.
    void OnTriggerEnter(SceneObject* other);
    /// Back in the gull's beak, the gull flying on.
    void hideFish();
    /// The cat jumps onto the left button.
    void catToLeft();
    /// The cat jumps onto the right button.
    void catToRight();
    void pressLeftBtn();
    void pressRightBtn();
    /// Both buttons down: the hatch opens.
    void checkButtons();
    /// The cat drops through the open hatch; fish and gull are gone.
    void catToTrum();
    /// The hatch shuts behind the cat, and the door opens.
    void closeLuk();

    static void describe(TypeBuilder<Level100Fish>& t);

protected:
    void onStart() override;

private:
    void press(SceneObject& button, const Picture& picture);

    Vec3 startPos;
};

}  // namespace kh
