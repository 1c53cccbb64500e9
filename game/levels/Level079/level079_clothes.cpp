/*
 * Steps a piece through its colours and records at once whether the chosen one matches goodColor;
 * the visible dye follows with a half-second tween.
 */
#include "game/levels/Level079/level079_clothes.h"

#include "engine/tween/tweens.h"

namespace kh {

namespace {
// Colours read from scene text are floats: compare them with a tolerance, not bit for bit.
bool sameColor(Color a, Color b) {
    // The squared distance, alpha included, must stay under 1e-10, a distance of 0.00001: one
    // channel off by 0.001 already differs.
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

void Level079Clothes::nextColor() {
    isGoodColor = false;
    if (arrColors.empty()) return;
    // From -1 the first tap picks entry 0; with three colours the fourth tap wraps from 2 back to
    // 0.
    ++colorNumber;
    if (colorNumber >= static_cast<int>(arrColors.size())) colorNumber = 0;
    Color shown = arrColors[colorNumber];
    if (sameColor(shown, goodColor)) isGoodColor = true;
    tweenColor(object(), shown, 0.5f);
}

void Level079Clothes::describe(TypeBuilder<Level079Clothes>& t) {
    t.field("arrColors", &Level079Clothes::arrColors).required()
        .field("goodColor", &Level079Clothes::goodColor);
    t.state("colorNumber", &Level079Clothes::colorNumber).state("isGoodColor", &Level079Clothes::isGoodColor);
    t.method("nextColor", &Level079Clothes::nextColor);
}

KH_COMPONENT(Level079Clothes)

}  // namespace kh
