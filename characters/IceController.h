#pragma once

#include "characters/PlayerCharacter.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// The ice character (tag "PlayerIce"): driven while InputManager::fire is false, which is the case
/// when the application starts; dies in fire and black pools; slow on snow; its death and victory
/// completions leave time running.
class IceController : public PlayerCharacter {
public:
    static bool canMove;
    static bool canJump;

    IceController();
    static void describe(engine::Fields<IceController>& f);

protected:
    bool& canMoveFlag() override { return canMove; }
    bool& canJumpFlag() override { return canJump; }
};

} // namespace game
