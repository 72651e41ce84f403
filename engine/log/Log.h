#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

enum class LogType { Info, Error };

/// The application's log: two levels, written to stderr, to a log file (once one is opened) and
/// to exactly one registered receiver.
///
/// Thread-safe. The receiver only ever runs on the thread that created the log (the game loop):
/// lines logged on other threads are queued and handed over by deliverQueued(). A line that the
/// receiver itself logs, directly or through code it calls, reaches stderr, the file and lines()
/// but is not handed back to the receiver, so a receiver that logs cannot recurse.
class Log {
public:
    /// message, stack trace (empty when none was captured), type.
    using Receiver = std::function<void(const std::string&, const std::string&, LogType)>;

    /// Lines kept for lines(); the oldest quarter is dropped when the cap is passed.
    static constexpr std::size_t kMaxKeptLines = 20000;
    /// Longer lines are cut in lines() (the file and the receiver get them whole).
    static constexpr std::size_t kMaxKeptLineBytes = 4096;
    /// Lines from other threads waiting for deliverQueued(); more are counted, not kept.
    static constexpr std::size_t kMaxQueued = 1000;
    /// A log file larger than this when opened is moved to `<file>.1` and a new one started.
    static constexpr std::uintmax_t kRotateBytes = 1 << 20;

    Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log();

    /// The newest log still alive, or null: for code that runs with no engine at hand (service
    /// clients reached through class-wide facades, bridges to outside components). Game thread.
    static Log* current();

    void info(std::string_view message) { write(LogType::Info, message); }
    void error(std::string_view message) { write(LogType::Error, message); }
    void write(LogType type, std::string_view message);

    /// Replaces any receiver registered before; an empty function removes it. May be called from
    /// inside the receiver; the new one gets the next line.
    void setReceiver(Receiver receiver);

    /// Hands the lines logged on other threads to the receiver, in order. The engine calls it once
    /// a frame; it does nothing on another thread than the log's own.
    void deliverQueued();

    /// Opens (appending) the log file; each line gets a UTC time stamp there. Failure is reported
    /// on stderr and the log goes on without a file, as it does when a write to the file fails.
    void openFile(const std::filesystem::path& file);
    void closeFile();

    /// Keep stderr quiet (tests); the file and the receiver still get every line.
    void setEchoToStderr(bool echo);

    /// The recent lines of this run, "I " or "E " prefixed; the headless dump reads it.
    std::vector<std::string> lines() const;

private:
    struct Queued {
        std::string message;
        LogType type;
    };
    void deliver(const std::shared_ptr<const Receiver>& receiver, const std::string& message, LogType type);

    mutable std::mutex mutex_;
    std::shared_ptr<const Receiver> receiver_;
    std::ofstream file_;
    std::filesystem::path filePath_;
    std::vector<std::string> lines_;
    std::vector<Queued> queued_;
    std::size_t droppedFromQueue_ = 0;
    std::thread::id owner_;
    bool echo_ = true;
};

} // namespace engine
