#pragma once
// The old house with the boarded-up door, on the object "Items": the plank laid over the
// porch, the chain fixed to it and the log hung on the chain, which then makes a battering ram.
#include "engine/core/core.h"

namespace kh {

class Level040Controllet : public Component {
public:
    ObjectRef chain;  // the chain hanging from the plank: inactive until it is fixed there
    ObjectRef wood;   // the plank laid over the porch: its sprite is hidden until then

    /// The plank laid at the house: `plank` (the plank over the porch) shows.
    void woodToHouse(SceneObject* plank);
    /// The chain used on the plank: it hangs from it (only once the plank lies there).
    void chainToWood();
    /// The log used on the chain: `log` hangs on it and can be swung (only once the chain hangs).
    void treeToChain(SceneObject* log);

    static void describe(TypeBuilder<Level040Controllet>& t);
};

}  // namespace kh
