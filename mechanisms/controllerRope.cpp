#include "mechanisms/controllerRope.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scenes/Fields.h"
#include "mechanisms/Motion.h"

namespace game {

bool controllerRope::down = false;
bool controllerRope::down1 = false;
bool controllerRope::down2 = false;

void controllerRope::describe(engine::Fields<controllerRope>& f) {
    f.field("Rope", &controllerRope::Rope)
        .required()
        .field("pos1", &controllerRope::pos1)
        .required()
        .field("pos2", &controllerRope::pos2)
        .required()
        .field("pos1nut", &controllerRope::pos1nut)
        .required()
        .field("pos2nut", &controllerRope::pos2nut)
        .required()
        .field("nutbam", &controllerRope::nutbam)
        .required();
}

void controllerRope::start() {
    detachPoints({&pos1, &pos2, &pos1nut, &pos2nut});
    // Each plate clears the shared flags: a level starts with nothing pressed.
    down = false;
    down1 = false;
    down2 = false;
}

void controllerRope::update() {
    down = down1 || down2;
    const float dt = engine().time().deltaTime();
    glideToward(Rope, down ? pos2 : pos1, dt);
    glideToward(nutbam, down ? pos2nut : pos1nut, dt);
}

void controllerRope::standing(engine::Collider& other, bool on) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "Player") down1 = on;
    if (tag == "PlayerIce") down2 = on;
}

void controllerRope::onTriggerEnter(engine::Collider& other) { standing(other, true); }
void controllerRope::onTriggerStay(engine::Collider& other) { standing(other, true); }
// Leaving one plate clears the flag for the whole class; another plate the character still
// stands on sets it again at its next overlap notice.
void controllerRope::onTriggerExit(engine::Collider& other) { standing(other, false); }

} // namespace game
