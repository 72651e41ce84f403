#pragma once

namespace game::pieceArt {

// The pieces' pictures (docs/art.md): liquids and snow repeat sideways in tiles of kTile world units.
inline constexpr const char* kWaterSurface = "sprites/hazards/water_surface_1.svg";
inline constexpr const char* kWaterBody = "sprites/hazards/water_body.svg";
inline constexpr const char* kFireSurface = "sprites/hazards/fire_surface_1.svg";
inline constexpr const char* kFireBody = "sprites/hazards/fire_body.svg";
inline constexpr const char* kBlackSurface = "sprites/hazards/black_surface_1.svg";
inline constexpr const char* kBlackBody = "sprites/hazards/black_body.svg";
inline constexpr const char* kFireGlow = "sprites/hazards/fire_glow.svg";
inline constexpr const char* kBlackGlow = "sprites/hazards/black_glow.svg";
inline constexpr const char* kBubble = "sprites/hazards/bubble.svg";
// Each pool's animator cycles its surface; fire and black pools also pulse their glow, black
// pools bubble.
inline constexpr const char* kWaterAnimation = "anim/pool_water.json";
inline constexpr const char* kFireAnimation = "anim/pool_fire.json";
inline constexpr const char* kBlackAnimation = "anim/pool_black.json";
inline constexpr const char* kSnow = "sprites/hazards/snow_sheet.svg";
inline constexpr const char* kBox = "sprites/objects/box.svg";
inline constexpr float kTileWidth = 1.0f;
inline constexpr float kTileHeight = 0.5f;
/// A surface tile's top edge stands this far above the pool's rim (room for waves and flames).
inline constexpr float kSurfaceAboveRim = 0.125f;

/// A pool's glow rises this far over its rim.
inline constexpr float kGlowHeight = 1.0f;

/// Liquids and snow draw over the terrain; boxes over both.
inline constexpr int kPieceOrder = 10;
inline constexpr int kBoxOrder = 20;

} // namespace game::pieceArt
