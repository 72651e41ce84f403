/*
 * Maps native targets to numbers and back under one mutex. byNumber_ serves calls coming from
 * Java, while numbers_ lets numberOf give a known target its old number; both change together.
 * Targets are held weakly, so registration does not keep them alive.
 */
#include "platform/jni/ProxyRegistry.h"

namespace platform::jni {

ProxyRegistry& ProxyRegistry::shared() {
    static auto* registry = new ProxyRegistry();
    return *registry;
}

std::int64_t ProxyRegistry::numberOf(const std::shared_ptr<JavaProxyTarget>& target) {
    std::lock_guard lock(mutex_);
    // A new target may sit at the address of one that has gone: drop the gone ones first.
    for (auto it = byNumber_.begin(); it != byNumber_.end();) {
        if (it->second.target.expired()) {
            numbers_.erase(it->second.address);
            it = byNumber_.erase(it);
        } else {
            ++it;
        }
    }
    if (auto known = numbers_.find(target.get()); known != numbers_.end()) return known->second;
    // Numbers are not reused, so an old proxy cannot reach a newer target.
    const std::int64_t number = next_++;
    byNumber_.emplace(number, Entry{target, target.get()});
    numbers_.emplace(target.get(), number);
    return number;
}

std::shared_ptr<JavaProxyTarget> ProxyRegistry::find(std::int64_t number) const {
    std::lock_guard lock(mutex_);
    auto it = byNumber_.find(number);
    return it == byNumber_.end() ? nullptr : it->second.target.lock();
}

std::size_t ProxyRegistry::size() const {
    std::lock_guard lock(mutex_);
    // Counts targets that have gone until the next numberOf sweeps them out.
    return byNumber_.size();
}

} // namespace platform::jni
