#pragma once
// The telescope at the attic window, short of three parts. The tube goes on first, then the
// eyepiece and the lens in either order. Complete, a touch on it shows the night sky it looks
// at; the first drag pushes it aside, off the star chart behind it.
#include "engine/core/core.h"

namespace kh {

class Level064Teleskop : public Component {
public:
    ObjectRef teleskop_part3;  // the tube as drawn on the telescope (inactive until fitted)
    ObjectRef teleskop_part1;  // the eyepiece
    ObjectRef teleskop_part4;  // the lens
    ObjectRef nebo;            // the view of the sky

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    /// The part `item` used on the telescope: fitted if it may go on now, else refused.
    void partsToTeleskop(SceneObject* item);
    /// Closes the view of the sky.
    void hideNebo();

    static void describe(TypeBuilder<Level064Teleskop>& t);

private:
    static bool isActive(const ObjectRef& part);

    bool isDragged = false;
};

}  // namespace kh
