#pragma once

namespace game {

/// Registers the prefabs "FireCharacter", "IceCharacter", "MainCamera" and "TestBody".
void registerCharacterPrefabs();

} // namespace game
