#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Slider;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// One countdown step of a hold timer: `t` lowered by the frame time; below 0 it is held at 0 and
/// the hanging object may travel back.
struct HoldStep {
    float t = 0.0f;
    bool release = false; ///< the hold is over: the object takes a step back this frame
};
HoldStep countDown(float t, float frameTime);

/// A pressure plate worked by either character or by a box, with flags of its own. With `deNut`
/// set it holds: once freed, the hanging object stays put while `timeSlider` empties over
/// `timeOpen` seconds, and only then glides back. Pressing again refills the bar at once.
class controllerRope2 : public engine::Component {
public:
    engine::Ref<engine::GameObject> Rope;
    engine::Ref<engine::GameObject> pos1;
    engine::Ref<engine::GameObject> pos2;
    engine::Ref<engine::GameObject> pos1nut;
    engine::Ref<engine::GameObject> pos2nut;
    engine::Ref<engine::GameObject> nutbam;
    bool down = false;  ///< this plate is pressed
    bool down1 = false; ///< the fire character stands on it
    bool down2 = false; ///< the ice character stands on it
    bool down3 = false; ///< a box stands on it
    engine::Ref<engine::Slider> timeSlider; ///< shows the hold left; required with deNut
    float timeOpen = 0.0f;                  ///< the hold, seconds
    engine::Ref<engine::GameObject> deNut;  ///< set: the plate holds (nothing else is done with it)
    float t = 0.0f;                         ///< hold left, seconds

    static void describe(engine::Fields<controllerRope2>& f);

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    /// One countdown step, a frame after it was started: each free frame starts one, so the frame
    /// after a new press still runs the step its last free frame started.
    engine::Routine stopTime();
    void showHold();
    void standing(engine::Collider& other, bool on);
};

} // namespace game
