#pragma once

namespace game {

/// Registers the prefabs "Diamond", "FireDoor", "IceDoor" and "LevelInterface".
void registerLevelPrefabs();

} // namespace game
