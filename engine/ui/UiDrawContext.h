#pragma once

// Engine-internal: what an interface graphic needs to draw itself.

#include <glm/mat3x3.hpp>

#include "engine/render/Painter.h"
#include "engine/ui/UiLayout.h"

namespace engine {

struct UiDrawContext {
    Painter& painter;
    glm::mat3 toScreen; ///< the element's own space to logical pixels
    UiRect rect;        ///< the element's rectangle in its own space

    /// A point of the element's space in output pixels.
    glm::vec2 toOutput(glm::vec2 local) const { return painter.letterbox().toOutput(apply(toScreen, local)); }
    /// Output pixels per canvas unit along the element's x axis.
    float pixelsPerUnit() const;
    /// `r` (element space) as a quad showing the texture region uvMin..uvMax (v down).
    Quad quad(const UiRect& r, glm::vec2 uvMin = {0.0f, 0.0f}, glm::vec2 uvMax = {1.0f, 1.0f}) const;
};

} // namespace engine
