#pragma once
// The farmyard: tipping the bucket spills grain and brings out a mouse; once the pitchfork has
// driven the snake down to it, the snake eats the mouse and leaves; then the hen comes to the
// grain, pecks and lays an egg. The key from the broken egg opens the door.
#include <vector>

#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level003Pitchfork;

class Level003Controller : public Component {
public:
    ObjectRef bedon;    // the bucket: box collider, sound, children "zerno_1" and "zerno_2"
    ObjectRef mouse;
    ObjectRef chicken;
    ObjectRef snake;
    ObjectRef eag;      // the egg the hen lays
    ObjectRef doorlock;
    std::vector<Picture> sprChickenEat;  // 0 standing, 1 pecking
    bool isMouseVisible = false;
    bool isSnakeBottom = false;

    /// A tap on the bucket: it tips over and spills the grain.
    void clickToBedon();
    void showMouse();
    /// A tap on the mouse (also the snake's own try): the snake eats it once it is down here.
    void clickToMouse();
    void snakeEatMouse();
    void hideSnake();
    void chickenToEatPosition();
    void chickenEat();
    void chickenNormal();
    /// The key used on the door.
    void openDoor();

    static void describe(TypeBuilder<Level003Controller>& t);

protected:
    void onStart() override;

private:
    void showChickenPicture(size_t index);
    void showSnakePicture(size_t index);

    int chickenEatCountAnim = 0;
    bool isMouseEaten = false;  // the snake's meal runs once, however often it is asked
    CompRef<Level003Pitchfork> pitchfork;
};

}  // namespace kh
