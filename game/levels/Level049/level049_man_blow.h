#pragma once
// A player's blowing picture: its trigger area is the puff of air; the ball in it is sent
// across. The green player's puff ("wait_gr_go") makes every later flight steeper.
#include "engine/core/core.h"

namespace kh {

class Level049Controller;

class Level049ManBlow : public Component {
public:
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level049ManBlow>& t);

protected:
    void onStart() override;

private:
    void findController();

    CompRef<Level049Controller> controller;
};

}  // namespace kh
