/*
 * Builds a rating window into the active scene from one of two layout files, chosen by an index.
 * The two layout names come in as described fields, and two actions without parameters stand for
 * the two choices, so scene data can trigger them.
 */
#include "services/rating/RateGameCallColtrol.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/LayoutBuilder.h"

namespace game {

engine::Ref<RateGameCallColtrol> RateGameCallColtrol::Instance;

void RateGameCallColtrol::describe(engine::Fields<RateGameCallColtrol>& f) {
    f.field("hc", &RateGameCallColtrol::hc)
        .field("vc", &RateGameCallColtrol::vc)
        .action("CallRate1", [](RateGameCallColtrol& c) { c.CallRate(1); })
        .action("CallRate2", [](RateGameCallColtrol& c) { c.CallRate(2); });
}

void RateGameCallColtrol::awake() {
    Instance = engine::refTo(this);
    engine().scenes().dontDestroyOnLoad(gameObject());
}

void RateGameCallColtrol::CallRate(int index) {
    const std::string& layout = index == 1 ? hc : vc;
    std::string error;
    // The builder reports failure by its result and puts the reason in error. A failed build ends
    // in the log only, so whoever called CallRate is not told.
    if (!engine::buildScreenLayoutFile(engine().scenes().activeScene(), layout, error)) {
        engine().log().error("rating window: none made from '" + layout + "': " + error);
    }
}

} // namespace game
