/*
 * Subscribes through the base class, then on the first call alone queues the token's delivery.
 */
#include "platform/DesktopPushMessaging.h"

#include "engine/core/MainThreadQueue.h"

namespace platform {

engine::Subscription DesktopPushMessaging::subscribeTokenReceived(std::function<void(const std::string&)> handler) {
    const engine::Subscription id = LocalPushMessaging::subscribeTokenReceived(std::move(handler));
    if (!registered_) {
        registered_ = true;
        // Holds a weak pointer, so a delivery still queued when the object is gone does nothing.
        engine::MainThreadQueue::game().post([weak = weak_from_this()] {
            if (auto self = weak.lock()) self->deliverToken(self->token_);
        });
    }
    return id;
}

} // namespace platform
