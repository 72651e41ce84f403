#pragma once

// Runs a program as a child process and times it from outside, for the start-up and memory
// benchmarks: the clock starts just before the child is spawned, so it covers everything a
// player waits for (program loading, shared libraries, the engine's start, the first frame).

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct ChildRun {
    bool reached = false;   ///< the marker was seen before the child ended or the time ran out
    double seconds = 0.0;   ///< spawn to the marker
    long peakKb = 0;        ///< the child's peak resident memory (VmHWM) when it was stopped
    std::string output;     ///< what the child printed (stdout and stderr), for error messages
};

struct ChildLaunch {
    std::vector<std::string> argv;                             ///< argv[0] is the program's path
    std::vector<std::pair<std::string, std::string>> env;      ///< set (or, with an empty value, unset)
    std::string marker;                                        ///< a text the child prints when ready
    double timeoutSeconds = 10.0;
    double holdSeconds = 0.0; ///< how long the child runs on after the marker before it is stopped
};

/// Spawns the child, waits for `marker` in its output, lets it run `holdSeconds` more, reads its
/// peak memory and kills it (tearing down is not part of start-up).
ChildRun runUntilMarker(const ChildLaunch& launch);

/// The median of `values` (the mean of the middle two for an even count); 0 when empty.
double median(std::vector<double> values);

/// A fresh empty folder under the system's temporary folder; removed by the destructor.
class TempFolder {
public:
    explicit TempFolder(const std::string& name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    /// Empties the folder again.
    void clear();

private:
    std::string path_;
};

/// This benchmark binary's own path.
std::string ownPath();

} // namespace bench
