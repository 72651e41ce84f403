#include "engine/log/Log.h"

#include <cstdio>

namespace engine {

void Log::write(LogType type, std::string_view message) {
    Receiver receiver;
    {
        std::lock_guard lock(mutex_);
        std::string line = (type == LogType::Error ? "E " : "I ") + std::string(message);
        if (echo_) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        if (file_.is_open()) {
            file_ << line << '\n';
            file_.flush();
        }
        lines_.push_back(std::move(line));
        if (lines_.size() > kMaxKeptLines) {
            lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 4);
        }
        receiver = receiver_;
    }
    // Called outside the lock so that a receiver may log (it sees its own line next time).
    if (receiver) {
        receiver(std::string(message), std::string(), type);
    }
}

void Log::setReceiver(Receiver receiver) {
    std::lock_guard lock(mutex_);
    receiver_ = std::move(receiver);
}

void Log::openFile(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    file_.close();
    file_.open(file, std::ios::app);
    if (!file_.is_open()) {
        std::fprintf(stderr, "E cannot open log file %s\n", file.string().c_str());
    }
}

void Log::closeFile() {
    std::lock_guard lock(mutex_);
    file_.close();
}

std::vector<std::string> Log::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

} // namespace engine
