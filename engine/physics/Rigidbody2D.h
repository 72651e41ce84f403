#pragma once

#include "engine/core/Component.h"

namespace engine {

class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1.0f;
    bool fixedRotation = false;
};

} // namespace engine
