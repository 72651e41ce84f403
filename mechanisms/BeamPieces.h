#pragma once

namespace game {

/// Registers the prefabs of the light-beam puzzles' pieces: "Mirror" (tag "guong"), "BeamTarget"
/// ("pos"), the emitters "BeamEmitter" (tia), "BeamSwitch" (tia2) and "FreezeBeam" (tialv3), the
/// second line "BeamLine" and the driven "Gate". docs/mechanisms.md has their properties.
void registerBeamPieces();

} // namespace game
