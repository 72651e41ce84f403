#pragma once

#include <memory>
#include <string>

#include "platform/PushMessaging.h"

namespace platform {

/// The desktop's push messaging: no messages come, but registration goes as on a phone: the
/// token arrives once per run, on the frame after the first listener subscribed to it.
class DesktopPushMessaging final : public LocalPushMessaging,
                                   public std::enable_shared_from_this<DesktopPushMessaging> {
public:
    explicit DesktopPushMessaging(std::string token) : token_(std::move(token)) {}
    engine::Subscription subscribeTokenReceived(std::function<void(const std::string&)> handler) override;

private:
    std::string token_;
    bool registered_ = false;
};

} // namespace platform
