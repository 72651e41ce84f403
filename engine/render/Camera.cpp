/*
 * Converts points between logical screen pixels and world units for an orthographic camera. The
 * free functions do the arithmetic on an OrthoView; the Camera methods build a fresh view from the
 * transform and the current screen size, then pass it on. Enabling and disabling keep Graphics'
 * camera list current.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

glm::vec3 screenToWorld(const OrthoView& view, glm::vec3 screen) {
    const float ppu = view.pixelsPerUnit();
    return {view.position.x + (screen.x - view.screenSize.x * 0.5f) / ppu,
            view.position.y + (view.screenSize.y * 0.5f - screen.y) / ppu, view.position.z + screen.z};
}

glm::vec3 worldToScreen(const OrthoView& view, glm::vec3 world) {
    const float ppu = view.pixelsPerUnit();
    return {view.screenSize.x * 0.5f + (world.x - view.position.x) * ppu,
            view.screenSize.y * 0.5f - (world.y - view.position.y) * ppu, world.z - view.position.z};
}

Camera* Camera::main(Engine& engine) { return engine.graphics().mainCamera(); }

glm::vec2 Camera::screenSize() const { return glm::vec2(engine().graphics().logicalSize()); }

OrthoView Camera::view() const {
    OrthoView v;
    v.position = transform().position();
    v.orthographicSize = orthographicSize > 0.0f ? orthographicSize : 5.625f;
    v.screenSize = screenSize();
    const float design = static_cast<float>(engine().graphics().designSize().y);
    // Keeps pixels per unit constant when the screen grows: design height 720 on a 900 high screen
    // turns 5.625 into 7.03125, and both give 64.
    if (design > 0.0f) v.orthographicSize *= v.screenSize.y / design;
    return v;
}

glm::vec3 Camera::screenToWorld(glm::vec3 screen) const { return engine::screenToWorld(view(), screen); }
glm::vec3 Camera::worldToScreen(glm::vec3 world) const { return engine::worldToScreen(view(), world); }

void Camera::onEnable() { engine().graphics().addCamera(*this); }
void Camera::onDisable() { engine().graphics().removeCamera(*this); }

} // namespace engine
