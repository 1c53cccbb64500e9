#pragma once
// The persistent root of the game shell: brings the other managers into being and keeps the
// stage (page) that the level selection shows.
#include <string>

#include "engine/core/core.h"

namespace kh {

class GameManager : public Component {
public:
    static constexpr const char* containerName = "_GameManager";
    static constexpr int stageCount = 5;
    std::string CURRENT_STAGE = "CurrentStage";

    /// The live instance on "_GameManager" (kept across scenes), spawned when there is none.
    static GameManager* Instance();

    int getStageCount() const { return stageCount; }
    int getCurrentStage() const;
    void setCurrentStage(int stageNumber);
    void stageNext();
    void stagePrevious();

    static void describe(TypeBuilder<GameManager>& t);

protected:
    void onStart() override;
};

}  // namespace kh
