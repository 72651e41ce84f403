#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

/// The root of an on-screen interface (layer 5), drawn over the world. Its rectangle is the whole
/// logical screen, in canvas units laid out for `referenceResolution` and scaled with the design's
/// screen (geometric blend of width and height by `matchWidthOrHeight`). A screen grown to
/// another shape (Graphics::logicalSize) keeps that scale: the canvas grows with it, so elements
/// anchored to its edges sit at the screen's edges, at their designed size. The canvas object's own position
/// is ignored; its RectTransform is kept at the screen's size. Several canvases draw in
/// `sortingOrder`, then in the order they were enabled.
class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    /// 0: scale with the width, 1: with the height.
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    /// Logical pixels per canvas unit.
    float scaleFactor() const;
    /// The canvas's size in canvas units.
    glm::vec2 size() const;
    /// Resizes the canvas's rectangle to the screen (the interface does this every frame).
    void refresh();

    /// Adds the RectTransform when the object has none.
    void awake() override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
