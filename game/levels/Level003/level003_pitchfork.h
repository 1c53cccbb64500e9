#pragma once
// The pitchfork, dragged by a DragListener: poking the snake with it startles the snake, and
// once the mouse is out it drives the snake down to the mouse. Let go, it goes back to its place.
#include <vector>

#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level003Controller;

class Level003Pitchfork : public Component {
public:
    ObjectRef snake;
    std::vector<Picture> arrSnakeSprs;  // 0 normal, 1 frightened or striking

    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    void showNormalSnake();
    /// The snake goes for the mouse.
    void eat();

    /// Shows snake picture `index` of arrSnakeSprs on `snake` (an index out of range changes nothing).
    void showSnakePicture(size_t index);

    static void describe(TypeBuilder<Level003Pitchfork>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
    CompRef<Level003Controller> controller;
};

}  // namespace kh
