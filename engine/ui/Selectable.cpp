/*
 * Turns pointer presses into a visual state. Pointer events only change a press count; lateUpdate
 * reads it together with interactable and sets the target's tint and override sprite, so a change
 * of either shows at the next update.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Selectable::isSelected() const { return engine().ui().selected() == &gameObject(); }

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Graphic>();
}

void Selectable::onPointerDown(const PointerEventData& /*event*/) { ++presses_; }

void Selectable::onPointerUp(const PointerEventData& /*event*/) {
    // onDisable may have zeroed the count while a pointer was down; going negative here would make
    // the next press read as not pressed.
    if (presses_ > 0) --presses_;
}

void Selectable::lateUpdate() {
    Graphic* g = target();
    if (!g) return;
    const bool pressed = interactable && isPressed();
    g->setTint(!interactable ? disabledColor : pressed ? pressedColor : normalColor);
    if (!pressedSprite.empty()) {
        if (auto* image = dynamic_cast<Image*>(g)) image->setOverrideSprite(pressed ? pressedSprite : std::string());
    }
}

void Selectable::onDisable() {
    presses_ = 0;
    if (isSelected()) engine().ui().setSelected(nullptr);
    if (Graphic* g = target()) {
        g->setTint(normalColor);
        if (auto* image = dynamic_cast<Image*>(g); image && !pressedSprite.empty()) image->setOverrideSprite({});
    }
}

} // namespace engine
