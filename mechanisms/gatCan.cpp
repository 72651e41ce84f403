/*
 * Reads the lever's side from its rotation each frame and drives either one object or two mirrors
 * from it. No side is stored, so tipping the lever during a movement changes the target in the
 * next update.
 */
#include "mechanisms/gatCan.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "mechanisms/Motion.h"

namespace game {

void gatCan::describe(engine::Fields<gatCan>& f) {
    f.field("Rope", &gatCan::Rope)
        .field("pos1", &gatCan::pos1)
        .field("pos2", &gatCan::pos2)
        .field("guong", &gatCan::guong)
        .field("guong2", &gatCan::guong2);
}

bool gatCan::on() const { return leverIsOn(transform().rotation()); }

void gatCan::start() {
    if (Rope) detachPoints({&pos1, &pos2});
}

void gatCan::update() {
    const bool isOn = on();
    const float dt = engine().time().deltaTime();
    if (Rope) {
        glideToward(Rope, isOn ? pos2 : pos1, dt);
        return;
    }
    // On gives 0 degrees for `guong` and -90 for `guong2`; off gives 90 for both.
    const LeverMirrorAngles target = leverMirrorAngles(isOn);
    turnToward(guong, target.guong, dt);
    turnToward(guong2, target.guong2, dt);
}

} // namespace game
