#include "game/ui/stage.h"

namespace kh {

void Stage::setStageNumber(int stageNumber) {
    stageNumber_ = stageNumber;
    for (std::size_t i = 0; i < arrButtons.size(); ++i)
        if (LevelButton* button = arrButtons[i].get()) button->resetButtonNameState(stageNumber, int(i));
}

void Stage::describe(TypeBuilder<Stage>& t) {
    t.field("arrButtons", &Stage::arrButtons);
    t.method("setStageNumber", &Stage::setStageNumber);
}

KH_COMPONENT(Stage)

}  // namespace kh
