#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

struct UiDrawContext;

/// Something an interface element draws (an image, a text). Graphics are what the pointer hits:
/// an element is hit inside its rectangle grown by `hitPadding` when `raycastTarget` is set.
class Graphic : public Component {
public:
    /// rgba, 0..1; multiplied with the tint that a button's pressed or disabled state sets.
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;
    /// Canvas units added on every side of the rectangle for hits: a touch area larger than the drawing.
    float hitPadding = 0.0f;

    void setTint(glm::vec4 tint) { tint_ = tint; }
    glm::vec4 tint() const { return tint_; }
    glm::vec4 drawColor() const { return color * tint_; }

    /// Engine-internal: draws the element.
    virtual void drawUi(const UiDrawContext& context) = 0;

private:
    glm::vec4 tint_{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace engine
