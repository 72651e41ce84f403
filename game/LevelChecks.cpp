#include "game/LevelChecks.h"

#include <string>

#include "characters/FireController.h"
#include "characters/IceController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/SceneChecker.h"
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
    }
}

} // namespace

void registerLevelChecks() { engine::SceneChecks::add("level", checkLevel); }

} // namespace game
