/*
 * Makes the rating classes known to the engine by text name. Component types go into one registry,
 * from which they can be added to an object, while prefabs go into another, from which a whole
 * scene object is made. registerRating has to run before anything looks one of these names up.
 */
#include "services/rating/RatingSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/Prefabs.h"
#include "services/promo/ScreenPrefab.h"
#include "services/rating/DemoScript.h"
#include "services/rating/GameManager.h"
#include "services/rating/RateGame.h"
#include "services/rating/RateGameCallColtrol.h"
#include "services/rating/bildirim.h"

namespace game {

namespace {

/// A scene object that is only the component T, of the class of T's name.
template <class T>
void addComponentPrefab(const std::string& className) {
    // The lambda captures nothing and T is fixed at compile time. The object takes its name from
    // the context, not from className, so several objects made from one prefab can have different
    // names.
    engine::Prefabs::add(className, [](engine::PrefabContext& context) {
        engine::GameObject& object = context.scene.createObject(context.name);
        object.addComponent<T>();
        return &object;
    });
}

} // namespace

void registerRating() {
    engine::ComponentTypes::add<RateGame>("RateGame");
    engine::ComponentTypes::add<GameManager>("GameManager");
    engine::ComponentTypes::add<RateGameCallColtrol>("RateGameCallColtrol");
    engine::ComponentTypes::add<bildirim>("bildirim");
    engine::ComponentTypes::add<DemoScript>("DemoScript");
    // The same text as the component type above, but here it yields an object that already carries
    // the component.
    addComponentPrefab<RateGameCallColtrol>("RateGameCallColtrol");
    addComponentPrefab<bildirim>("bildirim");
    addScreenPrefab("RatingWindow", "ui/layouts/rate_game.json");
    addScreenPrefab("ServiceDemo", "ui/layouts/service_demo.json");
}

} // namespace game
