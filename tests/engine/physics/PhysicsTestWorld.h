#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::testing {

/// One notice as a component heard it.
struct HeardNotice {
    std::string what;  ///< "enter", "stay", "exit", "trigger enter", "trigger stay", "trigger exit"
    std::string other; ///< the other object's name
    std::string self;  ///< the object of this side's collider
    int step = 0;      ///< the step after which it came
    std::vector<ContactPoint2D> contacts;
    bool enabled = true;
};

/// Records every physics notice its object hears into a list the test owns (so that the list
/// outlives a destroyed object), and checks that each collision notice is self-consistent.
class NoticeLog : public Component {
public:
    NoticeLog(std::vector<HeardNotice>& sink, const int& step) : sink_(&sink), step_(&step) {}

    void onCollisionEnter(const Collision& c) override { add("enter", c); }
    void onCollisionStay(const Collision& c) override { add("stay", c); }
    void onCollisionExit(const Collision& c) override { add("exit", c); }
    void onTriggerEnter(Collider& other) override { addTrigger("trigger enter", other); }
    void onTriggerStay(Collider& other) override { addTrigger("trigger stay", other); }
    void onTriggerExit(Collider& other) override { addTrigger("trigger exit", other); }

private:
    void add(const char* what, const Collision& c) {
        EXPECT_EQ(c.gameObject, &c.collider->gameObject());
        EXPECT_NE(c.otherCollider, nullptr);
        EXPECT_NE(c.otherCollider, c.collider);
        sink_->push_back({what, c.gameObject->name(), c.otherCollider->gameObject().name(), *step_, c.contacts,
                          c.enabled});
    }
    void addTrigger(const char* what, Collider& other) {
        sink_->push_back({what, other.gameObject().name(), "", *step_, {}, true});
    }

    std::vector<HeardNotice>* sink_;
    const int* step_;
};

/// The notices of `list` of one kind.
inline std::vector<HeardNotice> only(const std::vector<HeardNotice>& list, std::string_view what) {
    std::vector<HeardNotice> out;
    for (const HeardNotice& n : list) {
        if (n.what == what) out.push_back(n);
    }
    return out;
}

inline EngineConfig headlessConfig() {
    EngineConfig config;
    config.headless = true;
    return config;
}

/// A headless engine with an empty live scene and helpers to build small worlds; tables of cases
/// make one per case.
class TestWorld {
    // First, so that it outlives the engine and the recorders in its scenes.
    std::map<std::string, std::vector<HeardNotice>> heard_;

public:
    TestWorld() : engine(headlessConfig()) { engine.log().setEchoToStderr(false); }

    Scene& scene() { return engine.scenes().activeScene(); }
    PhysicsWorld& physics() { return engine.physics(); }

    GameObject& object(std::string name, glm::vec2 position) {
        GameObject& o = scene().createObject(std::move(name));
        o.transform().setPosition({position.x, position.y, 0.0f});
        return o;
    }
    /// A static box (no Rigidbody2D).
    GameObject& staticBox(std::string name, glm::vec2 center, glm::vec2 size) {
        GameObject& o = object(std::move(name), center);
        o.addComponent<BoxCollider2D>().setSize(size);
        return o;
    }
    /// A dynamic body with rotation locked, as the characters have it.
    Rigidbody2D& body(GameObject& o) {
        auto& rb = o.addComponent<Rigidbody2D>();
        rb.setFixedRotation(true);
        return rb;
    }
    /// A dynamic ball of radius `r`.
    Rigidbody2D& ball(std::string name, glm::vec2 position, float r = 0.5f) {
        GameObject& o = object(std::move(name), position);
        o.addComponent<CircleCollider2D>().setRadius(r);
        return body(o);
    }
    /// Starts recording what `o` hears; read it back with heard(name).
    void listen(GameObject& o) { o.addComponent<NoticeLog>(heard_[o.name()], steps); }
    const std::vector<HeardNotice>& heard(const std::string& name) { return heard_[name]; }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++steps;
            physics().step(Time::kFixedStep);
        }
    }
    /// Steps until `done` holds, at most `limit` steps; false when it never did.
    template <class Pred>
    bool stepUntil(Pred done, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    bool hears(const std::string& name, std::string_view what) { return !only(heard(name), what).empty(); }

    bool logHasError(std::string_view part) {
        for (const std::string& line : engine.log().lines()) {
            if (line.rfind("E ", 0) == 0 && line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    int steps = 0;
    Engine engine;
};

class PhysicsTest : public ::testing::Test, public TestWorld {};

inline glm::vec2 position2(const GameObject& o) { return glm::vec2(o.transform().position()); }

} // namespace engine::testing
