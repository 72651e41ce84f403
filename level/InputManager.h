#pragma once

#include "characters/touchButton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// The level controller. For now it owns which character the shared buttons drive (the swap flag),
/// the swap button's latch, the indicator of the character in control, and the death notice of the
/// characters; the rest of the level's flow grows here.
class InputManager : public engine::Component {
public:
    /// The controller of the current level: the newest one created.
    static engine::Ref<InputManager> IM;
    /// True while the shared buttons drive the fire character. False when the application starts
    /// and never reset by a scene load: the character in control carries over to the next level.
    static bool fire;

    engine::Ref<touchButton> btnSwap;
    engine::Ref<engine::GameObject> ImaRed;  ///< shown while the fire character has the controls
    engine::Ref<engine::GameObject> ImaBlue; ///< shown while the ice character has the controls
    bool swap = false;                       ///< the swap latch: a toggle needs it armed

    static void describe(engine::Fields<InputManager>& f);

    void awake() override;
    void start() override;
    void update() override;

    /// A character's death animation has ended.
    void die();
    /// Deaths that have played out in this level.
    int deaths() const { return deaths_; }

    /// The swap latch over one frame: toggles `fire` on a Held frame while armed, re-arms on None.
    static void swapStep(ButtonState state, bool& latch, bool& fireFlag);

private:
    int deaths_ = 0;
};

} // namespace game
