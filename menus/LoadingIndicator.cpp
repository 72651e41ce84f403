/*
 * Spins its element about the z axis by an angle summed from unscaled frame time.
 */
#include "menus/LoadingIndicator.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Fields.h"

namespace game {

void LoadingIndicator::describe(engine::Fields<LoadingIndicator>& f) {
    f.field("degreesPerSecond", &LoadingIndicator::degreesPerSecond);
}

void LoadingIndicator::update() {
    // fmod keeps the sign: at -240 a second the angle falls from 0 towards -360 in 1.5 seconds,
    // then wraps.
    angle_ = std::fmod(angle_ + degreesPerSecond * engine().time().unscaledDeltaTime(), 360.0f);
    transform().setLocalRotation(glm::angleAxis(glm::radians(angle_), glm::vec3(0.0f, 0.0f, 1.0f)));
}

} // namespace game
