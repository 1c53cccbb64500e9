/*
 * Keeps the lit arrows as one text and judges them when the sixth lights up. clickToArrow splits
 * currentPass and password at "n", adds or removes the tapped name, then compares names without
 * regard to the order of lighting. The count doubles as a lock: at 6 further taps are ignored,
 * whether finish or restartLevel is pending. onStart has to set password before the first tap.
 */
#include "game/levels/Level069/level069_controller.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/levels/level_kit.h"
#include "game/ui/restart_level.h"

namespace kh {

namespace {
constexpr int kLitToJudge = 6;

/// The entries of `text` split at every "n": the first one is what comes before the first "n"
/// (empty for a text that starts with one).
std::vector<std::string> splitAtN(const std::string& text) {
    // One entry exists from the start, so back() is valid for the first character. Splitting
    // "narrow1narrow3" gives a leading empty entry, "arrow1" and "arrow3", which works because the
    // arrow names hold no "n" of their own.
    std::vector<std::string> parts{""};
    for (char c : text) {
        if (c == 'n') parts.emplace_back();
        else parts.back().push_back(c);
    }
    return parts;
}

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

// The note beside the board: the up, right, down-left, up-left, left-right and curving-up arrows.
void Level069Controller::onStart() { password = "navjdj5xnzohl7uymakm0qydemt9qqjbpa40duusnd08"; }

void Level069Controller::clickToArrow(SceneObject* arrow) {
    if (!arrow) {
        logError("Level069Controller: clickToArrow without an arrow");
        return;
    }
    if (count == kLitToJudge) return;
    count = 0;
    std::vector<std::string> lit = splitAtN(currentPass);
    const std::vector<std::string> answer = splitAtN(password);
    const std::string& name = arrow->name();
    SceneObject* light = level::childOf(arrow, "podsvet");
    if (!light) logError("Level069Controller: " + arrow->path() + " has no child \"podsvet\"");

    const bool judge = lit.size() == kLitToJudge;  // five were lit before this tap
    if (contains(lit, name)) {
        // Rebuilt from the entries, so "arrow1" never takes a piece out of "arrow11".
        std::string rest;
        for (size_t i = 1; i < lit.size(); ++i)
            if (lit[i] != name) rest += "n" + lit[i];
        currentPass = rest;
        if (light) light->setActive(false);
    } else {
        currentPass += "n" + name;
        if (light) light->setActive(true);
    }
    lit = splitAtN(currentPass);
    // The leading entry is skipped. No name is in the lit list twice, so six hits mean the whole
    // answer, while five right and one wrong give 5. Putting out one of five lights also gets
    // here, but the four names left can't reach 6.
    if (judge)
        count = int(std::count_if(lit.begin() + 1, lit.end(), [&](const std::string& n) { return contains(answer, n); }));

    if (count == kLitToJudge) invoke(&Level069Controller::finish, 0.3f);
    // Seven entries are the leading one and six names. The 6 stored below is no score: it locks
    // the board for the half second until the restart.
    if (lit.size() == kLitToJudge + 1 && count != kLitToJudge) {
        playSoundOf(errorAudio.get());
        invoke(&Level069Controller::restartLevel, 0.5f);
        count = kLitToJudge;
    }
}

void Level069Controller::finish() {
    playSoundOf(magicAudio.get());
    invoke(&Level069Controller::openDoor, 0.8f);
}

void Level069Controller::restartLevel() {
    auto* restart = game().findComponent<RestartLevel>(true);
    if (!restart) {
        logError("Level069Controller: the scene has no RestartLevel");
        return;
    }
    restart->restartLevel();
}

void Level069Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level069Controller::describe(TypeBuilder<Level069Controller>& t) {
    t.field("magicAudio", &Level069Controller::magicAudio).required()
        .field("errorAudio", &Level069Controller::errorAudio).required();
    t.state("password", &Level069Controller::password)
        .state("currentPass", &Level069Controller::currentPass)
        .state("count", &Level069Controller::count);
    t.method("clickToArrow", &Level069Controller::clickToArrow)
        .method("finish", &Level069Controller::finish)
        .method("restartLevel", &Level069Controller::restartLevel)
        .method("openDoor", &Level069Controller::openDoor);
}

KH_COMPONENT(Level069Controller)

}  // namespace kh
