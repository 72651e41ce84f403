#pragma once

#include <mutex>
#include <string>
#include <unordered_set>

namespace platform {

/// How the Java bridge reports what went wrong: as errors in the application's log, from any
/// thread (a line from another thread than the game loop is handed to the loop first, as the log
/// may go before that thread does).
class JavaProblems {
public:
    void report(const std::string& line) const;
    /// Reports `line` the first time it comes; later the same line is dropped.
    void reportOnce(const std::string& line);

private:
    std::mutex mutex_;
    std::unordered_set<std::string> seen_;
};

} // namespace platform
