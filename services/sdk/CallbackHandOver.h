#pragma once

#include <functional>
#include <memory>

#include "engine/core/MainThreadQueue.h"

namespace game {

/// Brings a client's callbacks to the game loop: on the game thread a callback is handled at once;
/// from any other thread it is posted to the engine's main-thread queue and handled at the start
/// of the next frame, and dropped if its owner has gone by then. The owner's client must stop
/// calling back before the owner is destroyed.
class CallbackHandOver {
public:
    void deliver(std::function<void()> handle) const {
        engine::MainThreadQueue& queue = engine::MainThreadQueue::game();
        if (queue.onGameThread()) {
            handle();
            return;
        }
        queue.post([alive = std::weak_ptr<const char>(alive_), handle = std::move(handle)] {
            if (alive.lock()) handle();
        });
    }

private:
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};

} // namespace game
