#pragma once

namespace game {

/// Adds the level rules to the scene checker: a scene with diamonds or doors has exactly one
/// counter panel; a scene with a character, a door or a level controller has both characters and
/// both doors, one of each.
void registerLevelChecks();

} // namespace game
