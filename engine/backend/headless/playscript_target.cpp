/*
 * Turns the text of a command's aim into a PlayTarget, and a PlayTarget into an object or a screen
 * point. Parsing needs only the text and the type registry; the game's objects are searched anew
 * at each resolve call, so the answer fits the scene of that moment. resolveScreen goes through
 * resolveObject unless the target is a plain point. A failure gives an empty result and a message
 * in `error`, which stays untouched on success.
 */
#include "engine/backend/headless/playscript_target.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/game.h"
#include "engine/core/type_registry.h"
#include "engine/input/screen_mapping.h"

namespace kh {

std::optional<float> parseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* begin = text.data();
    // from_chars takes a leading minus but no plus, so the plus is stepped over here.
    if (*begin == '+') ++begin;
    float v = 0;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), v);
    // The end check refuses trailing text such as "12px"; isfinite is needed because from_chars
    // also reads "inf" and "nan".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> parseInteger(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

namespace {
/// "X,Y" as two numbers.
std::optional<Vec2> parsePair(const std::string& text) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    auto x = parseNumber(text.substr(0, comma));
    // A second comma lands in this half and makes parseNumber fail, so "1,2,3" is not a pair.
    auto y = parseNumber(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

/// Picks the one candidate: the only one, else the only active one.
SceneObject* pickOne(const std::vector<SceneObject*>& all, const std::string& what, std::string& error) {
    if (all.size() == 1) return all.front();
    if (all.empty()) {
        error = "no object " + what;
        return nullptr;
    }
    std::vector<SceneObject*> active;
    for (auto* o : all)
        if (o->activeInHierarchy()) active.push_back(o);
    // Inactive namesakes do not make a target ambiguous as long as exactly one candidate is
    // active.
    if (active.size() == 1) return active.front();
    // At least two candidates are left here, so all[1] exists.
    error = std::to_string(all.size()) + " objects " + what + " (" + all[0]->path() + ", " + all[1]->path() +
            (all.size() > 2 ? ", ..." : "") + "): use a path";
    return nullptr;
}
}  // namespace

std::optional<PlayTarget> PlayTarget::parse(const std::string& token, std::string& error) {
    PlayTarget t;
    t.text = token;
    if (token.empty()) {
        error = "empty target";
        return std::nullopt;
    }
    if (auto p = parsePair(token)) {
        t.kind = Kind::Screen;
        t.screen = *p;
        return t;
    }
    std::string rest = token;
    // The offset has to go before the '@' search, or it would end up in the class name:
    // "Box@Door+10,-5" gives offset (10, -5) and leaves "Box@Door". A plus not followed by a pair
    // stays part of the name, as in "A+B".
    if (size_t plus = rest.rfind('+'); plus != std::string::npos && plus > 0) {
        if (auto off = parsePair(rest.substr(plus + 1))) {
            t.offset = *off;
            rest = rest.substr(0, plus);
        }
    }
    if (size_t at = rest.rfind('@'); at != std::string::npos) {
        std::string cls = rest.substr(at + 1);
        t.type = TypeRegistry::instance().find(cls);
        if (!t.type) {
            error = "unknown component class \"" + cls + "\" in target \"" + token + "\"";
            return std::nullopt;
        }
        rest = rest.substr(0, at);
        t.kind = rest.empty() ? Kind::ClassOnly : Kind::Object;
    }
    if (t.kind == Kind::Object && rest.empty()) {
        error = "target \"" + token + "\" names no object";
        return std::nullopt;
    }
    t.path = rest;
    return t;
}

SceneObject* PlayTarget::resolveObject(const Game& game, std::string& error) const {
    if (kind == Kind::Screen) {
        error = "\"" + text + "\" is a screen point, not an object";
        return nullptr;
    }
    std::vector<SceneObject*> found;
    if (kind == Kind::ClassOnly) {
        game.forEachObject([&](SceneObject& o) {
            if (o.destroyed()) return;
            for (auto& c : o.components())
                if (!c->destroyed() && type->isInstance(c.get())) {
                    found.push_back(&o);
                    // Stops at the first match, so an object with two such components is listed
                    // once.
                    return;
                }
        });
        return pickOne(found, "carry " + type->name, error);
    }
    // Only text with a slash is looked up as a path; anything else must match an object's whole
    // name.
    if (path.find('/') != std::string::npos) {
        if (auto* o = game.findIncludingInactive(path)) return o;
        error = "no object at path \"" + path + "\"";
        return nullptr;
    }
    game.forEachObject([&](SceneObject& o) {
        if (!o.destroyed() && o.name() == path) found.push_back(&o);
    });
    return pickOne(found, "named \"" + path + "\"", error);
}

std::optional<Vec2> PlayTarget::resolveScreen(const Game& game, std::string& error) const {
    if (kind == Kind::Screen) return screen;
    SceneObject* o = resolveObject(game, error);
    if (!o) return std::nullopt;
    if (!o->activeInHierarchy()) {
        error = "object \"" + o->path() + "\" is inactive";
        return std::nullopt;
    }
    // Added after the mapping, so the offset is in screen pixels, not world units.
    return screenMappingOf(game).worldToScreen(o->position()) + offset;
}

}  // namespace kh
