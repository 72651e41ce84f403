#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

/// What a character's contact rules read from one contact notice.
struct ContactSample {
    int pointCount = 0;
    glm::vec2 p0{0.0f};      ///< first contact point (world)
    glm::vec2 p1{0.0f};      ///< second contact point, when there are two
    glm::vec2 normal{0.0f};  ///< first point's normal, from the other surface towards the character
    float selfY = 0.0f;      ///< y of the character's own position
    float velocityY = 0.0f;  ///< the character's vertical velocity
};

enum class ContactOutcome {
    Nothing,
    Land, ///< the landing procedure: ground, walk along the normal, ride the other object
    Wall, ///< the other object becomes the blocking object
};

struct PersistResult {
    ContactOutcome outcome = ContactOutcome::Nothing;
    std::optional<glm::vec3> revivePoint; ///< set when this contact moves the revive point
};

/// A normal counts as a wall only when it is exactly horizontal; any other surface, however steep,
/// is ground.
inline bool isWallNormal(glm::vec2 n) { return n.x == 1.0f || n.x == -1.0f; }

/// Contact begin, for an enabled contact with a surface that takes part (the fire and ice characters
/// leave "box" out; the test character takes every enabled contact).
ContactOutcome classifyBegin(const ContactSample& c);

/// Contact persist for the fire and ice characters (enabled contact with a surface that takes part):
/// the revive point follows standing contacts, and a body moving up does not land.
PersistResult classifyPersist(const ContactSample& c);

/// Contact persist for the keyboard test character: the velocity test comes first, and two points at
/// different heights make a wall at every step.
ContactOutcome classifyPersistTestBody(const ContactSample& c);

/// sign as the walking rule needs it: 1 for v >= 0, -1 otherwise.
inline float walkSign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

/// Walking towards the blocking object is refused (m is the walking input, -1 or 1).
inline bool walkRefused(float m, float wallX, float selfX) { return walkSign(m) == walkSign(wallX - selfX); }

/// One walking step's velocity: along the surface last landed on when on ground, level in the air.
inline glm::vec3 walkVelocity(float m, bool ground, glm::vec2 moveDirection, float speed) {
    if (ground) return {speed * m * moveDirection.y, speed * m * -moveDirection.x, 0.0f};
    return {speed * m, 0.0f, 0.0f};
}

} // namespace game
