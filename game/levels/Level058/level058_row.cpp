/*
 * Moves one washer per tap and then has the Level058Controller check the abacus. The isRight flags
 * of the washers hold the row's state: shaibaToLeft picks the first one still on the right and
 * getLeftShaibaCount counts those that aren't, so the controller judges flags, not positions. A
 * tap on a full row starts a timed return, and the row's collider is off until it ends.
 */
#include "game/levels/Level058/level058_row.h"

#include "engine/physics/box_collider.h"
#include "game/levels/Level058/level058_controller.h"
#include "game/levels/Level058/level058_shaiba.h"

namespace kh {

namespace {
constexpr float kLongStep = 1.9f;  // a row of four washers has the long rail
constexpr float kShortStep = 1.0f;

Level058Shaiba* shaibaOf(const ObjectRef& ref) {
    SceneObject* o = ref.get();
    auto* shaiba = o ? o->get<Level058Shaiba>() : nullptr;
    if (!shaiba) logError("Level058Row: an arrShaiba entry has no Level058Shaiba");
    return shaiba;
}
}  // namespace

void Level058Row::onStart() { items = game().find("Items"); }

void Level058Row::OnTouchDown(Vec2) { shaibaToLeft(); }

void Level058Row::shaibaToLeft() {
    for (auto& ref : arrShaiba) {
        Level058Shaiba* shaiba = shaibaOf(ref);
        if (!shaiba) return;
        if (!shaiba->isRight) continue;
        // The step depends on the number of washers alone: in a row of four each moves by 1.9, in
        // any other row by 1.
        shaiba->toLeft(arrShaiba.size() == 4 ? kLongStep : kShortStep);
        // Cleared before tellController, because checkFinish counts the flags right away and this
        // washer must already be among those on the left.
        shaiba->isRight = false;
        tellController();
        return;
    }
    // Every washer is on the left: the row goes back, and rests a moment before the next tap.
    setColliderEnabled(false);
    // The 0.3 s here and the 0.7 s in toStartPosition keep the row deaf to taps for 1 s in all.
    invoke(&Level058Row::toStartPosition, 0.3f);
    tellController();
}

int Level058Row::getLeftShaibaCount() const {
    int left = 0;
    // Entries without an object or a Level058Shaiba are left out of the count without a log.
    for (auto& ref : arrShaiba)
        if (SceneObject* o = ref.get())
            if (auto* shaiba = o->get<Level058Shaiba>(); shaiba && !shaiba->isRight) ++left;
    return left;
}

void Level058Row::toStartPosition() {
    for (auto& ref : arrShaiba)
        if (Level058Shaiba* shaiba = shaibaOf(ref)) shaiba->toStartPos();
    invoke(&Level058Row::enableCollider, 0.7f);
}

void Level058Row::enableCollider() { setColliderEnabled(true); }

void Level058Row::setColliderEnabled(bool on) {
    if (auto* box = object().get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level058Row: no BoxCollider on " + object().path());
}

void Level058Row::tellController() {
    SceneObject* holder = items.get();
    auto* controller = holder ? holder->get<Level058Controller>() : nullptr;
    // Without the controller the washers still move, but no tap on this row can solve the abacus.
    if (!controller) {
        logError("Level058Row: no Level058Controller on \"Items\"");
        return;
    }
    controller->checkFinish();
}

void Level058Row::describe(TypeBuilder<Level058Row>& t) {
    t.field("arrShaiba", &Level058Row::arrShaiba).required();
    t.message("OnTouchDown", &Level058Row::OnTouchDown);
    t.method("shaibaToLeft", &Level058Row::shaibaToLeft)
        .method("getLeftShaibaCount", &Level058Row::getLeftShaibaCount)
        .method("toStartPosition", &Level058Row::toStartPosition)
        .method("enableCollider", &Level058Row::enableCollider);
}

KH_COMPONENT(Level058Row)

}  // namespace kh
