#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"

namespace platform {

/// A message pushed to the device while the game runs.
struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

/// The push-messaging client. Its events are raised on the game loop. Listeners that do not
/// live as long as the client unsubscribe when they go.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    /// The device's messaging token, once registration has it (and again if it changes).
    virtual engine::Subscription subscribeTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    virtual void unsubscribeTokenReceived(engine::Subscription id) = 0;
    virtual engine::Subscription subscribeMessageReceived(std::function<void(const PushMessage&)> handler) = 0;
    virtual void unsubscribeMessageReceived(engine::Subscription id) = 0;
};

/// Push messaging with its events in the open: the base of the desktop's and of the scripted client.
class LocalPushMessaging : public PushMessaging {
public:
    engine::Subscription subscribeTokenReceived(std::function<void(const std::string&)> handler) override {
        return token_.subscribe(std::move(handler));
    }
    void unsubscribeTokenReceived(engine::Subscription id) override { token_.unsubscribe(id); }
    engine::Subscription subscribeMessageReceived(std::function<void(const PushMessage&)> handler) override {
        return message_.subscribe(std::move(handler));
    }
    void unsubscribeMessageReceived(engine::Subscription id) override { message_.unsubscribe(id); }

    /// Raises the events now (scripted tests; the desktop client's registration).
    void deliverToken(const std::string& token) { token_.raise(token); }
    void deliverMessage(const PushMessage& message) { message_.raise(message); }
    std::size_t tokenListeners() const { return token_.size(); }
    std::size_t messageListeners() const { return message_.size(); }

private:
    engine::Event<const std::string&> token_;
    engine::Event<const PushMessage&> message_;
};

} // namespace platform
