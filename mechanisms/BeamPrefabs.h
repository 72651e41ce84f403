#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Registers the light-beam puzzles with the engine: the component classes (tia, tia2, tialv3,
/// TiaController, gatCan, dongBang, tanBang, BeamStyle), the joints, the prefabs (BeamPieces.h,
/// LeverPrefabs.h, ChangePrefabs.h), the scene checker's beam rules and their dump state.
void installBeamMechanisms(engine::Engine& engine);

} // namespace game
