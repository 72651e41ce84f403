#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Registers the rope lifts, chains, moving platforms, push pads and image swaps: their
/// components, their prefabs ("RopePlate", "RopePlate2", "HangingPlatform", "TimerBar",
/// "StoneBlock", "Chain", "MovingPlatform", "PushPad", "SwapBadge"; docs/mechanisms.md) and the
/// state they show in the headless dump.
void installLifts(engine::Engine& engine);

} // namespace game
