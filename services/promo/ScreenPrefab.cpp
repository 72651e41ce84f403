/*
 * Registers a prefab that builds a whole screen from a layout file.
 */
#include "services/promo/ScreenPrefab.h"

#include "engine/scenes/Prefabs.h"
#include "engine/ui/LayoutBuilder.h"

namespace game {

void addScreenPrefab(const std::string& className, std::string layout) {
    // The lambda owns the path, as it runs after this call has returned.
    engine::Prefabs::add(className, [layout = std::move(layout)](engine::PrefabContext& context) {
        std::string error;
        engine::GameObject* root = engine::buildScreenLayoutFile(context.scene, layout, error);
        if (!root) context.fail(error);
        return root;
    });
}

} // namespace game
