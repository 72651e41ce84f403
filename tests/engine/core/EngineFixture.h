#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace testing_support {

/// What happened, in order: "name.hook" entries.
using Journal = std::vector<std::string>;

/// A component that notes every lifecycle hook in a journal, and runs an optional action in any.
class Probe : public engine::Component {
public:
    Probe(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}

    /// Runs `action` each time `hook` is called, after noting it; an empty action removes it.
    Probe& on(const std::string& hook, std::function<void(Probe&)> action) {
        if (action) {
            actions_[hook] = std::move(action);
        } else {
            actions_.erase(hook);
        }
        return *this;
    }
    const std::string& name() const { return name_; }

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onGui() override { note("onGui"); }
    void endOfFrame() override { note("endOfFrame"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onSceneLoaded(int index, const std::string& scene) override {
        note("sceneLoaded(" + std::to_string(index) + "," + scene + ")");
    }

    void note(const std::string& what) {
        journal_->push_back(name_ + "." + what);
        if (auto it = actions_.find(what); it != actions_.end()) it->second(*this);
    }

private:
    Journal* journal_;
    std::string name_;
    std::map<std::string, std::function<void(Probe&)>> actions_;
};

/// A fresh headless engine per test, quiet on stderr.
class EngineTest : public ::testing::Test {
protected:
    static engine::EngineConfig headless() {
        engine::EngineConfig config;
        config.headless = true;
        return config;
    }
    EngineTest() : engine(headless()) { engine.log().setEchoToStderr(false); }

    engine::Scene& scene() { return engine.scenes().activeScene(); }
    /// An object in the active scene with a probe named like it.
    Probe& probed(const std::string& name, engine::Transform* parent = nullptr) {
        return scene().createObject(name, parent).addComponent<Probe>(journal, name);
    }
    /// The journal since the last call.
    Journal take() { return std::exchange(journal, {}); }
    /// Only the entries of these hooks, for tests that care about a few.
    static Journal only(const Journal& all, std::initializer_list<std::string> hooks) {
        Journal out;
        for (const std::string& e : all) {
            const std::string hook = e.substr(e.find('.') + 1);
            for (const std::string& h : hooks) {
                if (hook == h) out.push_back(e);
            }
        }
        return out;
    }
    bool loggedError(std::string_view needle) {
        for (const std::string& l : engine.log().lines()) {
            if (l.starts_with("E ") && l.find(needle) != std::string::npos) return true;
        }
        return false;
    }

    Journal journal;
    engine::Engine engine;
};

} // namespace testing_support
