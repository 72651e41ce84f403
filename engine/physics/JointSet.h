#pragma once

// Engine-internal: the joints of the physics world. Only the physics sources include it.

#include <memory>
#include <vector>

#include <box2d/box2d.h>

namespace engine {

class Joint2D;
class Log;

namespace detail {

/// A joint component and its Box2D joint while that is made.
struct JointRecord {
    Joint2D* joint = nullptr;
    b2Joint* made = nullptr;
    bool reportedProblem = false; ///< a bad field was logged once
};

/// Keeps every enabled joint and makes the Box2D joints once their bodies are in the world. As the
/// world's destruction listener it hears when Box2D ends a joint with one of its bodies; that
/// joint waits to be made again.
class JointSet final : public b2DestructionListener {
public:
    explicit JointSet(Log& log) : log_(log) {}

    void add(Joint2D& joint);
    void remove(Joint2D& joint, b2World& world);
    /// Makes each joint that is not made and whose bodies are both in the world; `worldBody` is
    /// the static body that stands for the world.
    void connect(b2World& world, b2Body* worldBody);

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

private:
    b2Joint* make(JointRecord& record, b2World& world, b2Body* worldBody);
    void report(JointRecord& record, const char* problem);

    Log& log_;
    std::vector<std::unique_ptr<JointRecord>> records_;
};

} // namespace detail
} // namespace engine
