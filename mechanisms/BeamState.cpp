/*
 * Publishes the beam mechanisms' flags as JSON through the engine's state registry. Each exposed
 * name gets a reader that walks the active scene's objects when it is called, so the result
 * follows scene changes. A shared template covers the component classes, with a small lambda
 * adding each class's own values to a common entry; mirrors are gathered by tag.
 */
#include "mechanisms/BeamState.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StateRegistry.h"
#include "mechanisms/TiaController.h"
#include "mechanisms/dongBang.h"
#include "mechanisms/gatCan.h"
#include "mechanisms/tanBang.h"
#include "mechanisms/tia.h"
#include "mechanisms/tia2.h"

namespace game {

namespace {

using nlohmann::json;

json entryFor(const engine::GameObject& object) {
    const engine::Transform* parent = object.transform().parent();
    // Both branches are wrapped in json so that the conditional has one type. A root object
    // reports a null parent, so the key is present either way.
    return {{"object", object.name()}, {"parent", parent ? json(parent->gameObject().name()) : json(nullptr)}};
}

/// Every component T of the active scene as a list of entries, with `flags` filled in.
template <class T>
engine::StateRegistry::Reader listOf(engine::Engine& engine, std::function<void(const T&, json&)> flags) {
    // The reader outlives this call, so it copies the flags function but refers to the engine,
    // which must still exist whenever the reader runs.
    return [&engine, flags] {
        // An explicit array makes a scene without such components report an empty list and not
        // null.
        json list = json::array();
        for (const auto& object : engine.scenes().activeScene().objects()) {
            // An object carrying two components of the class gives two entries with the same
            // object name.
            for (const T* c : object->getComponents<T>()) {
                json entry = entryFor(*object);
                flags(*c, entry);
                list.push_back(std::move(entry));
            }
        }
        return list;
    };
}

} // namespace

void exposeBeamState(engine::Engine& engine) {
    engine::StateRegistry& state = engine.state();
    state.expose("tia", listOf<tia>(engine, [](const tia& e, json& j) { j["move"] = e.legs.move; }));
    state.expose("tia2", listOf<tia2>(engine, [](const tia2& e, json& j) {
        j["move"] = e.legs.move;
        j["move2"] = e.legs.move2;
        j["move3"] = e.legs.move3;
        j["ler2"] = e.legs.ler2;
    }));
    state.expose("dongBang", listOf<dongBang>(engine, [](const dongBang& c, json& j) { j["dongbang"] = c.dongbang; }));
    state.expose("tanBang", listOf<tanBang>(engine, [](const tanBang& c, json& j) { j["tanbang"] = c.tanbang; }));
    state.expose("gatCan", listOf<gatCan>(engine, [](const gatCan& lever, json& j) {
        j["on"] = lever.on();
        j["angle"] = lever.transform().rotationZDegrees();
    }));
    state.expose("TiaController", listOf<TiaController>(engine, [](const TiaController& c, json& j) { j["x"] = c.x; }));
    state.expose("guong", [&engine] {
        json list = json::array();
        for (const auto& object : engine.scenes().activeScene().objects()) {
            // Mirrors have no component class of their own, so the tag selects them; an object
            // with this tag is listed whichever prefab built it.
            if (!object->compareTag("guong")) continue;
            json entry = entryFor(*object);
            entry["angle"] = object->transform().rotationZDegrees();
            list.push_back(std::move(entry));
        }
        return list;
    });
}

} // namespace game
