#pragma once
// A crowned queen of the puzzle. Held, she carries the marker of her lines; let go over a cell
// she snaps onto it and is checked against the other queens; let go off the board she goes back
// to her place beside it.
#include "engine/core/core.h"

namespace kh {

class Level075Controller;
class Level075FerzCollider;

class Level075Ferz : public Component {
public:
    CompRef<Level075FerzCollider> ferzCollider;  // her child "ferz_col", found when the scene starts

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// Another queen's foot met her lines (or herself).
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    /// Drawn at the board's level again.
    void setStartPos();
    /// Goes back to where she last stood.
    void toPreviousPosition();
    /// Let go a moment ago: onto her cell, or back beside the board.
    void check();
    /// Takes touches again.
    void enableFerzCollider();
    /// On her cell: refused if her lines touch another queen, else placed.
    void checkCollisions();
    /// Her foot is put away (she is off the board).
    void disableColl();
    /// Asks the controller whether all the queens are placed.
    void checkFinish();
    /// Has the controller refuse her, and takes her lines off.
    void checkCollisionWithAnouterFers();

    static void describe(TypeBuilder<Level075Ferz>& t);

protected:
    void onStart() override;

private:
    void setDrawingOrder(int order);
    void setBoxColliderEnabled(bool on);
    void setMarkerActive(bool on);
    SceneObject* footObject() const;

    Vec3 startPos;         // her place beside the board
    Vec3 peviousPosition;  // where she goes back to when refused
    CompRef<Level075Controller> controller;
    bool isTouchUp = false;
};

}  // namespace kh
