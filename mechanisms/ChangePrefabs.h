#pragma once

namespace game {

/// Registers the prefabs of what beams change: "FreezingWater" (a water pool with dongBang and the
/// ice that grows to fill its basin) and "MeltingSnow" (a basin of snow with tanBang and the water
/// that grows in its place). Both are drawn as a rectangle filling a basin of the terrain, as the
/// pools are. docs/mechanisms.md has their properties.
void registerChangePrefabs();

} // namespace game
