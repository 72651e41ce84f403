#pragma once

namespace game {

/// Registers the prefabs of the pieces the characters move by walking into them: "Lever" (a
/// hinged handle with gatCan) and "BeamController" (a block on a rail with TiaController).
/// docs/mechanisms.md has their layout and properties.
void registerLeverPrefabs();

} // namespace game
