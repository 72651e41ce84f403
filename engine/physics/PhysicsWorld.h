#pragma once

namespace engine {

class Engine;

/// The 2D physics world of the engine.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    /// One fixed step of `dt` seconds: teleports moved bodies, steps, writes bodies back into
    /// their transforms and delivers the contact and trigger notices.
    void step(float dt);

private:
    Engine* engine_;
};

} // namespace engine
