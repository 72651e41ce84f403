#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

/// An orthographic view: centred on `position`, `orthographicSize` world units from the centre to
/// the top edge, shown on a screen of `screenSize` logical pixels.
struct OrthoView {
    glm::vec3 position{0.0f};
    float orthographicSize = 5.625f;
    glm::vec2 screenSize{1280.0f, 720.0f};

    /// Logical pixels per world unit.
    float pixelsPerUnit() const { return screenSize.y / (2.0f * orthographicSize); }
};

/// A screen point (logical pixels, origin top left, y down; z = depth in front of the camera)
/// as a world point; the depth is kept as the world z (camera z + depth).
glm::vec3 screenToWorld(const OrthoView& view, glm::vec3 screen);
/// The inverse of screenToWorld: z becomes the world z minus the camera's z.
glm::vec3 worldToScreen(const OrthoView& view, glm::vec3 world);

/// An orthographic camera looking down -z from its object's position, x to the right and y up.
/// Rotation of the camera object is ignored. The main camera draws the world each frame; the
/// others only convert points.
class Camera : public Component {
public:
    /// Half the view height in world units on the design's screen; 5.625 shows 20 x 11.25 units
    /// there. A screen grown to another shape (Graphics::logicalSize) shows more world at the same
    /// scale: a taller one more height, a wider one more width.
    float orthographicSize = 5.625f;
    /// Fills the logical screen before the world is drawn (rgba, 0..1).
    glm::vec4 backgroundColor{0.11f, 0.13f, 0.17f, 1.0f};

    /// The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr if none.
    static Camera* main(Engine& engine);

    OrthoView view() const;
    glm::vec3 screenToWorld(glm::vec3 screen) const;
    glm::vec3 worldToScreen(glm::vec3 world) const;
    /// The logical screen size in pixels.
    glm::vec2 screenSize() const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
