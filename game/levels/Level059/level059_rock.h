#pragma once
// The rock in a monkey's hand (its child "rock"). Hidden until the monkey holds it up; on the
// man's head it is back in the hand, hidden, and the man bleeds or, the second time, falls.
#include "engine/core/core.h"

namespace kh {

class Level059Rock : public Component {
public:
    ObjectRef blood;  // shown on the man's head for a moment after a hit
    ObjectRef man;

    /// The rock jumps back into the monkey's hand.
    void toStartPos();
    void OnTriggerEnter(SceneObject* other);
    void hideBlood();
    /// The man falls over; the toolbox comes down a second later.
    void killMan();
    /// Calls up the toolbox menu unless it is showing.
    void showMenu();

    static void describe(TypeBuilder<Level059Rock>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
};

}  // namespace kh
