#pragma once
// The chain hanging from the bell's clapper. Pulled sideways it swings the bell, and the
// Cossack guarding the gate goes off to see who rang; behind him lie the key and the lock.
#include "engine/core/core.h"

namespace kh {

class Level043Cep : public Component {
public:
    ObjectRef yazik;     // the clapper: its Animator is the swing of the bell
    ObjectRef kazak;     // the Cossack in front of the door
    ObjectRef doorlock;  // the lock on the door, shown when he has gone
    ObjectRef key;       // the key he was standing on

    void OnTouchDown(Vec2 screenPos);
    /// Every drag message far enough sideways swings the bell again and sends the Cossack off.
    void OnTouchDrag(Vec2 screenPos);
    /// The Cossack walks off to the left; the key and the lock show.
    void hideKazak();
    /// The key on the lock: the lock goes, the bell stops and the door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level043Cep>& t);

private:
    Vec2 touchDownPos;
};

}  // namespace kh
