#include "mechanisms/dongBang.h"

#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "mechanisms/Growth.h"

namespace game {

void dongBang::describe(engine::Fields<dongBang>& f) {
    f.field("snow", &dongBang::snow).required().field("snowScaleMax", &dongBang::snowScaleMax);
}

void dongBang::start() { dongbang = false; }

void dongBang::update() {
    if (!dongbang) return;
    engine::GameObject* sheet = snow.get();
    if (!sheet) return; // nothing to grow: a level set-up error the scene checker reports
    if (!growOneFrame(*sheet, snowScaleMax)) return;
    dongbang = false;
    retire(gameObject());
}

} // namespace game
