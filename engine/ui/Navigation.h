#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiLayout.h"

namespace engine {

/// A step of the selection through the interface: arrow keys, a pad's d-pad or stick.
enum class NavDirection { Up, Down, Left, Right };

/// The candidate a step from `from` in `direction` lands on, among screen rectangles (logical
/// pixels, y down): the nearest whose centre lies ahead of `from`'s centre, a step straight
/// ahead counting for less than the same distance to the side. Nothing when none lies ahead.
std::optional<std::size_t> stepTarget(const UiRect& from, NavDirection direction, const std::vector<UiRect>& candidates);

/// The candidate nearest `point`: where the selection starts when nothing is selected yet.
std::optional<std::size_t> nearestTo(glm::vec2 point, const std::vector<UiRect>& candidates);

} // namespace engine
