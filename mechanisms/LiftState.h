#pragma once

namespace engine {
class Engine;
}

namespace game {

/// What the headless dump shows of the lifts, chains and platforms: the class-wide
/// "controllerRope.down" / "down1" / "down2" and "xich.len", and, per object of the active scene,
/// "controllerRope2" (each plate's flags and hold left), "xich" (each chain's sprite and collider
/// heights) and "moveGround" (the end each platform heads for).
void exposeLiftState(engine::Engine& engine);

} // namespace game
