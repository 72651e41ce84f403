#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace engine {
class Component;
}

namespace game {

/// Game work that an ad's event asks for, done one frame later on the game loop.
class HelperAd {
public:
    /// A routine, not yet running, that waits exactly one frame and then runs `action` once.
    /// Start it on the requesting component, so that it dies with it; that component is not used.
    static engine::Routine AsyncTask(engine::Component* monoBehaviour, std::function<void()> action);
};

} // namespace game
