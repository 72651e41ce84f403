/*
 * Makes the menu classes known to the engine under string names and adds a prefab for each screen
 * layout. The components give the screens their behaviour, while the layout files describe the
 * object trees. Registration has to come before a scene or layout asks for one of these names.
 */
#include "menus/MenuSetup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/Prefabs.h"
#include "engine/ui/LayoutBuilder.h"
#include "menus/AmbientSound.h"
#include "menus/AudioControl.h"
#include "menus/GameManagerDemo.h"
#include "menus/LevelBadge.h"
#include "menus/LoadingIndicator.h"
#include "menus/LoadingScenesControll.h"
#include "menus/MenuDemoControl.h"
#include "menus/MenuNavigator.h"
#include "menus/NormalSetLock.h"
#include "menus/buttonStartGame.h"
#include "menus/buttongSoundControl.h"
#include "menus/selectLevel.h"
#include "menus/splControl.h"

namespace game {

namespace {

/// A prefab whose object tree is a layout file: a scene places the screen as one object.
void addScreen(const std::string& className, std::string layout) {
    // The path is moved into the lambda because the parameter is gone once addScreen returns. The
    // layout builder is called inside the lambda, so a missing or broken file is reported when the
    // prefab is built, not when it is registered.
    engine::Prefabs::add(className, [layout = std::move(layout)](engine::PrefabContext& context) {
        std::string error;
        engine::GameObject* root = engine::buildScreenLayoutFile(context.scene, layout, error);
        // On failure the builder's text goes to the context and the null root is still returned.
        if (!root) context.fail(error);
        return root;
    });
}

} // namespace

void registerMenus() {
    // Class and name are given separately, so renaming a class leaves its registered name as it
    // was; changing the string breaks data that uses it.
    engine::ComponentTypes::add<AudioControl>("AudioControl");
    engine::ComponentTypes::add<buttongSoundControl>("buttongSoundControl");
    engine::ComponentTypes::add<AmbientSound>("AmbientSound");
    engine::ComponentTypes::add<buttonStartGame>("buttonStartGame");
    engine::ComponentTypes::add<selectLevel>("selectLevel");
    engine::ComponentTypes::add<LevelBadge>("LevelBadge");
    engine::ComponentTypes::add<NormalSetLock>("NormalSetLock");
    engine::ComponentTypes::add<LoadingScenesControll>("LoadingScenesControll");
    engine::ComponentTypes::add<MenuNavigator>("MenuNavigator");
    engine::ComponentTypes::add<LoadingIndicator>("LoadingIndicator");
    engine::ComponentTypes::add<splControl>("splControl");
    engine::ComponentTypes::add<MenuDemoControl>("MenuDemoControl");
    engine::ComponentTypes::add<GameManagerDemo>("GameManagerDemo");
    addScreen("Splash", "ui/layouts/splash.json");
    addScreen("DemoMenu", "ui/layouts/demo_menu.json");
    addScreen("DemoLevel", "ui/layouts/demo_level.json");
    addScreen("MainMenu", "ui/layouts/menu.json");
}

} // namespace game
