#pragma once
// The foot of a queen (her child "ferz_col"): knows the cell of the board she stands over.
// Taken off the board, she stands nowhere, and her foot is put away until she is held again.
#include "engine/core/core.h"

namespace kh {

class Level075Controller;

class Level075FerzCollider : public Component {
public:
    bool isCollised = false;  // over a cell of the board
    ObjectRef collisedObj;    // that cell

    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level075FerzCollider>& t);

protected:
    void onStart() override;

private:
    CompRef<Level075Controller> controller;
};

}  // namespace kh
