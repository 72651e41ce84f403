#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Reports the beams' mechanisms in the headless dump's "state", one entry per component class,
/// each a list of {"object", "parent", ...flags}: "tia" (`move`), "tia2" (`move`, `move2`,
/// `move3`, `ler2`), "dongBang" (`dongbang`), "tanBang" (`tanbang`), "gatCan" (`on`, `angle`),
/// "TiaController" (`x`) and "guong", every mirror's `angle` in degrees.
void exposeBeamState(engine::Engine& engine);

} // namespace game
