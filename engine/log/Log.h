#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Info, Error };

/// The application's log: two levels, written to stderr, to a log file (once one is opened) and
/// to exactly one registered receiver. Thread-safe: platform callbacks may log from other threads,
/// but the receiver is only ever called on the thread that logs.
class Log {
public:
    /// message, stack trace (empty when none was captured), type.
    using Receiver = std::function<void(const std::string&, const std::string&, LogType)>;

    void info(std::string_view message) { write(LogType::Info, message); }
    void error(std::string_view message) { write(LogType::Error, message); }
    void write(LogType type, std::string_view message);

    /// Replaces any receiver registered before; an empty function removes it.
    void setReceiver(Receiver receiver);

    /// Opens (appending) the log file. Failure is reported on stderr and the log goes on without a file.
    void openFile(const std::filesystem::path& file);
    void closeFile();

    /// Keep stderr quiet (tests); the file and the receiver still get every line.
    void setEchoToStderr(bool echo) { echo_ = echo; }

    /// The recent lines of this run (the oldest are dropped past a cap), "I " or "E " prefixed; the headless dump reads it.
    std::vector<std::string> lines() const;

private:
    static constexpr std::size_t kMaxKeptLines = 20000;

    mutable std::mutex mutex_;
    Receiver receiver_;
    std::ofstream file_;
    std::vector<std::string> lines_;
    bool echo_ = true;
};

} // namespace engine
