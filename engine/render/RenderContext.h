#pragma once

// Engine-internal: what a world renderer needs to draw itself in this frame.

#include <glm/vec3.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace engine {

class RenderContext {
public:
    RenderContext(Painter& painter, const OrthoView& view) : painter_(&painter), view_(view) {}

    Painter& painter() const { return *painter_; }
    const OrthoView& view() const { return view_; }
    /// A world point in output pixels.
    glm::vec2 toOutput(glm::vec3 world) const {
        return painter_->letterbox().toOutput(glm::vec2(worldToScreen(view_, world)));
    }
    /// Output pixels per world unit.
    float pixelsPerUnit() const { return view_.pixelsPerUnit() * painter_->letterbox().scale; }

private:
    Painter* painter_;
    OrthoView view_;
};

} // namespace engine
