#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// A picture placed for looks (torches, vines, crystals): no body, drawn behind the play.
/// The level sets the sprite, and optionally an animator controller that animates it.
class Decoration : public engine::Component {
public:
    std::string sprite;
    std::string animation;
    int order = -20;
    glm::vec2 tile{0.0f}; ///< world size of one repeat: the picture repeats over the rectangle; 0 stretches it

    static void describe(engine::Fields<Decoration>& f);
    void awake() override;
};

} // namespace game
