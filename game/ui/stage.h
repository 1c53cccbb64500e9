#pragma once
// One page of the level selection: twenty level buttons in reading order.
#include <vector>

#include "engine/core/core.h"
#include "game/ui/level_button.h"

namespace kh {

class Stage : public Component {
public:
    std::vector<CompRef<LevelButton>> arrButtons;  // button i stands for level id stage × 20 + i + 1

    /// Numbers and refreshes every button for stage `stageNumber` (0 holds levels 1..20).
    void setStageNumber(int stageNumber);
    /// The stage last numbered (-1 before the first numbering).
    int stageNumber() const { return stageNumber_; }

    static void describe(TypeBuilder<Stage>& t);

private:
    int stageNumber_ = -1;
};

}  // namespace kh
