#pragma once
// The queens' puzzle on the table in front of the door: six crowned queens are to stand on the
// six-by-six board so that none shares a row, a column or a diagonal with another. A queen let
// go where her lines (the marker `colliders`, attached to her) touch another queen is refused:
// every queen concerned blinks and she goes back to where she stood. With all six on the board
// the fireworks go up, the board slides away with the queens, the table goes and the door opens.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level075Controller : public Component {
public:
    std::vector<ObjectRef> arrFerz;  // the queens (each a Level075Ferz with a child "ferz_col")
    ObjectRef desk;                  // the board (the cells are its children)
    ObjectRef stol;                  // the table in front of the door
    ObjectRef tablichka;             // the sign on the table
    ObjectRef magicAudio;
    ObjectRef errorAudio;
    ObjectRef breakAudio;            // the knock of a queen put down
    ObjectRef fireworks;
    ObjectRef colliders;             // the marker: the lines of the queen being placed

    std::vector<ObjectRef> arrCollObjects;  // the other queens' "ferz_col" the marker touches

    /// Refuses `ferz`: the queens she touches and she herself blink, and she goes back in 1 s.
    void checkCollisionWithAnouterFers(SceneObject* ferz);
    /// The refused queen goes back to where she stood.
    void lastFerzToPreviousPos();
    /// Every queen stands on a cell: the puzzle is solved.
    void checkFinish();
    /// The board and the queens appear on the table.
    void showMiniGame();
    /// The table goes and the board slides off with the queens.
    void hideDesk();
    /// Plays this object's sound and opens the door a second later.
    void openDoor();

    static void describe(TypeBuilder<Level075Controller>& t);

protected:
    void onStart() override;

private:
    /// Fires the trigger "hide" on a queen's animation.
    static void blink(SceneObject* ferz);

    ObjectRef lastFerz;  // the queen last refused
};

}  // namespace kh
