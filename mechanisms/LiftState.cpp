/*
 * Publishes the mechanisms' current values as named callbacks in the engine's state registry.
 * Class-wide statics are returned directly; per-object entries go through `each`, which walks the
 * active scene and adds the object's name to what the callback describes. Values are read when a
 * callback runs, not at registration.
 */
#include "mechanisms/LiftState.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanisms/controllerRope.h"
#include "mechanisms/controllerRope2.h"
#include "mechanisms/moveGround.h"
#include "mechanisms/xich.h"

namespace game {

namespace {

using nlohmann::json;

/// One entry per object of the active scene that has a T, made by `describe`.
template <class T, class Describe>
json each(engine::Engine& engine, Describe describe) {
    // Starting as an array gives [] rather than null when no object has a T.
    json out = json::array();
    for (const auto& object : engine.scenes().activeScene().objects()) {
        if (const T* c = object->getComponent<T>()) {
            json entry = describe(*c);
            // `describe` must return a JSON object: a string key on an array would throw here.
            entry["name"] = object->name();
            out.push_back(std::move(entry));
        }
    }
    return out;
}

// A link that resolves to nothing becomes JSON null, so its key still appears in the entry.
json nameOf(const engine::Ref<engine::GameObject>& link) {
    const engine::GameObject* o = link.get();
    return o ? json(o->name()) : json(nullptr);
}

} // namespace

void exposeLiftState(engine::Engine& engine) {
    engine::StateRegistry& state = engine.state();
    state.expose("controllerRope.down", [] { return controllerRope::down; });
    state.expose("controllerRope.down1", [] { return controllerRope::down1; });
    state.expose("controllerRope.down2", [] { return controllerRope::down2; });
    state.expose("xich.len", [] { return xich::len; });
    // The callbacks below keep this pointer, so the engine must outlive them.
    engine::Engine* e = &engine;
    state.expose("controllerRope2", [e] {
        return each<controllerRope2>(*e, [](const controllerRope2& p) {
            return json{{"down", p.down}, {"down1", p.down1}, {"down2", p.down2}, {"down3", p.down3}, {"t", p.t}};
        });
    });
    state.expose("xich", [e] {
        return each<xich>(*e, [](const xich& chain) {
            const engine::SpriteRenderer* sprite = chain.sr.get();
            const engine::CapsuleCollider2D* capsule = chain.col.get();
            return json{{"height", sprite ? json(sprite->size.y) : json(nullptr)},
                        {"collider", capsule ? json(capsule->size().y) : json(nullptr)}};
        });
    });
    state.expose("moveGround", [e] {
        // The doubled braces make a one-key object; a single pair would become a two-element
        // array, to which `each` could not add a name.
        return each<moveGround>(*e, [](const moveGround& platform) { return json{{"target", nameOf(platform.pos)}}; });
    });
}

} // namespace game
