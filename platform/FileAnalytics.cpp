/*
 * Appends analytics events to a file, one JSON line each, and syncs them to disk. logEvent builds
 * the line with analyticsLine, then opens, writes, syncs and closes through DiskOps for every
 * event, so no descriptor stays open between calls. Failures end in the log and are not reported
 * to the caller.
 */
#include "platform/FileAnalytics.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/prefs/DurableFile.h"

namespace platform {

namespace {

void logError(const std::string& line) {
    if (engine::Log* log = engine::Log::current()) log->error(line);
}

// Always UTC, whatever the local time zone: 0 gives "1970-01-01T00:00:00Z".
std::string isoTime(long long unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace

std::string analyticsLine(long long unixSeconds, const std::string& name, const std::string& parameter,
                          const AnalyticsValue& value) {
    nlohmann::json params = nlohmann::json::object();
    // Visiting keeps the type: an integer is written as a JSON number, a text as a JSON string.
    std::visit([&](const auto& v) { params[parameter] = v; }, value);
    const nlohmann::json line{{"time", isoTime(unixSeconds)}, {"event", name}, {"parameters", params}};
    // Invalid UTF-8 in a parameter is replaced rather than failing the whole event.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

FileAnalytics::FileAnalytics(std::filesystem::path folder) : FileAnalytics(std::move(folder), engine::DiskOps::system()) {}

// An empty folder must stay an empty path, which logEvent tests; joined with the file name it
// would become a relative path in the working directory.
FileAnalytics::FileAnalytics(std::filesystem::path folder, engine::DiskOps& disk)
    : file_(folder.empty() ? std::filesystem::path() : folder / kFileName), disk_(&disk) {}

void FileAnalytics::logEvent(const std::string& name, const std::string& parameter, const AnalyticsValue& value) {
    if (file_.empty()) {
        if (!warned_) logError("analytics: no data folder, events are not kept");
        warned_ = true;
        return;
    }
    const std::string line = analyticsLine(static_cast<long long>(std::time(nullptr)), name, parameter, value) + "\n";
    std::error_code ec;
    // Asked before the open, because O_CREAT makes the file exist. If the question itself fails,
    // the file counts as new, which costs no more than an extra folder sync.
    const bool fresh = !std::filesystem::exists(file_, ec);
    const int fd = disk_->open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        logError("analytics: cannot open " + file_.string() + ": " + std::strerror(errno) + "; event " + name + " dropped");
        return;
    }
    std::size_t written = 0;
    // A write may take only part of the line, so the loop goes on from where the last one stopped.
    while (written < line.size()) {
        const long n = disk_->write(fd, line.data() + written, line.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool wrote = written == line.size();
    // errno is copied after each step, since the fsync and close that follow may overwrite it.
    const int writeErrno = errno;
    const bool synced = wrote && disk_->fsync(fd) == 0;
    const int syncErrno = errno;
    disk_->close(fd);
    if (!wrote || !synced) {
        logError("analytics: writing " + file_.string() + " failed: " + std::strerror(wrote ? syncErrno : writeErrno) +
                 "; event " + name + " may be lost");
        return;
    }
    std::string error;
    // Syncing a file does not make its directory entry durable, so a new file needs its folder
    // synced too.
    if (fresh && !engine::syncFolder(file_.parent_path(), *disk_, error)) logError("analytics: " + error);
}

} // namespace platform
