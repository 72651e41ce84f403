#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// A pressure plate worked by either character. Every plate of this class shares the three flags,
/// so standing on any one of them works them all: while pressed, each plate's hanging object glides
/// to its pressed point and its button sinks; when none is pressed they go back.
class controllerRope : public engine::Component {
public:
    engine::Ref<engine::GameObject> Rope;    ///< the hanging object
    engine::Ref<engine::GameObject> pos1;    ///< its resting point (plate free)
    engine::Ref<engine::GameObject> pos2;    ///< its point while pressed
    engine::Ref<engine::GameObject> pos1nut; ///< the button's raised point
    engine::Ref<engine::GameObject> pos2nut; ///< the button's sunk point
    engine::Ref<engine::GameObject> nutbam;  ///< the plate's button
    static bool down;  ///< some plate of the class is pressed
    static bool down1; ///< the fire character stands on a plate of the class
    static bool down2; ///< the ice character stands on a plate of the class

    static void describe(engine::Fields<controllerRope>& f);

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    static void standing(engine::Collider& other, bool on);
};

} // namespace game
