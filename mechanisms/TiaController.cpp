/*
 * Each frame, turns its local x into a target angle and eases the linked mirrors towards it.
 */
#include "mechanisms/TiaController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "mechanisms/Motion.h"

namespace game {

void TiaController::describe(engine::Fields<TiaController>& f) {
    f.field("angle", &TiaController::angle)
        .field("guong", &TiaController::guong)
        .required()
        .field("guong2", &TiaController::guong2);
}

void TiaController::start() { detachPoints({&guong2}); }

void TiaController::update() {
    const float dt = engine().time().deltaTime();
    x = transform().localPosition().x * angle;
    turnToward(guong, x, dt);
    // With `angle` 30 and a local x of 1.5, the targets are 45 and 90 degrees.
    turnToward(guong2, 2.0f * x, dt);
}

} // namespace game
