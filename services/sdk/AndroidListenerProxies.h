#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/JavaBridge.h"
#include "platform/JavaProblems.h"
#include "services/sdk/SdkListeners.h"
#include "services/sdk/Utils.h"

namespace game {

// The listener proxies: the game's side of the plugin's listener interfaces. Each Android client
// holds one for its listener and hands the plugin a new Java object of the interface for it on
// every call that passes a listener; the plugin calls that object's methods by name, on a thread
// of its own, and the proxy forwards each at once, with its arguments, to the listener (whose
// facade brings it to the game loop). A call the interface does not have, or with arguments of
// other kinds, is logged once and dropped.

/// What the three proxies share: the listener, held until the client lets go of it.
template <typename Listener>
class ListenerProxy : public platform::JavaProxyTarget {
public:
    explicit ListenerProxy(Listener& listener) : listener_(&listener) {}

    /// From now on nothing is forwarded; a callback under way on a Java thread ends first. The
    /// client calls it as it goes, as the plugin may keep a proxy for ever.
    void detach() {
        std::lock_guard lock(mutex_);
        listener_ = nullptr;
    }

protected:
    template <typename Forward>
    void forward(Forward&& to) {
        std::lock_guard lock(mutex_);
        if (listener_) to(*listener_);
    }
    void unexpected(const char* interfaceName, const std::string& method, std::size_t arguments) {
        problems_.reportOnce(std::string("the plugin called ") + interfaceName + "." + method + " with " +
                             std::to_string(arguments) + " arguments, which the game does not know; dropped");
    }

private:
    // Recursive: a facade that the callback destroys on its own thread lets go from inside it.
    std::recursive_mutex mutex_;
    Listener* listener_;
    platform::JavaProblems problems_;
};

class SDKListener final : public ListenerProxy<ISDKListener> {
public:
    static constexpr const char* interfaceName = Utils::SDKListenerClassName;
    using ListenerProxy::ListenerProxy;
    void invoke(const std::string& method, const std::vector<platform::JavaValue>& args) override;
};

class AdListener final : public ListenerProxy<IAdListener> {
public:
    static constexpr const char* interfaceName = Utils::AdsListenerClassName;
    using ListenerProxy::ListenerProxy;
    void invoke(const std::string& method, const std::vector<platform::JavaValue>& args) override;
};

class AdRewardedListener final : public ListenerProxy<RAdListener> {
public:
    static constexpr const char* interfaceName = Utils::RewardedListenerClassName;
    using ListenerProxy::ListenerProxy;
    void invoke(const std::string& method, const std::vector<platform::JavaValue>& args) override;
};

} // namespace game
