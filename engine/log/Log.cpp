/*
 * Writes each line to stderr, the file and the kept lines under one mutex, then hands it to the
 * receiver outside that mutex. On the owner thread write() delivers at once; on other threads it
 * queues, and deliverQueued() later empties the queue on the owner thread. A per-thread list of
 * logs being delivered keeps a receiver's own lines from coming back to it, and a separate global
 * list finds the newest live log.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <system_error>
#include <utility>

namespace engine {

namespace {

/// The logs whose receiver is running on this thread, innermost last.
thread_local std::vector<const Log*> tDelivering;

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

/// Every log alive, oldest first; the newest is current().
std::mutex gLiveMutex;
std::vector<Log*> gLive;

} // namespace

Log::Log() : owner_(std::this_thread::get_id()) {
    std::lock_guard lock(gLiveMutex);
    gLive.push_back(this);
}

Log::~Log() {
    std::lock_guard lock(gLiveMutex);
    // Erased by value, so logs may be destroyed in any order and current() falls back to the
    // newest one left.
    std::erase(gLive, this);
}

Log* Log::current() {
    std::lock_guard lock(gLiveMutex);
    return gLive.empty() ? nullptr : gLive.back();
}

void Log::write(LogType type, std::string_view message) {
    const bool onOwnThread = std::this_thread::get_id() == owner_;
    // The whole list is searched, not just its last entry: if this log's receiver writes to a
    // second log whose receiver writes here, the loop still ends.
    const bool fromReceiver = std::find(tDelivering.begin(), tDelivering.end(), this) != tDelivering.end();
    std::shared_ptr<const Receiver> receiver;
    {
        std::lock_guard lock(mutex_);
        std::string line = (type == LogType::Error ? "E " : "I ") + std::string(message);
        if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
        if (file_.is_open()) {
            file_ << utcNow() << ' ' << line << '\n';
            file_.flush();
            if (!file_) {
                std::fprintf(stderr, "E cannot write the log file %s; going on without it\n",
                             filePath_.string().c_str());
                // Once closed, is_open() is false, so the failure is reported once and not for
                // each later line.
                file_.close();
            }
        }
        if (line.size() > kMaxKeptLineBytes) {
            line.resize(kMaxKeptLineBytes);
            line += "...";
        }
        lines_.push_back(std::move(line));
        if (lines_.size() > kMaxKeptLines) {
            lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 4);
        }
        if (!receiver_ || fromReceiver) return;
        if (!onOwnThread) {
            if (queued_.size() < kMaxQueued) {
                queued_.push_back({std::string(message), type});
            } else {
                ++droppedFromQueue_;
            }
            return;
        }
        // The shared copy keeps the function alive while it runs, even if it calls setReceiver()
        // and replaces itself.
        receiver = receiver_;
    }
    // Outside the lock: the receiver may log, replace itself or read lines().
    deliver(receiver, std::string(message), type);
}

void Log::deliver(const std::shared_ptr<const Receiver>& receiver, const std::string& message, LogType type) {
    tDelivering.push_back(this);
    try {
        (*receiver)(message, std::string(), type);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "E the log receiver failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "E the log receiver failed\n");
    }
    // Reached after a throw as well, since both handlers swallow the exception; a leftover entry
    // would silence this log's receiver on this thread.
    tDelivering.pop_back();
}

void Log::deliverQueued() {
    if (std::this_thread::get_id() != owner_) return;
    std::vector<Queued> queued;
    std::size_t dropped = 0;
    std::shared_ptr<const Receiver> receiver;
    {
        std::lock_guard lock(mutex_);
        // Taking the queue under the lock leaves other threads free to log during delivery; what
        // they add waits for the next call.
        queued.swap(queued_);
        dropped = std::exchange(droppedFromQueue_, 0);
        receiver = receiver_;
    }
    // Without a receiver, the lines and the dropped count just taken are discarded.
    if (!receiver) return;
    for (const Queued& q : queued) deliver(receiver, q.message, q.type);
    if (dropped > 0) {
        deliver(receiver, std::to_string(dropped) + " log lines from other threads were not shown", LogType::Error);
    }
}

void Log::setReceiver(Receiver receiver) {
    std::lock_guard lock(mutex_);
    receiver_ = receiver ? std::make_shared<const Receiver>(std::move(receiver)) : nullptr;
}

void Log::openFile(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    file_.close();
    filePath_ = file;
    std::error_code ec;
    // On failure, such as a missing file, file_size returns the largest value, which passes the
    // size test; the check of ec, made after it, prevents the rename.
    if (std::filesystem::file_size(file, ec) > kRotateBytes && !ec) {
        std::filesystem::path old = file;
        old += ".1";
        std::filesystem::rename(file, old, ec);
    }
    // Append mode also covers a failed rename: the large file then simply goes on growing.
    file_.open(file, std::ios::app);
    if (!file_.is_open()) {
        std::fprintf(stderr, "E cannot open log file %s\n", file.string().c_str());
    }
}

void Log::closeFile() {
    std::lock_guard lock(mutex_);
    file_.close();
}

void Log::setEchoToStderr(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

std::vector<std::string> Log::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

} // namespace engine
