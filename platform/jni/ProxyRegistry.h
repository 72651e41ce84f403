#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/JavaBridge.h"

namespace platform::jni {

/// The native targets that Java proxies forward to, by number: a Java proxy holds only its
/// target's number, so Java may keep it (and call it) for as long as it likes, and a call for a
/// target that has gone finds nothing. Every proxy made for one target shares its number, so the
/// registry holds one entry per live target however many proxies are made.
class ProxyRegistry {
public:
    /// The process's registry; never destroyed, as Java threads may call in while the process ends.
    static ProxyRegistry& shared();

    /// The number of `target`, given it the first time. Entries of targets that have gone are
    /// dropped on the way.
    std::int64_t numberOf(const std::shared_ptr<JavaProxyTarget>& target);
    /// The target of `number`, kept alive for the caller; null when it has gone or never was.
    std::shared_ptr<JavaProxyTarget> find(std::int64_t number) const;
    std::size_t size() const;

private:
    struct Entry {
        std::weak_ptr<JavaProxyTarget> target;
        const JavaProxyTarget* address;
    };
    mutable std::mutex mutex_;
    std::unordered_map<std::int64_t, Entry> byNumber_;
    std::unordered_map<const JavaProxyTarget*, std::int64_t> numbers_;
    std::int64_t next_ = 1;
};

} // namespace platform::jni
