#pragma once

namespace engine {
class GameObject;
struct PrefabContext;
} // namespace engine

namespace game {

/// The on-screen interface every level shares, laid out in ui/layouts/level.json: the four hold
/// buttons (btnA, btnD, btnW, btnSwap), pause, the swap indicators, the diamond counter panel, the
/// pause / victory / game-over / revive popups and the level's sounds. Its root carries the level
/// controller, whose operations the popups' buttons call by name.
engine::GameObject* buildLevelInterface(engine::PrefabContext& context);

} // namespace game
