#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/MapLoader.h"

namespace engine::testmaps {

class Marker : public Component {
public:
    int value = 0;
    static void describe(Fields<Marker>& f) { f.field("value", &Marker::value); }
};

/// A component with a field of every kind, and prefab defaults that differ from zero.
class Probe : public Component {
public:
    int count = 3;
    float speed = 1.5f;
    bool on = false;
    std::string label = "default";
    glm::vec2 dir{1.0f, 2.0f};
    glm::vec3 hs{0.0f, 0.0f, 0.0f};
    glm::vec4 tint{1.0f, 1.0f, 1.0f, 1.0f};
    Ref<GameObject> target;
    Ref<Marker> marker;
    std::vector<int> steps;
    static void describe(Fields<Probe>& f) {
        f.field("count", &Probe::count)
            .field("speed", &Probe::speed)
            .field("on", &Probe::on)
            .field("label", &Probe::label)
            .field("dir", &Probe::dir)
            .field("hs", &Probe::hs)
            .field("tint", &Probe::tint)
            .field("target", &Probe::target)
            .field("marker", &Probe::marker)
            .required()
            .data("steps", &Probe::steps);
    }
};

/// Also declares "count", so that a bare "count" is ambiguous next to a Probe.
class Twin : public Component {
public:
    int count = 0;
    static void describe(Fields<Twin>& f) { f.field("count", &Twin::count); }
};

/// Registers the test classes: TestProbe (a Probe), TestMarker (a Marker on the child "part"),
/// TestTwins (a Probe and a Twin), TestRefuse (always refuses).
void registerTestPrefabs();

inline nlohmann::json prop(const std::string& name, const std::string& type, nlohmann::json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

inline nlohmann::json object(int id, const std::string& name, const std::string& cls, double x, double y,
                             std::vector<nlohmann::json> props = {}, double w = 32, double h = 32) {
    return {{"id", id}, {"name", name}, {"type", cls}, {"x", x}, {"y", y}, {"width", w},
            {"height", h}, {"rotation", 0}, {"visible", true}, {"properties", std::move(props)}};
}

// Arrays are taken as vectors: a one-element braced list passed as a json is an array under GCC
// but a copy of the element under Clang.
inline nlohmann::json objectLayer(std::vector<nlohmann::json> objects, const std::string& name = "objects") {
    return {{"type", "objectgroup"}, {"name", name}, {"objects", std::move(objects)}, {"visible", true}};
}

/// A 10×10 map of 32-pixel tiles (320 pixels, 5 world units a side).
inline nlohmann::json makeMap(std::vector<nlohmann::json> layers, std::vector<nlohmann::json> tilesets = {}) {
    return {{"type", "map"},        {"orientation", "orthogonal"}, {"infinite", false}, {"width", 10},
            {"height", 10},         {"tilewidth", 32},             {"tileheight", 32},  {"layers", std::move(layers)},
            {"tilesets", std::move(tilesets)}};
}

/// A headless engine, an in-memory file table and a fresh scene per test.
class MapTest : public ::testing::Test {
protected:
    static constexpr const char* kPath = "scenes/m.tmj";

    void SetUp() override { registerTestPrefabs(); }

    MapLoadResult load(const nlohmann::json& map) {
        files.add(kPath, map.dump());
        return loadMap(scene, files, kPath);
    }
    /// The first T on the named object or its children (a failure, and a stand-in, when none).
    template <class T>
    T& component(const std::string& name) {
        T* c = named(name).template getComponentInChildren<T>();
        if (!c) {
            ADD_FAILURE() << name << " has no such component";
            static T none;
            return none;
        }
        return *c;
    }
    GameObject& named(const std::string& name) {
        GameObject* o = scene.find(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? *o : scene.createObject("missing");
    }

    static EngineConfig headless() {
        EngineConfig config;
        config.headless = true;
        return config;
    }

    Engine engine{headless()};
    MemoryFiles files;
    Scene scene{engine, -1, "test"};
};

/// Whether `errors` holds a line containing `fragment`.
inline ::testing::AssertionResult hasError(const MapLoadResult& r, const std::string& fragment) {
    for (const auto& e : r.errors) {
        if (e.find(fragment) != std::string::npos) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no error containing \"" << fragment << "\" in:\n" << r.message();
}

} // namespace engine::testmaps
