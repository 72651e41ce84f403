/*
 * Counts down in unscaled time and then loads NextScenes by name, or loads it at once through
 * Next. goToScene feeds it: showing the overlay runs onEnable, which restarts the wait.
 */
#include "menus/LoadingScenesControll.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"

namespace game {

void LoadingScenesControll::describe(engine::Fields<LoadingScenesControll>& f) {
    f.field("NextScenes", &LoadingScenesControll::NextScenes)
        .field("countTime", &LoadingScenesControll::countTime)
        .action("Next", &LoadingScenesControll::Next);
}

void LoadingScenesControll::onEnable() { countTime = kWait; }

void LoadingScenesControll::update() {
    countTime -= engine().time().unscaledDeltaTime();
    if (countTime > 0.0f) return;
    countTime = kAgain;
    engine().scenes().loadScene(NextScenes);
}

void LoadingScenesControll::Next() { engine().scenes().loadScene(NextScenes); }

void goToScene(engine::Engine& engine, const engine::Ref<LoadingScenesControll>& overlay, const std::string& name) {
    LoadingScenesControll* loading = overlay.get();
    if (!loading) {
        engine.scenes().loadScene(name);
        return;
    }
    // Set before the overlay is shown, so the name is in place when the countdown or the skip
    // button reads it.
    loading->NextScenes = name;
    loading->gameObject().setActive(true);
    // Nothing here restores the time scale; the demo scenes set it to 1 in their own start.
    engine.time().setTimeScale(0.0f);
}

} // namespace game
