#pragma once
// The harbour door: a hungry cat keeps the key on its string. A drumstick in its bowl makes it
// eat and let the string go, so the key can be picked up; the key opens the padlock on the chain
// across the door, padlock and chain drop to the pier and the door opens by itself.
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level033Controller : public Component {
public:
    ObjectRef chicken;  // the drumstick drawn in the bowl (its sprite hidden until it is placed)
    ObjectRef cat;      // sprite and sound
    ObjectRef rope;     // the string the cat holds; mirrored upside down when it lets go
    ObjectRef key;      // the item (Entity) on the string
    ObjectRef zamok;    // the padlock: box collider, sound
    ObjectRef cep;      // the chain across the door
    ObjectRef doorlock;
    ObjectRef rusalka;  // the mermaid who sings when the chain drops
    Picture catEat;     // the cat's picture while it eats

    /// The drumstick put into the bowl: the cat starts eating half a second later.
    void chickenToPos();
    /// The cat eats and lets the string go: the key slips free and can be picked up by a tap.
    void showCatEat();
    /// The key used on the padlock: it clicks open and drops half a second later.
    void openLock();
    /// Padlock and chain fall to the pier; the door opens by itself a second later.
    void lockToBottom();
    /// Hides the lock picture, plays this object's sound and opens the door one second later.
    void openDoor();

    static void describe(TypeBuilder<Level033Controller>& t);

private:
    /// The object behind `ref`, or nullptr after logging which field the scene left empty.
};

}  // namespace kh
