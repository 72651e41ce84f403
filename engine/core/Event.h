#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Names one subscription of an Event; 0 names none.
using Subscription = std::uint64_t;

/// A multicast event: handlers subscribe and unsubscribe, and raising calls them in the order they
/// subscribed. Raising with no handler does nothing, and nothing is kept for later subscribers.
///
/// Handlers may subscribe and unsubscribe (themselves or others) while the event is being raised:
/// a handler added meanwhile is first called by the next raise; one removed meanwhile is not
/// called again, not even later in the same raise. Game thread only.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{++lastId_, std::move(handler), true});
        entries_.push_back(entry);
        return entry->id;
    }

    /// False when `id` is not subscribed (never was, or already removed): removing twice is harmless.
    bool unsubscribe(Subscription id) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
        if (it == entries_.end()) return false;
        (*it)->live = false;
        entries_.erase(it);
        return true;
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    void raise(Args... args) const {
        if (entries_.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->live && entry->handler) entry->handler(args...);
        }
    }

private:
    struct Entry {
        Subscription id;
        Handler handler;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Subscription lastId_ = 0;
};

} // namespace engine
