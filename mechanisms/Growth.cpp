#include "mechanisms/Growth.h"

#include "engine/core/GameObject.h"

namespace game {

bool growOneFrame(engine::GameObject& grown, float scaleMax) {
    grown.setActive(true);
    engine::Transform& t = grown.transform();
    glm::vec3 scale = t.localScale();
    scale.x += kGrowthPerFrame;
    const bool complete = scale.x >= scaleMax;
    if (complete) scale.x = scaleMax;
    t.setLocalScale(scale);
    return complete;
}

} // namespace game
