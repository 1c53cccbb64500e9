#include "game/levels/Level094/level094_controller.h"

#include <charconv>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level094/level094_numbers.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
/// What a tile on a plate counts: its name as a whole number, except the tile "6", which reads
/// 9 the right way up and 6 turned over.
int valueOf(const SceneObject& tile) {
    const std::string& name = tile.name();
    if (name == "6") return tile.localScale().x < 0 ? 6 : 9;
    int value = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error != std::errc() || end != name.data() + name.size()) {
        logError("Level094Controller: the tile " + tile.path() + " is not named after a number");
        return 0;
    }
    return value;
}
/// Makes `board` the parent of `tile` where it lies, its own scale kept as it is: a 6 turned
/// over (scale -1, -1) stays a turned 6 rather than becoming a 9 turned half round.
void carryOnBoard(SceneObject& tile, SceneObject& board) {
    Vec3 world = tile.position();
    tile.setParent(&board, false);
    tile.setLocalPosition(board.inverseTransformPoint(world));
}
}  // namespace

int Level094Controller::sumOnPlates() const {
    int sum = 0;
    for (const ObjectRef& ref : arrNumbers) {
        SceneObject* tile = ref.get();
        if (!tile) continue;
        auto* number = tile->get<Level094Numbers>();
        if (number && number->isCollised) sum += valueOf(*tile);
    }
    return sum;
}

void Level094Controller::checkFinish() {
    if (sumOnPlates() != kTarget) return;
    if (AudioSource* magic = magicAudio.get()) magic->play();
    for (const ObjectRef& ref : arrNumbers) {
        SceneObject* tile = ref.get();
        if (!tile) continue;
        if (auto* box = tile->get<BoxCollider>()) box->setColliderEnabled(false);
        auto* number = tile->get<Level094Numbers>();
        if (number && number->isCollised)
            carryOnBoard(*tile, *desk.get());
        else
            tile->setActive(false);
    }
    invoke(&Level094Controller::hideDesk, 1);
}

void Level094Controller::hideDesk() {
    SceneObject& board = *desk.get();
    Vec3 p = board.position();
    tweenPosition(board, {-5, p.y, p.z}, 1);
    invoke(&Level094Controller::openDoor, 1);
}

void Level094Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level094Controller::describe(TypeBuilder<Level094Controller>& t) {
    t.field("arrNumbers", &Level094Controller::arrNumbers).required()
        .field("desk", &Level094Controller::desk).required()
        .field("magicAudio", &Level094Controller::magicAudio).required()
        .field("clickAudio", &Level094Controller::clickAudio).required();
    t.state("sumOnPlates", &Level094Controller::sumOnPlates);
    t.method("checkFinish", &Level094Controller::checkFinish)
        .method("hideDesk", &Level094Controller::hideDesk)
        .method("openDoor", &Level094Controller::openDoor);
}

KH_COMPONENT(Level094Controller)

}  // namespace kh
