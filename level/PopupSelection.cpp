/*
 * Steers the interface's selection from keys and controllers while a popup is enabled, and rings
 * the selected element. update() turns input into moves, presses and cancel clicks, and notes in
 * usingKeys_ whether keys or the pointer led last. lateUpdate() then places the ring from that
 * flag and the selection held by the UI system.
 */
#include "level/PopupSelection.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Gamepads.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace game {

long PopupSelection::steeredFrame_ = -1;

void PopupSelection::describe(engine::Fields<PopupSelection>& f) {
    f.field("first", &PopupSelection::first)
        .field("cancel", &PopupSelection::cancel)
        .field("focus", &PopupSelection::focus)
        .field("margin", &PopupSelection::margin);
}

void PopupSelection::onEnable() {
    // With a controller at hand, or opened by the back key, the popup is ready for it at once.
    usingKeys_ = engine().gamepads().connected() > 0 || engine().input().getBack();
    if (first) engine().ui().setSelected(first.get());
}

void PopupSelection::onDisable() {
    if (engine::GameObject* ring = focus.get()) ring->setActive(false);
}

void PopupSelection::update() {
    const engine::Input& input = engine().input();
    engine::UiSystem& ui = engine().ui();
    if (input.pointerWentDown()) usingKeys_ = false;
    // Only the popup on top can have its cancel button reached.
    if (engine::navigationCancel(input)) {
        usingKeys_ = true;
        engine::GameObject* back = cancel.get();
        auto* button = back ? back->getComponent<engine::Button>() : nullptr;
        if (button && ui.isReachable(*back)) button->click();
    }
    const long frame = engine().time().frameCount();
    // The first popup to update claims the frame for moves and submits. Cancel is handled above
    // this check because that popup need not be the one whose cancel button can be reached.
    if (steeredFrame_ == frame) return;
    steeredFrame_ = frame;
    if (const auto step = engine::navigationStep(input)) {
        usingKeys_ = true;
        ui.navigate(*step);
    }
    if (engine::navigationSubmit(input)) {
        usingKeys_ = true;
        ui.submit();
    }
}

// After every update of the frame, so the ring follows a selection that a press moved or hid.
void PopupSelection::lateUpdate() {
    engine::GameObject* ring = focus.get();
    engine::Transform* parent = ring ? ring->transform().parent() : nullptr;
    if (!parent) return;
    engine::UiSystem& ui = engine().ui();
    engine::GameObject* selected = ui.selected();
    // Without a reachable selection, a step down asks the UI system for another one. The result is
    // checked again below, since there may be nothing to select.
    if (usingKeys_ && (!selected || !ui.isReachable(*selected))) {
        ui.navigate(engine::NavDirection::Down);
        selected = ui.selected();
    }
    auto* rect = ring->getComponent<engine::RectTransform>();
    const bool show = rect && usingKeys_ && selected && ui.isReachable(*selected);
    ring->setActive(show);
    if (!show) return;
    // Measured in the ring's parent, the space in which the ring is sized and placed.
    const auto bounds = ui.boundsIn(*selected, parent->gameObject());
    if (!bounds) return;
    rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The margin counts on both sides: with margin 10, an element of 200 by 60 gets a ring of 220
    // by 80.
    rect->setSize(bounds->size() + glm::vec2(2.0f * margin));
    rect->setAnchoredPosition(bounds->center());
}

} // namespace game
