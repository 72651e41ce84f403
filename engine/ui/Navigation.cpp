#include "engine/ui/Navigation.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace engine {

namespace {
/// Sideways distance costs this much more than distance ahead, so a row is followed before a
/// nearer element in another row is taken.
constexpr float kSidewaysWeight = 2.0f;
constexpr float kAheadEpsilon = 1.0f; // centres closer than a pixel along the step are not ahead

glm::vec2 axis(NavDirection d) {
    switch (d) {
    case NavDirection::Up: return {0.0f, -1.0f};
    case NavDirection::Down: return {0.0f, 1.0f};
    case NavDirection::Left: return {-1.0f, 0.0f};
    case NavDirection::Right: return {1.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}
} // namespace

std::optional<std::size_t> stepTarget(const UiRect& from, NavDirection direction, const std::vector<UiRect>& candidates) {
    const glm::vec2 along = axis(direction);
    const glm::vec2 side{along.y, along.x};
    std::optional<std::size_t> best;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const glm::vec2 d = candidates[i].center() - from.center();
        const float ahead = glm::dot(d, along);
        if (ahead < kAheadEpsilon) continue;
        const float score = ahead + kSidewaysWeight * std::abs(glm::dot(d, side));
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

std::optional<std::size_t> nearestTo(glm::vec2 point, const std::vector<UiRect>& candidates) {
    std::optional<std::size_t> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const float distance = glm::distance(candidates[i].center(), point);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace engine
