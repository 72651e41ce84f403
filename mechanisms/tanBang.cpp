#include "mechanisms/tanBang.h"

#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "mechanisms/Growth.h"

namespace game {

void tanBang::describe(engine::Fields<tanBang>& f) {
    f.field("water", &tanBang::water).required().field("snowScaleMax", &tanBang::snowScaleMax);
}

void tanBang::start() { tanbang = false; }

void tanBang::update() {
    if (!tanbang) return;
    engine::GameObject* body = water.get();
    if (!body) return; // nothing to grow: a level set-up error the scene checker reports
    if (!growOneFrame(*body, snowScaleMax)) return;
    tanbang = false;
    retire(gameObject());
}

} // namespace game
