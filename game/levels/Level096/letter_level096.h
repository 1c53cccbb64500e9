#pragma once
// The closing letter of the last door. It waits folded away (the scene sets it so: no scale, a
// half turn) and unfolds when the door has opened, in Russian for players whose phone speaks
// Russian, Ukrainian or Belarusian and in English for everyone else. Asked to show itself once
// more (a tap on the open letter) it takes the player back to the main menu.
#include "engine/core/core.h"

namespace kh {

class LetterLevel096 : public Component {
public:
    ObjectRef letterEn;  // the English text of the letter
    ObjectRef letterRu;  // the Russian text of the letter

    /// Unfolds the letter; once it is open, goes to the main menu instead.
    void showLetter();
    /// The same as showLetter: the door calls it when it has swung open.
    void doorIsOpeneed();
    /// Folds the letter away; a second later its object is switched off.
    void hideLetter();
    /// Switches the letter's own object off.
    void disableObject();

    static void describe(TypeBuilder<LetterLevel096>& t);

protected:
    void onStart() override;

private:
    bool isShowed = false;
};

}  // namespace kh
