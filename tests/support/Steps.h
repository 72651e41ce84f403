#pragma once

#include "engine/core/Time.h"

// Figures the scripted tests share.

namespace game::testing {

/// One frame of a headless run.
inline constexpr float kFrame = engine::Time::kHeadlessDelta;
/// How far a character's origin stands above the floor under its feet.
inline constexpr float kFeet = 0.6f;

} // namespace game::testing
