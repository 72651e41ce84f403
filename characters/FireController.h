#pragma once

#include "characters/PlayerCharacter.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// The fire character (tag "Player"): driven while InputManager::fire is true; dies in water and
/// black pools; fast on snow; its death and victory completions stop the level.
class FireController : public PlayerCharacter {
public:
    static bool canMove;
    static bool canJump;

    engine::Ref<engine::Animator> animBody;
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> popVic; ///< the level's victory popup

    FireController();
    static void describe(engine::Fields<FireController>& f);
    void awake() override;

protected:
    bool& canMoveFlag() override { return canMove; }
    bool& canJumpFlag() override { return canJump; }
    engine::Animator* bodyAnimator() override { return animBody.get(); }
    engine::GameObject* bodyPart() override { return body.get(); }
    engine::GameObject* victoryPopup() override { return popVic.get(); }
};

} // namespace game
