/*
 * Looks a level up in the scene list before loading it, by build index or by name, and falls back
 * to the menu scene with a log line when there is no entry.
 */
#include "level/SceneFlow.h"

#include "engine/core/Engine.h"

namespace game {

namespace {
void toMenu(engine::Engine& engine, const std::string& level) {
    engine.log().info("level " + level + " is not in the game yet: back to the menu");
    engine.scenes().loadScene(std::string(kMenuScene));
}
} // namespace

void loadLevelOrMenu(engine::Engine& engine, int buildIndex) {
    if (engine.scenes().findEntry(buildIndex)) {
        engine.scenes().loadScene(buildIndex);
    } else {
        toMenu(engine, std::to_string(buildIndex));
    }
}

void loadLevelOrMenu(engine::Engine& engine, const std::string& name) {
    if (engine.scenes().findEntry(name)) {
        engine.scenes().loadScene(name);
    } else {
        // The quotes tell a name from a build index in the log.
        toMenu(engine, "'" + name + "'");
    }
}

} // namespace game
