#pragma once
// The river crossing: five things the Cossack needs are loaded into the boat; with the fifth
// aboard the boat sails off and the door opens.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level044Controller : public Component {
public:
    ObjectRef lodka;  // the boat

    /// One more thing released on the boat; the fifth sends the boat off half a second later.
    void objectsToLodka(SceneObject* loaded);
    /// The boat sails off to the right; the door opens after it.
    void hideLodka();
    /// Plays this object's sound and opens the door one second later.
    void openDoor();

    static void describe(TypeBuilder<Level044Controller>& t);

private:
    /// How many things are aboard (for playscripts).
    int loadedCount() const { return static_cast<int>(objects.size()); }

    std::vector<SceneObject*> objects;  // what has been loaded so far
};

}  // namespace kh
