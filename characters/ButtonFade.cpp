/*
 * Fades an on-screen button's image down to its idle alpha while the button is not pressed. The
 * image's own alpha carries the progress: update() passes it to fadeStep() and writes the result
 * back.
 */
#include "characters/ButtonFade.h"

#include <algorithm>

#include "characters/touchButton.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Image.h"

namespace game {

float fadeStep(float alpha, bool pressed, float idle, float fadeTime, float dt) {
    if (pressed) return 1.0f;
    // Also keeps the division below from meeting a zero time.
    if (fadeTime <= 0.0f) return idle;
    // With idle 0.45, fadeTime 0.25 and dt 0.05, a full image drops by 0.55 × 0.2 = 0.11 to 0.89.
    return std::max(idle, alpha - (1.0f - idle) * dt / fadeTime);
}

void ButtonFade::describe(engine::Fields<ButtonFade>& f) {
    f.field("idleAlpha", &ButtonFade::idleAlpha).field("fadeTime", &ButtonFade::fadeTime);
}

void ButtonFade::start() {
    image_ = engine::refTo(gameObject().getComponent<engine::Image>());
    button_ = engine::refTo(gameObject().getComponent<touchButton>());
    if (engine::Image* image = image_.get()) image->color.a = idleAlpha;
}

void ButtonFade::update() {
    engine::Image* image = image_.get();
    if (!image) return;
    // Real time: the buttons keep answering while the game is paused.
    const touchButton* button = button_.get();
    image->color.a = fadeStep(image->color.a, button && button->pressedDown, idleAlpha, fadeTime,
                              engine().time().unscaledDeltaTime());
}

} // namespace game
