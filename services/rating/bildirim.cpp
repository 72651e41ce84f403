/*
 * Subscribes to the push client's token event at start and gives the subscription back on
 * destruction.
 */
#include "services/rating/bildirim.h"

#include "engine/core/Engine.h"
#include "platform/Platform.h"
#include "platform/PushMessaging.h"

namespace game {

void bildirim::start() {
    const auto& push = platform::current().push;
    if (!push) return;
    token_ = push->subscribeTokenReceived([&log = engine().log()](const std::string&) { log.info("Hazır olan mesajlar "); });
    // Held weakly, so the subscription does not prolong the client's life. If start found no
    // client this stays empty and onDestroy does nothing.
    client_ = push;
}

void bildirim::onDestroy() {
    if (const auto push = client_.lock()) push->unsubscribeTokenReceived(token_);
}

} // namespace game
