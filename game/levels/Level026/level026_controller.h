#pragma once
// The fort under fire, on the object "Items": every 3.4 seconds one of the enemy ship's three
// guns, chosen anew each time, runs out, fires and hides in its smoke. Also the taps that make
// the rammer, the powder barrel and the torch takeable, and the door opening.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level026Controller : public Component {
public:
    std::vector<ObjectRef> enemyGuns;  // the three enemy guns, each with a child "fire"
    ObjectRef zalpAudio;               // the enemy's shot
    ObjectRef smoke;                   // the smoke cloud over the enemy ship
    ObjectRef palka;                   // the rammer (an item)
    ObjectRef fakel;                   // the torch (an item)
    ObjectRef barell;                  // the powder barrel (an item)

    /// The smoke clears and the gun that fired goes back in; the next one comes out 2 s later.
    void hideSmoke();
    void prepareToFire();
    void fire();
    void showSmoke();
    void clickToPalka();
    void clickToBarell();
    void clickToFakel();
    /// Plays this object's sound; the door opens one second later.
    void openDoor();

    static void describe(TypeBuilder<Level026Controller>& t);

protected:
    void onStart() override;

private:
    /// The gun now firing, or nullptr when none has been chosen yet.
    SceneObject* firingGun() const;
    SceneObject* gunFlash() const;

    int randomEnemy = -1;
};

}  // namespace kh
