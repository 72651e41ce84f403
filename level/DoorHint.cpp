/*
 * Shows which diamonds an exit door still waits for. Each frame update() takes the door's two
 * colours, asks the counter panel which are done, and lays out one icon per missing colour on the
 * bubble of that size. The picture objects are looked up once in start().
 */
#include "level/DoorHint.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ExitDoor.h"
#include "level/KCtext.h"

namespace game {

namespace {
// Indexed by KCtext colour value (blue 0, red 1, white 2), so the order must follow that enum.
constexpr const char* kIcons[] = {"ui/counter_blue.svg", "ui/counter_red.svg", "ui/counter_white.svg"};
constexpr float kIconSpacing = 0.5f;
constexpr float kHeight = 1.75f; ///< the bubble's centre over the door's origin, clear of the marker over its character
constexpr float kBob = 0.05f;

engine::GameObject* child(engine::GameObject* parent, const char* name) {
    engine::Transform* t = parent ? parent->transform().find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}
} // namespace

// Packs the missing colours to the front. Wanted {0, 2} with blue done gives count 1 and colours
// {2, 0}: the last 0 is an unused slot, not blue.
MissingColours missingColours(std::array<int, 2> wanted, std::array<bool, 2> done) {
    MissingColours m;
    for (int i = 0; i < 2; ++i) {
        if (!done[static_cast<std::size_t>(i)]) m.colours[static_cast<std::size_t>(m.count++)] = wanted[static_cast<std::size_t>(i)];
    }
    return m;
}

void DoorHint::start() {
    door_ = gameObject().getComponent<ExitDoor>();
    hint_ = child(&gameObject(), "hint");
    bubbles_ = {child(hint_, "bubble1"), child(hint_, "bubble2")};
    icons_ = {child(hint_, "icon0"), child(hint_, "icon1")};
    if (hint_) hint_->setActive(false);
}

void DoorHint::update() {
    const KCtext* panel = KCtext::textKC.get();
    if (!door_ || !hint_ || !panel) return;
    const std::array<int, 2> wanted = door_->colours();
    const MissingColours missing = missingColours(wanted, {panel->done(wanted[0]), panel->done(wanted[1])});
    const bool show = door_->characterInside() && missing.count > 0;
    // The clock restarts only when visibility changes, so the bob begins at its resting height.
    if (hint_->activeSelf() != show) {
        hint_->setActive(show);
        shownFor_ = 0.0f;
    }
    if (!show) return;
    shownFor_ += engine().time().unscaledDeltaTime();
    hint_->transform().setLocalPosition({0.0f, kHeight + kBob * std::sin(shownFor_ * 4.0f), 0.0f});
    // Centres the row: one icon sits at 0, two sit at -0.25 and 0.25.
    const float left = -0.5f * kIconSpacing * static_cast<float>(missing.count - 1);
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        engine::GameObject* icon = icons_[i];
        if (!icon) continue;
        const bool used = static_cast<int>(i) < missing.count;
        icon->setActive(used);
        if (!used) continue;
        icon->transform().setLocalPosition({left + kIconSpacing * static_cast<float>(i), 0.04f, 0.0f});
        if (auto* sprite = icon->getComponent<engine::SpriteRenderer>()) sprite->setSprite(kIcons[missing.colours[i]]);
    }
    for (std::size_t i = 0; i < bubbles_.size(); ++i) {
        // Slot 0 holds the bubble for one icon, slot 1 the bubble for two.
        if (bubbles_[i]) bubbles_[i]->setActive(static_cast<int>(i) + 1 == missing.count);
    }
}

} // namespace game
