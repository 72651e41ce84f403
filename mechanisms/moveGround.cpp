/*
 * Glides its object toward the end held in `pos`, then picks the end for the next frame from the
 * position reached. Choosing after the move lets an arrival turn the platform without a frame of
 * waiting.
 */
#include "mechanisms/moveGround.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "mechanisms/Motion.h"

namespace game {

namespace {
// The limit is a squared distance: 1e-10 means that points less than 0.00001 units apart count as
// one.
bool samePlace(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < kSamePlaceSquared;
}
} // namespace

ShuttleEnd nextEnd(const glm::vec3& position, ShuttleEnd heading, const glm::vec3& pos1, const glm::vec3& pos2) {
    if (samePlace(position, pos1)) heading = ShuttleEnd::Second;
    if (samePlace(position, pos2)) heading = ShuttleEnd::First;
    return heading;
}

void moveGround::describe(engine::Fields<moveGround>& f) {
    f.field("pos1", &moveGround::pos1).required().field("pos2", &moveGround::pos2).required();
}

void moveGround::start() {
    detachPoints({&pos1, &pos2});
    pos = pos1;
}

void moveGround::update() {
    const engine::GameObject* a = pos1.get();
    const engine::GameObject* b = pos2.get();
    // With either end gone the platform stays where it is.
    if (!a || !b) return;
    glideToward(gameObject().ref(), pos, engine().time().deltaTime());
    // The heading is not stored as such but recovered from which object `pos` refers to.
    const ShuttleEnd heading = pos == b ? ShuttleEnd::Second : ShuttleEnd::First;
    const ShuttleEnd next =
        nextEnd(transform().position(), heading, a->transform().position(), b->transform().position());
    pos = next == ShuttleEnd::First ? pos1 : pos2;
}

} // namespace game
