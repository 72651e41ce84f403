/*
 * Keeps a canvas's rectangle at the size of the logical screen and registers the canvas with the
 * interface while it is enabled. The scale comes from the design size but the extent from the
 * logical size, so a wider screen yields more canvas units, not larger ones.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
Anchoring screenAnchoring(glm::vec2 size) { return Anchoring{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size}; }
} // namespace

float Canvas::scaleFactor() const {
    return canvasScaleFactor(glm::vec2(engine().graphics().designSize()), referenceResolution, matchWidthOrHeight);
}

glm::vec2 Canvas::size() const { return glm::vec2(engine().graphics().logicalSize()) / scaleFactor(); }

void Canvas::refresh() {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    const glm::vec2 wanted = size();
    const Anchoring& a = rt->anchoring();
    // With both anchors equal, sizeDelta is the size itself. Nothing is written while all of this
    // already holds.
    if (a.sizeDelta != wanted || a.anchorMin != a.anchorMax || a.pivot != glm::vec2(0.5f)) {
        rt->setAnchoring(screenAnchoring(wanted));
    }
}

void Canvas::awake() {
    // Sized from zero, so children placed before the canvas was live keep their anchored places.
    if (!gameObject().getComponent<RectTransform>()) gameObject().addComponent<RectTransform>(screenAnchoring({0, 0}));
    refresh();
}

void Canvas::onEnable() { engine().ui().addCanvas(*this); }
void Canvas::onDisable() { engine().ui().removeCanvas(*this); }

} // namespace engine
