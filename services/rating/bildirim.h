#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace platform {
class PushMessaging;
}

namespace game {

/// Registers for push messages: when the device's messaging token arrives it says so in the log
/// (never the token itself).
class bildirim : public engine::Component {
public:
    void start() override;
    void onDestroy() override;

private:
    std::weak_ptr<platform::PushMessaging> client_;
    engine::Subscription token_{};
};

} // namespace game
