/*
 * Offers the log console in two ways: as a registered component and prefab for scenes to place,
 * and as an object created directly in the persistent scene. The build flag only decides the
 * default answer; neither way checks it.
 */
#include "diagnostics/DebugConsole.h"

#include "diagnostics/DebuggerWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/Prefabs.h"

namespace game {

bool consoleOnByDefault() {
#if defined(EMBERFROST_DEBUG_CONSOLE)
    return true;
#else
    return false;
#endif
}

void registerDiagnostics() {
    engine::ComponentTypes::add<DebuggerWindow>("DebuggerWindow");
    engine::Prefabs::add("DebuggerWindow", [](engine::PrefabContext& context) {
        engine::GameObject& root = context.scene.createObject(context.name);
        root.addComponent<DebuggerWindow>();
        return &root;
    });
}

void addDebugConsole(engine::Engine& engine) {
    // Built by hand, so this does not depend on registerDiagnostics having run.
    engine::GameObject& console = engine.scenes().persistentScene().createObject("DebuggerWindow");
    console.addComponent<DebuggerWindow>();
}

} // namespace game
