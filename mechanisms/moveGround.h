#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// Positions closer than this (squared distance) are the same point to a shuttle.
inline constexpr float kSamePlaceSquared = 1e-10f;

enum class ShuttleEnd { First, Second };

/// Which end a shuttle at `position` heads for next: the second once it is on the first, then the
/// first once it is on the second (checked in that order, so with both ends on one point it heads
/// for the first); otherwise the end it was heading for.
ShuttleEnd nextEnd(const glm::vec3& position, ShuttleEnd heading, const glm::vec3& pos1, const glm::vec3& pos2);

/// A platform that shuttles for ever between two placed points at one unit per second, heading
/// for `pos1` first and turning back at once at each end.
class moveGround : public engine::Component {
public:
    engine::Ref<engine::GameObject> pos1;
    engine::Ref<engine::GameObject> pos2;
    engine::Ref<engine::GameObject> pos; ///< the end it is heading for

    static void describe(engine::Fields<moveGround>& f);

    void start() override;
    void update() override;
};

} // namespace game
