/*
 * Trigger notices set one flag per kind of visitor, and each frame merges them into `down`, which
 * picks the points the hanging object and the button glide to. With `deNut` set, pressed frames
 * refill `t`, while each free frame starts a one-step routine that drains it and moves the object
 * back once it has run out.
 */
#include "mechanisms/controllerRope2.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Slider.h"
#include "mechanisms/Motion.h"

namespace game {

// Reaching exactly 0 does not release yet: 0.5 less a frame of 0.5 gives {0, false}, and the next
// step of 0.5 goes below 0 and gives {0, true}.
HoldStep countDown(float t, float frameTime) {
    const float left = t - frameTime;
    if (left < 0.0f) return {0.0f, true};
    return {left, false};
}

void controllerRope2::describe(engine::Fields<controllerRope2>& f) {
    f.field("Rope", &controllerRope2::Rope)
        .required()
        .field("pos1", &controllerRope2::pos1)
        .required()
        .field("pos2", &controllerRope2::pos2)
        .required()
        .field("pos1nut", &controllerRope2::pos1nut)
        .required()
        .field("pos2nut", &controllerRope2::pos2nut)
        .required()
        .field("nutbam", &controllerRope2::nutbam)
        .required()
        .field("timeSlider", &controllerRope2::timeSlider)
        .field("timeOpen", &controllerRope2::timeOpen)
        .field("deNut", &controllerRope2::deNut);
}

void controllerRope2::start() {
    detachPoints({&pos1, &pos2, &pos1nut, &pos2nut});
    down = down1 = down2 = down3 = false;
}

void controllerRope2::update() {
    down = down1 || down2 || down3;
    const float dt = engine().time().deltaTime();
    if (down) {
        glideToward(Rope, pos2, dt);
        glideToward(nutbam, pos2nut, dt);
        if (deNut) {
            // Refilled on every pressed frame, so the hold is counted from the end of the press
            // and not from its beginning.
            t = timeOpen;
            if (engine::Slider* bar = timeSlider.get()) bar->setRange(bar->minValue(), timeOpen);
            showHold();
        }
        return;
    }
    glideToward(nutbam, pos1nut, dt);
    if (!deNut) {
        glideToward(Rope, pos1, dt);
        return;
    }
    // The routine does not loop: the countdown goes on only because each free frame starts another
    // step. Before the first press `t` is 0, so the object is let go at the first step that takes
    // time.
    startRoutine("stopTime", stopTime());
}

engine::Routine controllerRope2::stopTime() {
    co_await engine::nextFrame();
    const float dt = engine().time().deltaTime();
    const HoldStep step = countDown(t, dt);
    t = step.t;
    showHold();
    if (step.release) glideToward(Rope, pos1, dt);
}

void controllerRope2::showHold() {
    if (engine::Slider* bar = timeSlider.get()) bar->setValue(t);
}

void controllerRope2::standing(engine::Collider& other, bool on) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "Player") down1 = on;
    if (tag == "PlayerIce") down2 = on;
    if (tag == "box") down3 = on;
}

void controllerRope2::onTriggerEnter(engine::Collider& other) { standing(other, true); }
void controllerRope2::onTriggerStay(engine::Collider& other) { standing(other, true); }
// One of two boxes leaving clears the box flag until the other's next overlap notice sets it again.
void controllerRope2::onTriggerExit(engine::Collider& other) { standing(other, false); }

} // namespace game
