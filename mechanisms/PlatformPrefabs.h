#pragma once

namespace game {

/// Registers the prefabs "Chain", "MovingPlatform", "PushPad" and "SwapBadge" (docs/mechanisms.md).
void registerPlatformPrefabs();

} // namespace game
