#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/HeadlessEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "game/GameSetup.h"

namespace game::testing {

/// A headless game with one of its scenes loaded, for what the physics decides. Input is queued
/// for the next frame: fingers on interface elements by name (each its own finger) and keys by
/// name. Class-wide game state outlives scenes by design, so each test sets what it depends on.
class Playground : public ::testing::Test {
protected:
    explicit Playground(engine::EngineConfig config = testing::headlessConfig()) : engine(std::move(config)) {}

    void SetUp() override {
        engine.log().setEchoToStderr(false);
        install(engine);
        feedQueuedInput();
    }

    /// Feeds the queued input again, after something else (a script run) fed the engine.
    void feedQueuedInput() {
        engine.setInputFeeder([this](engine::Input& input) {
            for (auto& action : pending_) action(input);
            pending_.clear();
        });
    }

    void load(const std::string& scene) {
        auto entry = engine.scenes().findEntry(scene);
        ASSERT_TRUE(entry) << scene;
        ASSERT_TRUE(engine.scenes().loadNow(*entry)) << scene;
        fingers_.clear();
        frames(1); // wake, start
    }

    /// Frames of exactly 1/60 s, also in an engine that is not headless.
    void frames(long n) {
        for (long i = 0; i < n; ++i) engine.frame(engine::Time::kHeadlessDelta);
    }
    /// Runs frames until `done` holds (checked after each frame); false when it never did.
    bool framesUntil(long limit, const std::function<bool()>& done) {
        for (long i = 0; i < limit; ++i) {
            engine.frame(engine::Time::kHeadlessDelta);
            if (done()) return true;
        }
        return false;
    }

    /// A finger goes down on the named interface element (next frame).
    void hold(const std::string& element) {
        pending_.push_back([this, element](engine::Input& input) {
            const long finger = nextFinger_++;
            fingers_[element] = finger;
            input.pointerDown(finger, centreOf(element));
        });
    }
    void lift(const std::string& element) {
        pending_.push_back([this, element](engine::Input& input) {
            auto it = fingers_.find(element);
            if (it == fingers_.end()) return;
            input.pointerUp(it->second, centreOf(element));
            fingers_.erase(it);
        });
    }
    /// Down and up before the next frame.
    void tap(const std::string& element) {
        hold(element);
        lift(element);
    }
    /// A finger on the world (no interface element under it), dragged and lifted.
    void pointerDown(glm::vec2 screen) {
        pending_.push_back([screen](engine::Input& input) { input.pointerDown(kDragFinger, screen); });
    }
    void pointerMove(glm::vec2 screen) {
        pending_.push_back([screen](engine::Input& input) { input.pointerMove(kDragFinger, screen); });
    }
    void pointerUp(glm::vec2 screen) {
        pending_.push_back([screen](engine::Input& input) { input.pointerUp(kDragFinger, screen); });
    }
    void key(const std::string& name, bool down) {
        pending_.push_back([name, down](engine::Input& input) { input.keyEvent(name, down); });
    }
    /// Holds a key for `seconds` of frames at `fps` (a real frame time of 1/fps each), lets it go
    /// and runs one more frame.
    void holdKey(const std::string& name, float seconds, float fps) {
        key(name, true);
        const long n = std::lround(seconds * fps);
        for (long i = 0; i < n; ++i) engine.frame(1.0f / fps);
        key(name, false);
        frames(1);
    }

    /// Text typed into the focused text field (next frame).
    void type(const std::string& text) {
        pending_.push_back([text](engine::Input& input) { input.appendText(text); });
    }

    engine::GameObject& object(const std::string& name) {
        engine::GameObject* o = engine.find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    template <class T>
    T& component(const std::string& name) {
        T* c = object(name).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + name);
        return *c;
    }
    glm::vec3 position(const std::string& name) { return object(name).transform().position(); }
    /// Puts an object somewhere at once (its body follows before the next step).
    void place(const std::string& name, glm::vec2 p) { object(name).transform().setPosition({p.x, p.y, 0.0f}); }

    engine::Engine engine;

private:
    glm::vec2 centreOf(const std::string& element) {
        auto centre = engine.ui().screenCenterOf(object(element));
        if (!centre) throw std::runtime_error(element + " is not an interface element");
        return *centre;
    }

    static constexpr long kDragFinger = 1000;
    std::vector<std::function<void(engine::Input&)>> pending_;
    std::map<std::string, long> fingers_;
    long nextFinger_ = 1;
};

} // namespace game::testing
