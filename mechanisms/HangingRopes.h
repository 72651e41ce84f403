#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// The ropes a hanging object hangs by: tiled sprites from the object up to a fixed anchor
/// `ropeTop` units above where the object was placed, redrawn as long or as short as the object's
/// height asks every frame. The anchor's pulleys are placed points, left in the world at start.
class HangingRopes : public engine::Component {
public:
    float ropeTop = 4.0f; ///< from the placed object up to the anchor, world units
    std::vector<engine::Ref<engine::SpriteRenderer>> ropes; ///< drawn from their pivot upwards
    std::vector<engine::Ref<engine::GameObject>> pulleys;

    static void describe(engine::Fields<HangingRopes>& f);

    void start() override;
    void lateUpdate() override;

private:
    float anchorY_ = 0.0f;
};

} // namespace game
