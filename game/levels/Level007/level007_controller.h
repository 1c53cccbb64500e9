#pragma once
// The ranch yard. The sword cuts the flag down onto the crate; shaking the phone then throws
// the crate's lid open, and a rope and a wheel come out. The cart by the door sags on its
// missing wheel: the crank fitted to its jack, the rope on the crank and pulled lift it level,
// the wheel goes on the hub, and a drag on the cart sends it off with the horse.
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level007Controller : public Component {
public:
    ObjectRef sword;      // the sword item
    ObjectRef flag;       // the flag on the pole: Animator (its waving), box collider
    ObjectRef flagshtog;  // the flagpole, box collider
    ObjectRef capOpen;    // the crate's lid thrown open (inactive at start)
    ObjectRef capClose;   // the crate's lid shut
    ObjectRef rope;       // the rope item in the crate (inactive at start)
    ObjectRef wheel;      // the wheel item in the crate (inactive at start)
    ObjectRef wheel2;     // the wheel on the cart's hub (inactive at start)
    ObjectRef telega;     // the cart, with its sound; its Sprite is the bed
    ObjectRef ropes;      // the rope on the jack's crank, pulled to lift the cart (a Level007Rope)
    ObjectRef stupica;    // the bare hub where the wheel goes
    ObjectRef kruck2;     // the crank on the jack (inactive at start)
    ObjectRef swordAudio;
    ObjectRef horseAudio;
    ObjectRef knutAudio;
    Picture sprTelega2;   // the bed lifted level
    bool isKruckToPos = false;
    bool isFlagToBottom = false;
    bool isRopeToPos = false;
    bool isWheelToPos = false;

    /// The sword touched: it is turned to lie flat in the hand.
    void onSwordTouch();
    /// The sword used on the flagpole: the flag is cut down.
    void swordToFlagshtok();
    /// A shake once the flag is down: the lid flies open, the rope and the wheel come out.
    void showCapOpen();
    /// The wheel touched: it is turned upright.
    void onWheelClick();
    /// The crank used on the cart: it goes on the jack.
    void kruckToPos();
    /// The rope used on the cart: it goes on the crank once the crank is there.
    void showRope();
    /// The rope pulled: the cart is lifted level.
    void onRopeDrag();
    /// The wheel used on the cart: it goes on the hub once the cart is lifted.
    void wheelToPosition();
    /// The cart dragged once it has all its wheels: it drives off with the horse.
    void hideTelega();
    void openDoor();

    static void describe(TypeBuilder<Level007Controller>& t);

private:
    bool isTelegaGone = false;
};

}  // namespace kh
