#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
template <class T>
class Fields;
} // namespace engine

namespace game {

class touchButton;

/// Lets the play show through an on-screen hold button while nothing presses it: the button's
/// image fades to `idleAlpha` when let go and comes back to full at once when pressed. Sits beside
/// the touchButton on the button's object.
class ButtonFade : public engine::Component {
public:
    float idleAlpha = 0.45f;
    float fadeTime = 0.25f; ///< seconds from full to idle

    static void describe(engine::Fields<ButtonFade>& f);
    void start() override;
    void update() override;

private:
    engine::Ref<engine::Image> image_;
    engine::Ref<touchButton> button_;
};

/// One frame of the fade: straight to 1 while pressed, else down towards `idle` by `dt / fadeTime`
/// of the way from full.
float fadeStep(float alpha, bool pressed, float idle, float fadeTime, float dt);

} // namespace game
