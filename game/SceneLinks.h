#pragma once

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// Links that a level does not set go to the level interface's parts by their names ("btnA",
/// "popVic" ...), so every level that uses the shared interface is wired the same way. Called once
/// the whole scene exists (awake or later); a link that is already set is left alone.
inline void linkByName(engine::Ref<engine::GameObject>& link, engine::Engine& engine, std::string_view name) {
    if (link) return;
    if (engine::GameObject* found = engine.find(name)) link = found->ref();
}

template <class T>
void linkByName(engine::Ref<T>& link, engine::Engine& engine, std::string_view name) {
    if (link) return;
    if (engine::GameObject* found = engine.find(name)) link = engine::refTo(found->getComponentInChildren<T>());
}

} // namespace game
