#include "engine/ui/UiDrawContext.h"

#include <glm/geometric.hpp>

namespace engine {

float UiDrawContext::pixelsPerUnit() const {
    return glm::length(glm::vec2(toScreen[0])) * painter.letterbox().scale;
}

Quad UiDrawContext::quad(const UiRect& r, glm::vec2 uvMin, glm::vec2 uvMax) const {
    Quad q;
    // Element space has y up, the image has v down: the rectangle's bottom shows uvMax.y.
    q.position[0] = toOutput(r.min);
    q.position[1] = toOutput({r.max.x, r.min.y});
    q.position[2] = toOutput(r.max);
    q.position[3] = toOutput({r.min.x, r.max.y});
    q.uv[0] = {uvMin.x, uvMax.y};
    q.uv[1] = {uvMax.x, uvMax.y};
    q.uv[2] = {uvMax.x, uvMin.y};
    q.uv[3] = {uvMin.x, uvMin.y};
    return q;
}

} // namespace engine
