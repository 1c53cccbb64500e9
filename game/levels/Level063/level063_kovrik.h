#pragma once
// The doormat. While the key lies under it (inside the mat's trigger area), a tap on the key
// does not pick it up; dragged off the key, the mat lets it be taken.
#include "engine/core/core.h"

namespace kh {

class Level063Kovrik : public Component {
public:
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level063Kovrik>& t);
};

}  // namespace kh
