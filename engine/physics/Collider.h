#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Placeholder until the physics module lands: the fields the scene loader sets.
class Collider : public Component {
public:
    glm::vec2 offset{0.0f, 0.0f};
    float friction = 0.4f;
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger) { trigger_ = trigger; }

private:
    bool trigger_ = false;
};

} // namespace engine
