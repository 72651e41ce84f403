#pragma once

namespace game::beamArt {

// The mechanisms' pictures (docs/art.md) and the order they draw in: over the terrain and the
// pools, under the boxes and characters, beams over everything but the interface.
inline constexpr const char* kMirror = "sprites/mechanisms/mirror.svg";
inline constexpr const char* kTarget = "sprites/mechanisms/beam_target.svg";
inline constexpr const char* kTargetLit = "sprites/mechanisms/beam_target_on.svg";
inline constexpr const char* kEmitterHot = "sprites/mechanisms/emitter_hot.svg";
inline constexpr const char* kEmitterCold = "sprites/mechanisms/emitter_cold.svg";
inline constexpr const char* kLeverMount = "sprites/mechanisms/lever_mount.svg";
inline constexpr const char* kLeverHandle = "sprites/mechanisms/lever_handle.svg";
inline constexpr const char* kRail = "sprites/mechanisms/rail.svg";
inline constexpr const char* kRailEnd = "sprites/mechanisms/rail_end.svg";
inline constexpr const char* kBeamBlock = "sprites/mechanisms/beam_block.svg";
inline constexpr const char* kGate = "sprites/mechanisms/gate.svg";
inline constexpr const char* kIceSheet = "sprites/hazards/ice_sheet.svg";

inline constexpr int kGateOrder = 12;
inline constexpr int kFittingOrder = 14; ///< rails, lever mounts, emitters
inline constexpr int kMirrorOrder = 16;
inline constexpr int kMovingPartOrder = 18; ///< lever handles, beam controller blocks
inline constexpr int kSheetOrder = 11;      ///< a growing ice sheet, just over its water

} // namespace game::beamArt
