/*
 * Runs the fight as a chain of delayed calls: fire picks a head and starts its breath,
 * showOpenHead turns the breath into flames and costs the player health, and hideFire ends them
 * and queues fire again. randomHead holds the current turn's head, through which the pictures are
 * chosen. The bucket breaks the chain by cancelling this component's pending calls; then atackHead
 * or the bucket's own timer has to start the next turn. The chain ends in restartLevel, or in
 * hideBody and openDoor.
 */
#include "game/levels/Level036/level036_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level036/level036_head.h"
#include "game/levels/Level036/level036_vedro.h"
#include "game/levels/level_kit.h"
#include "game/ui/restart_level.h"

namespace kh {

namespace {
constexpr float kFirstTurn = 1.5f;
// Left undisturbed, a turn is 2 s of breath, 1 s of flames and 1 s of rest, so a new one begins
// every 4 s.
constexpr float kBreathSeconds = 2;
constexpr float kFireSeconds = 1;
constexpr float kRestSeconds = 1;

void setChildActive(SceneObject* head, const char* name, bool on) {
    if (SceneObject* child = level::childOf(head, name))
        child->setActive(on);
    else if (head)
        logError(std::string("Level036Controller: no child \"") + name + "\" on " + head->path());
}
}  // namespace

void Level036Controller::onStart() {
    invoke(&Level036Controller::fire, kFirstTurn);
    vedro = game().findComponent<Level036Vedro>();
    if (!vedro) logError("Level036Controller: no Level036Vedro in the scene");
}

SceneObject* Level036Controller::currentHead() const {
    // Before the first turn randomHead is -1, which gives nullptr here.
    if (randomHead < 0 || randomHead >= static_cast<int>(arrHeads.size())) return nullptr;
    return arrHeads[randomHead].get();
}

const Picture* Level036Controller::pictureFor(const std::vector<Picture>& list, const char* field) const {
    // A list with a single entry serves the outer heads but fails, with a log, on the middle one;
    // the head then keeps its present picture.
    const size_t entry = randomHead == 1 ? 1 : 0;
    if (entry >= list.size()) {
        logError(std::string("Level036Controller: ") + field + " has no entry " + std::to_string(entry));
        return nullptr;
    }
    return &list[entry];
}

void Level036Controller::setHeadPicture(const std::vector<Picture>& list, const char* field) {
    SceneObject* head = currentHead();
    if (!head) return;
    const Picture* picture = pictureFor(list, field);
    if (!picture) return;
    if (auto* sprite = head->get<Sprite>())
        sprite->picture = *picture;
    else
        logError("Level036Controller: no Sprite on " + head->path());
}

void Level036Controller::fire() {
    bool anyStanding = false;
    for (const ObjectRef& h : arrHeads)
        if (SceneObject* head = h.get(); head && head->activeSelf()) anyStanding = true;
    // The draw below repeats until it hits a standing head, so it must not begin when none is
    // left.
    if (!anyStanding) {
        invoke(&Level036Controller::hideBody, 1);
        return;
    }
    Random& dice = game().random("Level036Controller");
    SceneObject* head = nullptr;
    do {
        randomHead = dice.range(0, static_cast<int>(arrHeads.size()));
        head = arrHeads[randomHead].get();
    } while (!head || !head->activeSelf());

    setHeadPicture(arrTopHeads, "arrTopHeads");
    setChildActive(head, "vozdyx", true);
    // Every head is closed to the sword as a turn begins, so one opened in an earlier turn can't
    // be struck in this one.
    for (const ObjectRef& h : arrHeads)
        if (SceneObject* other = h.get())
            if (auto* access = other->get<Level036Head>()) access->isHeadAccess = false;
    isAirShowing = true;
    // The bucket compares this with the name of the head it touches, so the heads need distinct
    // names.
    head_name = head->name();
    invoke(&Level036Controller::showOpenHead, kBreathSeconds);
}

void Level036Controller::showOpenHead() {
    SceneObject* head = currentHead();
    if (!head) return;
    setHeadPicture(arrOpenHeads, "arrOpenHeads");
    setChildActive(head, "vozdyx", false);
    if (SceneObject* flames = level::childOf(head, "fire")) {
        flames->setActive(true);
        // Shrunk to nothing first, so that the flames grow afresh each turn whatever size the last
        // one left.
        tweenScale(*flames, {0, 0, 0}, 0);
        tweenScale(*flames, {1, 1, 1}, 0.5f);
    } else {
        logError("Level036Controller: no child \"fire\" on " + head->path());
    }
    SceneObject* blaze = atack.get();
    if (!blaze) return;
    blaze->setActive(true);
    // Queued before declineHpUser, which cancels it again when this fire was the last the player
    // could take.
    invoke(&Level036Controller::hideFire, kFireSeconds);
    isAirShowing = false;
    --hp_user_count;
    declineHpUser();
}

void Level036Controller::declineHpUser() {
    SceneObject* bar = hp_user.get();
    if (!bar) return;
    if (hp_user_count > 0) {
        // Taking 1/n of the present height, with n already lowered, gives equal steps: from a
        // count of 4, n is 3, 2 and 1, and the bar goes to 2/3, 1/3 and 0 of its full height. The
        // current scale is the starting point, so one 0.2 s tween must finish before the next
        // step.
        const Vec3 s = bar->lossyScale();
        tweenScale(*bar, {s.x, s.y - s.y / hp_user_count, s.z}, 0.2f);
    }
    if (hp_user_count == 1) {
        // Burnt: the fire stays on the head until the level starts over.
        cancelInvoke();
        // Has to come after cancelInvoke, which would otherwise drop the restart together with
        // hideFire.
        invoke(&Level036Controller::restartLevel, 1);
    }
}

void Level036Controller::hideFire() {
    SceneObject* head = currentHead();
    if (!head) return;
    setChildActive(head, "fire", false);
    // randomHead still points at this head until fire draws another, so its picture is restored
    // before the next turn.
    headToNormalState();
    invoke(&Level036Controller::fire, kRestSeconds);
    if (SceneObject* blaze = atack.get()) blaze->setActive(false);
}

void Level036Controller::headToNormalState() { setHeadPicture(arrNormalHeads, "arrNormalHeads"); }

// Acts on the head of the current turn, so the bucket calls it before a new fire can change
// randomHead.
void Level036Controller::hideAir() { setChildActive(currentHead(), "vozdyx", false); }

void Level036Controller::atackHead(SceneObject* head) {
    if (!head) {
        logError("Level036Controller: atackHead without a head");
        return;
    }
    auto* access = head->get<Level036Head>();
    if (!access) {
        logError("Level036Controller: no Level036Head on " + head->path());
        return;
    }
    // The bucket's douse raises this flag; a blow at a closed head costs nothing and leaves the
    // turn running.
    if (!access->isHeadAccess) return;
    SceneObject* blade = sword.get();
    if (!blade) return;
    playSoundOf(blade);
    head->setActive(false);
    --hp_boss_count;
    // The bucket still has its headToNormalState pending from the dousing. Left alone, it would
    // call fire too, and a second chain of turns would run beside the one queued below.
    if (vedro) vedro->cancelInvoke();
    declineHpBoss();
    cancelInvoke();
    invoke(&Level036Controller::fire, kRestSeconds);
}

void Level036Controller::declineHpBoss() {
    SceneObject* bar = hp_boss.get();
    // The check on the count also keeps the division below away from zero.
    if (!bar || hp_boss_count <= 0) return;
    const Vec3 s = bar->lossyScale();
    tweenScale(*bar, {s.x - s.x / hp_boss_count, s.y, s.z}, 0.2f);
}

void Level036Controller::hideBody() {
    SceneObject* dragon = body.get();
    if (!dragon) return;
    const Vec3 p = dragon->position();
    tweenPosition(*dragon, {-4.7f, p.y, p.z}, 1.3f);
    // The crawl lasts 1.3 s, so openDoor runs 0.2 s after the body has stopped.
    invoke(&Level036Controller::openDoor, 1.5f);
}

void Level036Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level036Controller::restartLevel() {
    if (RestartLevel* restart = game().findComponent<RestartLevel>())
        restart->restartLevel();
    else
        logError("Level036Controller: no RestartLevel in the scene");
}

void Level036Controller::describe(TypeBuilder<Level036Controller>& t) {
    t.field("atack", &Level036Controller::atack).required()
        .field("hp_user", &Level036Controller::hp_user).required()
        .field("hp_boss", &Level036Controller::hp_boss).required()
        .field("sword", &Level036Controller::sword).required()
        .field("body", &Level036Controller::body).required()
        .field("arrHeads", &Level036Controller::arrHeads)
        .field("arrOpenHeads", &Level036Controller::arrOpenHeads)
        .field("arrTopHeads", &Level036Controller::arrTopHeads)
        .field("arrNormalHeads", &Level036Controller::arrNormalHeads)
        .field("hp_user_count", &Level036Controller::hp_user_count)
        .field("hp_boss_count", &Level036Controller::hp_boss_count);
    t.state("head_name", &Level036Controller::head_name)
        .state("isAirShowing", &Level036Controller::isAirShowing)
        .state("randomHead", &Level036Controller::randomHead);
    t.method("fire", &Level036Controller::fire)
        .method("atackHead", &Level036Controller::atackHead)
        .method("hideAir", &Level036Controller::hideAir)
        .method("headToNormalState", &Level036Controller::headToNormalState)
        .method("restartLevel", &Level036Controller::restartLevel)
        .method("showOpenHead", &Level036Controller::showOpenHead)
        .method("hideFire", &Level036Controller::hideFire)
        .method("hideBody", &Level036Controller::hideBody)
        .method("openDoor", &Level036Controller::openDoor);
}

KH_COMPONENT(Level036Controller)

}  // namespace kh
