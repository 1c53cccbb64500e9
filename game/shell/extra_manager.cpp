/*
 * Pads level numbers and finds the object under a point. The short overloads take screen points
 * and hand over to the long ones, which can also start from a world point and then ask the
 * PhysicsSystem. Without that system they return nullptr.
 */
#include "game/shell/extra_manager.h"

#include "engine/input/screen_mapping.h"
#include "engine/physics/physics_system.h"

namespace kh {

bool ExtraManager::isDesktop = true;

ExtraManager* ExtraManager::Instance() {
    Game& game = *Game::current();
    if (auto* m = game.findComponent<ExtraManager>(true)) return m;
    return game.createObject("ExtraManager")->add<ExtraManager>();
}

// Negative ids and those from 100 up come back unpadded: -1 gives "-1". The progress keys are
// built from this text, so other padding would lose touch with the states already stored.
std::string ExtraManager::getLevelId(int levelId) {
    if (levelId >= 0 && levelId < 10) return "00" + std::to_string(levelId);
    if (levelId >= 10 && levelId < 100) return "0" + std::to_string(levelId);
    return std::to_string(levelId);
}

SceneObject* ExtraManager::hit(Vec2 screenPos) { return hit(screenPos, true); }

SceneObject* ExtraManager::hit(Vec2 pos, bool isScreenPos) {
    auto* physics = game().subsystem<PhysicsSystem>();
    if (!physics) return nullptr;
    if (!isScreenPos) {
        auto* mapping = game().service<ScreenMapping>();
        // With no mapping the point cannot be turned into a screen position, so the test is made
        // in world space.
        if (!mapping) return physics->hitWorld(pos);
        pos = mapping->worldToScreen(Vec3(pos, 0));
    }
    return physics->hitScreen(pos);
}

SceneObject* ExtraManager::hitThroughObject(Vec2 screenPos, SceneObject* throughObject) {
    return hitThroughObject(screenPos, throughObject, true);
}

SceneObject* ExtraManager::hitThroughObject(Vec2 pos, SceneObject* throughObject, bool isScreenPos) {
    auto* physics = game().subsystem<PhysicsSystem>();
    if (!physics) return nullptr;
    if (!isScreenPos)
        if (auto* mapping = game().service<ScreenMapping>()) pos = mapping->worldToScreen(Vec3(pos, 0));
    return physics->hitThroughObject(pos, throughObject);
}

void ExtraManager::describe(TypeBuilder<ExtraManager>&) {}

KH_COMPONENT(ExtraManager)

}  // namespace kh
