#pragma once

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

/// Links that a level does not set go to the level interface's parts by their names ("btnA",
/// "popVic" ...), so every level that uses the shared interface is wired the same way. Called once
/// the whole scene exists (awake or later); a link that is already set is left alone.
inline void linkByName(Ref<GameObject>& link, Engine& engine, std::string_view name) {
    if (link) return;
    if (GameObject* found = engine.find(name)) link = found->ref();
}

template <class T>
void linkByName(Ref<T>& link, Engine& engine, std::string_view name) {
    if (link) return;
    if (GameObject* found = engine.find(name)) link = refTo(found->getComponentInChildren<T>());
}

} // namespace engine
