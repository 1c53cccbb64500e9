#pragma once
// A piece of the mannequin's clothes: each tap dyes it the next colour of its list, and it knows
// whether the colour it shows now is the one the tailor's ghost wants.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level079Clothes : public Component {
public:
    std::vector<Color> arrColors;  // the dyes, in the order the taps go through them
    Color goodColor;               // the colour the ghost is dreaming of

    /// Dyes the piece the next colour of `arrColors` (the first after the last) over 0.5 s.
    void nextColor();

    bool goodColorShown() const { return isGoodColor; }

    static void describe(TypeBuilder<Level079Clothes>& t);

private:
    int colorNumber = -1;  // the colour shown; -1 until the first tap (the undyed cloth)
    bool isGoodColor = false;
};

}  // namespace kh
