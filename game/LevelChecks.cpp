#include "game/LevelChecks.h"

#include <string>

#include "characters/FireController.h"
#include "characters/IceController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/scenes/SceneChecker.h"
#include "engine/scenes/SceneProperties.h"
#include "level/ExitDoor.h"
#include "level/InputManager.h"
#include "level/KCtext.h"
#include "level/KimCuong.h"

namespace game {

namespace {

template <class T>
int countOf(const engine::Scene& scene) {
    int n = 0;
    for (const auto& object : scene.objects()) n += static_cast<int>(object->getComponents<T>().size());
    return n;
}

void expectOne(int count, const char* what, std::vector<std::string>& problems) {
    if (count != 1) problems.push_back("needs exactly one " + std::string(what) + ", has " + std::to_string(count));
}

// The level interface's buttons fill the bottom 3 units of the 16:9 view (192 of 720 pixels). In a
// level of the build list, a character standing where it starts stays above them even with the
// camera at its lowest: its feet (0.6 below its origin) at least this far above the view's bottom
// edge. Playgrounds and test scenes are free to differ.
constexpr float kFloorLine = 3.5f;
constexpr float kViewHalfHeight = 5.625f;
constexpr float kFeet = 0.6f;
constexpr float kLowYWhenUnset = -2.0f; // the camera's own default

bool inBuildList(const engine::Scene& scene) {
    for (const engine::SceneEntry& entry : scene.engine().scenes().sceneList()) {
        if (entry.file == scene.name()) return true;
    }
    return false;
}

template <class T>
void checkFloorLine(const engine::Scene& scene, std::vector<std::string>& problems) {
    if (!inBuildList(scene)) return;
    const float viewBottom = scene.properties().getFloat("lowY", kLowYWhenUnset) - kViewHalfHeight;
    for (const auto& object : scene.objects()) {
        if (!object->getComponent<T>()) continue;
        const float feet = object->transform().position().y - kFeet - viewBottom;
        if (feet + 1e-3f < kFloorLine) {
            problems.push_back("'" + object->name() + "' starts " + std::to_string(feet) +
                               " units above the view's bottom edge, behind the buttons: the floor line is " +
                               std::to_string(kFloorLine));
        }
    }
}

void checkLevel(const engine::Scene& scene, std::vector<std::string>& problems) {
    const int diamonds = countOf<KimCuong>(scene);
    const int fireDoors = countOf<OpenDoor>(scene);
    const int iceDoors = countOf<openDoorIce>(scene);
    const int fires = countOf<FireController>(scene);
    const int ices = countOf<IceController>(scene);
    if (diamonds > 0 || fireDoors > 0 || iceDoors > 0) expectOne(countOf<KCtext>(scene), "counter panel", problems);
    if (fires + ices + fireDoors + iceDoors + countOf<InputManager>(scene) > 0) {
        expectOne(fires, "fire character", problems);
        expectOne(ices, "ice character", problems);
        expectOne(fireDoors, "fire door", problems);
        expectOne(iceDoors, "ice door", problems);
        checkFloorLine<FireController>(scene, problems);
        checkFloorLine<IceController>(scene, problems);
    }
}

} // namespace

void registerLevelChecks() { engine::SceneChecks::add("level", checkLevel); }

} // namespace game
