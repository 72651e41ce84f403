#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class PlayerCharacter;

/// The marker over the character in control: a small arrow in the character's colour that bobs
/// over its head while the shared controls drive that character and it is alive. It pops in when
/// the controls come to it, so that a swap shows at a glance. Sits on a child of the character.
class ControlMarker : public engine::Component {
public:
    static constexpr float kHeight = 1.05f;    ///< above the character's origin (its head tops at 0.625)
    static constexpr float kBob = 0.06f;       ///< units up and down
    static constexpr float kBobRate = 1.5f;    ///< bobs a second
    static constexpr float kPopLength = 0.3f;  ///< seconds from the pop's size back to the normal one
    static constexpr float kPopScale = 1.7f;

    void start() override;
    void lateUpdate() override;

private:
    PlayerCharacter* character() const;

    engine::Ref<engine::SpriteRenderer> sprite_;
    float shownFor_ = -1.0f; ///< seconds since the marker appeared; negative while hidden
};

} // namespace game
