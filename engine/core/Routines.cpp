#include "engine/core/Routines.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown exception";
    }
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineWait& wait = h.promise().wait;
    const Time& time = *h.promise().time;
    wait.kind = kind;
    wait.frame = time.frameCount();
    wait.condition = std::move(condition);
    if (kind == RoutineWait::Kind::GameSeconds) wait.until = time.time() + seconds;
    if (kind == RoutineWait::Kind::RealSeconds) wait.until = time.realtimeSinceStartup() + seconds;
}

void Routines::start(Component& owner, std::string name, Routine routine) {
    if (routine.done()) return;
    routine.handle().promise().time = time_;
    entries_.push_back({&owner, std::move(name), std::move(routine)});
    // Run to the first wait now, as the caller expects.
    step(entries_.back());
}

void Routines::step(Entry& entry) {
    Routine::Handle h = entry.routine.handle();
    // The routine may stop itself, which clears the entry's owner. Its object outlives the
    // resume: objects are only released at the end of a frame, never while a routine runs.
    const GameObject& object = entry.owner->gameObject();
    h.resume();
    if (!h.promise().failure.empty()) {
        log_->error("routine '" + entry.name + "' on " + object.name() + " failed: " + h.promise().failure);
        h.promise().failure.clear();
    }
}

void Routines::stop(const Component& owner, const std::string& name) {
    for (Entry& e : entries_) {
        if (e.owner == &owner && e.name == name) e.owner = nullptr;
    }
}

void Routines::stopAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.owner == &owner) e.owner = nullptr;
    }
}

std::size_t Routines::running() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return e.owner && !e.routine.done();
    }));
}

bool Routines::due(const RoutineWait& wait, bool endOfFrame) const {
    using Kind = RoutineWait::Kind;
    if (endOfFrame) return wait.kind == Kind::EndOfFrame;
    switch (wait.kind) {
    case Kind::GameSeconds: return time_->time() >= wait.until;
    case Kind::RealSeconds: return time_->realtimeSinceStartup() >= wait.until;
    case Kind::NextFrame: return time_->frameCount() > wait.frame;
    case Kind::Until: return time_->frameCount() > wait.frame && (!wait.condition || wait.condition());
    case Kind::Start:
    case Kind::EndOfFrame: return false;
    }
    return false;
}

void Routines::resume(bool endOfFrame) {
    // Stopped entries are only marked (owner cleared) and swept here, so no entry disappears
    // while a routine runs. Routines started during this pass have run their first part already
    // and wait at least until the next pass.
    const auto end = entries_.end();
    auto last = entries_.empty() ? end : std::prev(end);
    if (last != end) {
        for (auto it = entries_.begin();; ++it) {
            // A destroyed object's routines resume no more, like its hooks; teardown stops them.
            if (it->owner && !it->owner->gameObject().destroyed() && !it->routine.done() &&
                due(it->routine.handle().promise().wait, endOfFrame)) {
                step(*it);
            }
            if (it == last) break;
        }
    }
    entries_.remove_if([](const Entry& e) { return e.owner == nullptr || e.routine.done(); });
}

void Routines::resumeAfterUpdate() { resume(false); }
void Routines::resumeAtEndOfFrame() { resume(true); }

} // namespace engine
