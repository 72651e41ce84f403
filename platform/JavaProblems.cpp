/*
 * Hands error lines to the game thread, which looks up the log only when it writes them.
 */
#include "platform/JavaProblems.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"

namespace platform {

void JavaProblems::report(const std::string& line) const {
    engine::MainThreadQueue::game().runOnGameThread([line] {
        if (engine::Log* log = engine::Log::current()) log->error(line);
    });
}

void JavaProblems::reportOnce(const std::string& line) {
    {
        // Released before report, so the line is never handed over under the lock.
        std::lock_guard lock(mutex_);
        if (!seen_.insert(line).second) return;
    }
    report(line);
}

} // namespace platform
