/*
 * Runs a promotional tile from creation to tap. awake makes sure there is an animator, init fills
 * in the picture, address and placement and then calls rung. That plays "idle" and schedules
 * callrung after a random wait. A tap opens the address that init stored.
 */
#include "services/promo/itemMoreGame.h"

#include <random>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/promo/PromoRandom.h"
#include "services/promo/StorePage.h"

namespace game {

void itemMoreGame::describe(engine::Fields<itemMoreGame>& f) {
    f.field("urlMore", &itemMoreGame::urlMore)
        .field("_img", &itemMoreGame::_img)
        .field("_rect", &itemMoreGame::_rect)
        .field("_ani", &itemMoreGame::_ani)
        .field("animation", &itemMoreGame::animation)
        .action("ClickMe", &itemMoreGame::ClickMe);
}

void itemMoreGame::awake() {
    // An animator set in the template wins, and an empty controller name leaves the tile without
    // animation.
    if (_ani || animation.empty()) return;
    engine::Animator& animator = gameObject().addComponent<engine::Animator>();
    animator.setController(animation);
    // Tiles shake on popups over a paused game too.
    animator.unscaledTime = true;
    _ani = engine::refTo(&animator);
}

void itemMoreGame::init(const std::string& _str, const std::string& _spr, glm::vec2 size, glm::vec2 pos,
                        engine::Transform& _trsPa) {
    if (engine::Image* image = _img.get(); image && !_spr.empty()) image->setSprite(_spr);
    urlMore = storePageAddress(_str);
    if (engine::RectTransform* rect = _rect.get(); rect && size != glm::vec2(0.0f)) rect->setSize(size);
    // The parent comes first, because the local position set next is measured from it. With pos
    // (0, 0) the tile stays where it was on screen.
    gameObject().transform().setParent(&_trsPa, true);
    if (pos != glm::vec2(0.0f)) gameObject().transform().setLocalPosition({pos.x, pos.y, 0.0f});
    rung();
}

void itemMoreGame::ClickMe() { openAddress(urlMore); }

void itemMoreGame::rung() {
    if (engine::Animator* animator = _ani.get()) animator->play("idle");
    // Each init draws its own wait between 0.8 and 2 seconds, so tiles created together do not
    // shake in step.
    std::uniform_real_distribution<float> delay(kShakeAfterMin, kShakeAfterMax);
    startRoutine("rung", shakeLater(delay(promoRandom())));
}

engine::Routine itemMoreGame::shakeLater(float seconds) {
    co_await engine::waitRealSeconds(seconds);
    callrung();
}

void itemMoreGame::callrung() {
    if (engine::Animator* animator = _ani.get()) animator->play("rung");
}

} // namespace game
