/*
 * Runs the gradual swap of one level piece for another: growOneFrame is called once a frame until
 * it returns true, and retire removes the old piece.
 */
#include "mechanisms/Growth.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

bool growOneFrame(engine::GameObject& grown, float scaleMax) {
    grown.setActive(true);
    engine::Transform& t = grown.transform();
    glm::vec3 scale = t.localScale();
    scale.x += kGrowthPerFrame;
    // From 0.05 towards 1, frame 47 reaches 0.99 and frame 48 would give 1.01, so it is set to 1.
    const bool complete = scale.x >= scaleMax;
    if (complete) scale.x = scaleMax;
    t.setLocalScale(scale);
    return complete;
}

void retire(engine::GameObject& piece) {
    std::vector<engine::Transform*> riders;
    std::vector<engine::Transform*> open{&piece.transform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        for (engine::Transform* child : t->children()) {
            (child->gameObject().getComponent<engine::Rigidbody2D>() ? riders : open).push_back(child);
        }
    }
    // Detached after the walk, since reparenting changes the child lists being walked.
    for (engine::Transform* rider : riders) rider->setParent(nullptr, true);
    piece.setActive(false);
}

} // namespace game
