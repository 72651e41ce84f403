#pragma once

#include <string>

namespace engine {
class GameObject;
class StateRegistry;
} // namespace engine

namespace game {

class ExitDoor;

/// "at (x, y), alive, in its door": where a character is, whether it lives and whether it stands
/// in its own doorway.
std::string describeCharacter(const engine::GameObject* character, const ExitDoor* door);

/// Gives a scripted run that misses its stop condition the last state of the level: both
/// characters and both doors.
void describeLastState(engine::StateRegistry& state);

} // namespace game
