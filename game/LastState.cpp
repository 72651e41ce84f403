/*
 * Turns the state of the level into short readable lines for the state registry. describeLastState
 * registers three callbacks; those for the characters start at the current level controller,
 * resolve the character and its door through refs, and pass both to describeCharacter, which
 * accepts null for either.
 */
#include "game/LastState.h"

#include <cstdio>

#include "characters/PlayerCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateRegistry.h"
#include "level/ExitDoor.h"
#include "level/InputManager.h"

namespace game {

namespace {

// Gives null both when the object is gone and when it has no `Door` component, so callers need
// only one check.
template <class Door>
const Door* doorOf(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o ? o->getComponent<Door>() : nullptr;
}

std::string openOrClosed(bool open) { return open ? "open" : "closed"; }

} // namespace

std::string describeCharacter(const engine::GameObject* character, const ExitDoor* door) {
    // Missing pieces fall back to a default wording: a character without PlayerCharacter counts as
    // alive, and one without a door as outside it. A dead character at x 1.25, y -3 with no door
    // reads "at (1.25, -3.00), dead, outside its door".
    if (!character) return "not in the level";
    const auto* rules = character->getComponent<PlayerCharacter>();
    const glm::vec3 p = character->transform().position();
    char at[64];
    std::snprintf(at, sizeof at, "at (%.2f, %.2f)", p.x, p.y);
    return std::string(at) + (rules && !rules->alive() ? ", dead" : ", alive") +
           (door && door->characterInside() ? ", in its door" : ", outside its door");
}

void describeLastState(engine::StateRegistry& state) {
    state.describe("fire", [] {
        const InputManager* level = InputManager::IM.get();
        return level ? describeCharacter(level->Pfire.get(), doorOf<OpenDoor>(level->doorF)) : "no level";
    });
    state.describe("ice", [] {
        const InputManager* level = InputManager::IM.get();
        return level ? describeCharacter(level->Pwater.get(), doorOf<openDoorIce>(level->doorI)) : "no level";
    });
    state.describe("doors", [] {
        // Built from static flags alone, so this line is available even when there is no level
        // controller.
        return "fire " + openOrClosed(OpenDoor::openFire) + ", ice " + openOrClosed(openDoorIce::openIce);
    });
}

} // namespace game
