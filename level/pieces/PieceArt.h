#pragma once

namespace game::pieceArt {

// Asset paths of the pieces' pictures; each repeats across the piece at kRepeat world units.
inline constexpr const char* kWater = "sprites/pieces/water.svg";
inline constexpr const char* kFire = "sprites/pieces/fire.svg";
inline constexpr const char* kBlack = "sprites/pieces/black.svg";
inline constexpr const char* kPoolBed = "sprites/pieces/pool_bed.svg";
inline constexpr const char* kSnow = "sprites/pieces/snow.svg";
inline constexpr const char* kBox = "sprites/pieces/box.svg";
inline constexpr float kRepeat = 0.5f;

/// Liquids and snow draw over the terrain; boxes over both.
inline constexpr int kPieceOrder = 10;
inline constexpr int kBoxOrder = 20;

} // namespace game::pieceArt
