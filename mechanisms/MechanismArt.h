/*
 * Holds the asset paths and draw orders the mechanism prefabs share, so that layers built in
 * different places stack consistently.
 */
#pragma once

namespace game::mechanismArt {

// The mechanisms' pictures (tools/art/mechanisms.py, tools/art/lifts.py), in world units at
// 64 pixels per unit.
inline constexpr const char* kPlateBase = "sprites/mechanisms/plate_base.svg";
inline constexpr const char* kPlateButton = "sprites/mechanisms/plate_button.svg";
inline constexpr const char* kPlateButtonBox = "sprites/mechanisms/plate_button_box.svg";
inline constexpr const char* kHangingPlatform = "sprites/mechanisms/hanging_platform.svg";
inline constexpr const char* kRope = "sprites/mechanisms/rope.svg";
inline constexpr const char* kPulley = "sprites/mechanisms/pulley.svg";
inline constexpr const char* kStoneBlock = "sprites/mechanisms/stone_block.svg";
inline constexpr const char* kChainLink = "sprites/mechanisms/chain_link.svg";
inline constexpr const char* kChainLoad = "sprites/mechanisms/chain_load.svg";
inline constexpr const char* kMovingPlatform = "sprites/mechanisms/moving_platform.svg";
inline constexpr const char* kPushPad = "sprites/mechanisms/push_pad.svg";
// The updraft's still picture; the same object's Animator takes the controller below.
inline constexpr const char* kPushAir = "sprites/mechanisms/push_air_1.svg";
inline constexpr const char* kPushAirAnimation = "anim/push_air.json";
inline constexpr const char* kBarBack = "ui/bar_back.svg";
inline constexpr const char* kBarFill = "ui/bar_fill.svg";
inline constexpr const char* kBadgeFire = "ui/badge_fire.svg";
inline constexpr const char* kBadgeIce = "ui/badge_ice.svg";

// Drawn over the terrain and behind the characters (30); the updraft behind everything it lifts.
inline constexpr int kAirOrder = 4;
// Prefabs offset this by one to layer their parts: ropes and chain links at 11 run behind their
// load at 12, and a plate's base at 13 hides the part of the button sunk behind it.
inline constexpr int kMechanismOrder = 12;

} // namespace game::mechanismArt
