/*
 * Works out what the camera aims at, how far it may go and how fast it follows. The functions keep
 * no state, so the caller stores the target, bounds and smoothing between steps.
 */
#include "characters/CameraFraming.h"

#include <algorithm>
#include <cmath>

namespace game {

CameraMode chooseCameraMode(const CameraInputs& in) {
    if (in.steering) return CameraMode::Frame;
    if (!in.pointerHeld) return CameraMode::Hold;
    if (in.onInterface) return CameraMode::Frame;
    return in.dragEnded ? CameraMode::Hold : CameraMode::Drag;
}

glm::vec2 framingTarget(glm::vec2 fire, glm::vec2 ice, bool fireHasControls) {
    if (std::abs(ice.x - fire.x) >= kFarApartX || std::abs(ice.y - fire.y) >= kFarApartY) {
        return fireHasControls ? fire : ice;
    }
    return {(ice.x + fire.x) * 0.5f, (ice.y + fire.y) * 0.5f};
}

glm::vec2 clampToBounds(glm::vec2 t, float lowX, float highX, float lowY, float highY) {
    if (t.x < lowX) t.x = lowX;
    if (t.x > highX) t.x = highX;
    if (t.y < lowY) t.y = lowY;
    if (t.y > highY) t.y = highY;
    return t;
}

CameraBounds boundsForView(CameraBounds level, glm::vec2 extra) {
    if (extra.x <= 0.0f && extra.y <= 0.0f) return level;
    CameraBounds b = level;
    if (extra.x > 0.0f) {
        b.lowX = level.lowX + extra.x;
        b.highX = level.highX - extra.x;
        // Bounds 0 to 10 with extra 6 would cross as 6 and 4, so both become the middle, 5.
        if (b.lowX > b.highX) b.lowX = b.highX = (level.lowX + level.highX) * 0.5f;
    }
    if (extra.y > 0.0f) {
        b.lowY = level.lowY + extra.y;
        // Bounds 0 to 4 with extra 3 give low 3 and high 1; high is raised to 3, which pins the
        // view to the floor.
        b.highY = std::max(level.highY - extra.y, b.lowY);
    }
    return b;
}

float rampSmoothing(float smoothing) {
    constexpr float kGoal = 2.0f;
    constexpr float kStep = 0.03f;
    // The limit stops overshoot: 1.99 becomes 2, not 2.02.
    if (smoothing < kGoal) return std::min(kGoal, smoothing + kStep);
    return std::max(kGoal, smoothing - kStep);
}

glm::vec3 followStep(glm::vec3 from, glm::vec3 target, float smoothing, float dt) {
    const float t = std::clamp(smoothing * dt, 0.0f, 1.0f);
    return from + (target - from) * t;
}

} // namespace game
