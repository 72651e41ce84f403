#include "menus/MenuNavigator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/NavigationInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace game {

void MenuNavigator::describe(engine::Fields<MenuNavigator>& f) {
    f.field("focus", &MenuNavigator::focus).field("margin", &MenuNavigator::margin);
}

void MenuNavigator::update() {
    const engine::Input& input = engine().input();
    engine::UiSystem& ui = engine().ui();
    if (input.pointerWentDown()) usingKeys_ = false;
    if (const auto step = engine::navigationStep(input)) {
        ui.navigate(*step);
        usingKeys_ = true;
    }
    if (engine::navigationSubmit(input)) {
        ui.submit();
        usingKeys_ = true;
    }
}

// After every update of the frame, so the frame follows a selection that a press moved or hid.
// While the keys lead, a selection that went away with its popup or that a popup now covers moves
// to what can be reached now (the button nearest the centre).
void MenuNavigator::lateUpdate() {
    engine::GameObject* frame = focus.get();
    if (!frame) return;
    engine::UiSystem& ui = engine().ui();
    if (usingKeys_ && (!ui.selected() || !ui.isReachable(*ui.selected()))) ui.navigate(engine::NavDirection::Down);
    engine::GameObject* selected = ui.selected();
    engine::Transform* parent = frame->transform().parent();
    const bool show = ui.selectedByNavigation() && selected && selected->activeInHierarchy() && parent;
    frame->setActive(show);
    if (!show) return;
    const auto bounds = ui.boundsIn(*selected, parent->gameObject());
    auto* rect = frame->getComponent<engine::RectTransform>();
    if (!bounds || !rect) return;
    rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->setSize(bounds->size() + glm::vec2(2.0f * margin));
    rect->setAnchoredPosition(bounds->center());
}

} // namespace game
