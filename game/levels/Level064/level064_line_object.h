#pragma once
// The line from one star of the chart (on the star's child "LineObject"). While it is being
// drawn it runs from the star to the finger, and the pen follows the finger; finished, it runs
// to the star where it was ended.
#include "engine/core/core.h"

namespace kh {

class Level064Controller;
class Line;

class Level064LineObject : public Component {
public:
    Vec3 nowPressPosition;  // where the finished line ends
    bool isPressed = false; // this line is being drawn and follows the finger
    bool isLineExist = false; // a finished line leaves this star

    /// Puts the line's far end at nowPressPosition.
    void setLinePosition();
    /// Shows or hides the line.
    void showLine(bool on);

    static void describe(TypeBuilder<Level064LineObject>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Line* line();

    CompRef<Line> lineRenderer;
    CompRef<Level064Controller> controller;
};

}  // namespace kh
