#pragma once
// A coloured ball on the board (its object's name is its colour). A swipe sends its feeler out
// in that direction for a tenth of a second; the ball then slides up to the nearest thing the
// feeler touched, or onto it when that is the cell of its own colour, where it sinks. With
// nothing in the way it stays where it is.
#include "engine/core/core.h"

namespace kh {

class AudioSource;
class Level018Controller;

class Level018Ball : public Component {
public:
    ObjectRef audioCol;    // its sound: the ball has moved and knocked
    ObjectRef magicAudio;  // its sound: the ball sinks into its cell
    ObjectRef shupalca;    // this ball's feeler, with a Level018Shupalca (inactive at start)

    // The direction of the last swipe.
    bool isSwipeRight = false;
    bool isSwipeLeft = false;
    bool isSwipeTop = false;
    bool isSwipeBottom = false;

    void swipeLeft();
    void swipeRight();
    void swipeTop();
    void swipeDown();
    /// The feeler is back: slide to the nearest obstacle it touched.
    void move();
    /// The ball is on its own cell: it stops counting as an obstacle and sinks.
    void onCollise();
    void scaleBall();
    /// The ball has sunk: it leaves the board and the controller looks whether all have.
    void disablePoint();
    /// Its own cell (name with its colour and "cell") under the ball: it sinks shortly.
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level018Ball>& t);

protected:
    void onStart() override;

private:
    /// Points the feeler (`degrees`, world) and sends it out; `move` follows.
    void swipe(bool& direction, float degrees);
    /// Slides towards `o`: onto it when it is this ball's cell, else up to `moveDistance` short.
    void slideTowards(SceneObject& o);
    bool isOwnCell(const SceneObject& o) const;

    float moveDistance = 0.5f;
    AudioSource* colisSource = nullptr;
    AudioSource* swipeSource = nullptr;
    Level018Controller* controller = nullptr;
};

}  // namespace kh
