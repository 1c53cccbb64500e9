#pragma once
// The pen of the star chart: it follows the finger while a line is drawn, and its trigger area
// meets the stars. Each new star ends the line being drawn and starts the next one; a star that
// a finished line already leaves closes the figure and has it judged.
#include <string>

#include "engine/core/core.h"

namespace kh {

class Level064Controller;

class Level064Collider : public Component {
public:
    bool isLineDrawing = false;  // from the first star entered until the lines are wiped
    bool isFinish = false;       // the right figure has been drawn

    void OnTriggerEnter(SceneObject* other);
    /// Wipes every line, puts the pen back and buzzes.
    void removeLines();
    /// Hides the lines and slides the chart away; the door follows.
    void hideMinigame();
    void openDoor();

    static void describe(TypeBuilder<Level064Collider>& t);

protected:
    void onStart() override;

private:
    /// Ends every line being drawn at the star `point`.
    void finishLinesAt(SceneObject& point);
    bool isRightFigure(const Level064Controller& c) const;

    CompRef<Level064Controller> controller;
    Vec3 startPos;
    std::string previousCollisionObject;
};

}  // namespace kh
