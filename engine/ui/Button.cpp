/*
 * Runs the listener list that belongs to each pointer event, after the Selectable base has handled
 * presses and releases; pointer clicks share click() with direct callers.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::run(const std::vector<std::function<void()>>& listeners) {
    // A copy: a listener may add or clear listeners.
    const std::vector<std::function<void()>> copy = listeners;
    for (const auto& l : copy) {
        // Calling an empty std::function would throw, so those are skipped.
        if (l) l();
    }
}

void Button::click() {
    if (interactable && isActiveAndEnabled()) run(clickListeners_);
}

void Button::onPointerDown(const PointerEventData& event) {
    Selectable::onPointerDown(event);
    if (interactable) run(pressListeners_);
}

void Button::onPointerUp(const PointerEventData& event) {
    Selectable::onPointerUp(event);
    run(releaseListeners_);
}

void Button::onPointerClick(const PointerEventData& /*event*/) { click(); }

} // namespace engine
