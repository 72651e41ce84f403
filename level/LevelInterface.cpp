/*
 * Builds the level interface from its layout file; when that gives no root object, the error text
 * goes to the prefab context and the caller gets null.
 */
#include "level/LevelInterface.h"

#include "engine/scenes/Prefabs.h"
#include "engine/ui/LayoutBuilder.h"

namespace game {

namespace {
constexpr const char* kLayout = "ui/layouts/level.json";
} // namespace

engine::GameObject* buildLevelInterface(engine::PrefabContext& context) {
    std::string error;
    engine::GameObject* root = engine::buildScreenLayoutFile(context.scene, kLayout, error);
    if (!root) context.fail(error);
    return root;
}

} // namespace game
