#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/prefs/DurableFile.h"
#include "engine/prefs/PrefsFormat.h"

namespace engine {

namespace {

/// One copy of the store on disk (the file or its backup), read and checked.
struct StoredCopy {
    enum class State { Missing, Valid, Damaged };
    State state = State::Missing;
    std::string problem;
    std::string bytes;
    PrefsDecoded decoded;
};

StoredCopy readCopy(const std::filesystem::path& file) {
    StoredCopy copy;
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return copy;
    copy.state = StoredCopy::State::Damaged;
    if (ec) {
        copy.problem = "cannot inspect it: " + ec.message();
        return copy;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        copy.problem = "not a regular file";
        return copy;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        copy.problem = "cannot open it for reading";
        return copy;
    }
    // Read at most one byte past the cap, so that an oversized file is seen without reading it
    // all; the size on disk only sets the buffer (the file may change as it is read).
    const std::uintmax_t onDisk = std::filesystem::file_size(file, ec);
    copy.bytes.resize(ec ? kPrefsMaxFileBytes + 1 : std::min<std::uintmax_t>(onDisk + 1, kPrefsMaxFileBytes + 1));
    in.read(copy.bytes.data(), static_cast<std::streamsize>(copy.bytes.size()));
    if (in.bad()) {
        copy.problem = "read error";
        return copy;
    }
    copy.bytes.resize(static_cast<std::size_t>(in.gcount()));
    copy.decoded = decodePreferences(copy.bytes);
    if (!copy.decoded.valid) {
        copy.problem = copy.decoded.problem;
        return copy;
    }
    copy.state = StoredCopy::State::Valid;
    return copy;
}

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    out += std::string(suffix);
    return out;
}

/// Renames a damaged copy out of the way under a name no other copy has; says where it went.
std::string setAside(const std::filesystem::path& file) {
    const std::filesystem::path base = withSuffix(file, ".corrupt-" + utcStamp());
    std::filesystem::path target = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n) {
        target = withSuffix(base, "-" + std::to_string(n));
    }
    std::filesystem::rename(file, target, ec);
    if (ec) return "could not be renamed aside (" + ec.message() + ")";
    return "kept as " + target.filename().string();
}

/// A key as it may appear in a log line: escaped and shortened.
std::string printable(std::string_view key) {
    std::string text = escapePrefsKey(key.substr(0, 64));
    if (key.size() > 64) text += "...";
    return "'" + text + "'";
}

} // namespace

Preferences::Preferences(Log& log) : Preferences(log, DiskOps::system()) {}

Preferences::Preferences(Log& log, DiskOps& disk) : log_(&log), disk_(&disk) {}

std::filesystem::path Preferences::backupFile() const { return withSuffix(file_, ".bak"); }

void Preferences::open(const std::filesystem::path& file) {
    file_ = file;
    values_.clear();
    dirty_ = false;

    for (const auto& temp : {temporaryFor(file_), temporaryFor(backupFile())}) {
        std::error_code ec;
        if (std::filesystem::remove(temp, ec)) {
            log_->info("preferences: removed " + temp.string() + " left by an interrupted save");
        }
    }

    auto load = [this](const StoredCopy& copy, const std::filesystem::path& from) {
        values_ = copy.decoded.values;
        for (const std::string& skipped : copy.decoded.skipped) {
            log_->error("preferences " + from.string() + ": " + skipped + " skipped");
        }
    };

    const StoredCopy main = readCopy(file_);
    if (main.state == StoredCopy::State::Valid) {
        load(main, file_);
        return;
    }
    if (main.state == StoredCopy::State::Damaged) {
        log_->error("preferences " + file_.string() + " unusable (" + main.problem + "); " + setAside(file_));
    }
    const std::filesystem::path backup = backupFile();
    const StoredCopy previous = readCopy(backup);
    if (previous.state == StoredCopy::State::Valid) {
        load(previous, backup);
        log_->info("preferences loaded from the backup " + backup.string());
        return;
    }
    if (previous.state == StoredCopy::State::Damaged) {
        log_->error("preferences backup " + backup.string() + " unusable (" + previous.problem + "); " +
                    setAside(backup));
    }
    if (main.state == StoredCopy::State::Damaged || previous.state == StoredCopy::State::Damaged) {
        log_->error("preferences: no valid copy left, starting with empty preferences");
    }
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Preferences::setInt(std::string_view key, int value) {
    if (key.size() > kPrefsMaxKeyBytes) {
        log_->error("preference key " + printable(key) + " refused: longer than " +
                    std::to_string(kPrefsMaxKeyBytes) + " bytes");
        return;
    }
    auto [it, inserted] = values_.try_emplace(std::string(key), value);
    if (!inserted && it->second == value) return;
    it->second = value;
    dirty_ = true;
}

bool Preferences::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

bool Preferences::flush() {
    if (file_.empty()) {
        log_->error("cannot save preferences: no preference file was opened");
        return false;
    }
    if (!dirty_) return true;

    auto fail = [this](const std::string& why) {
        log_->error("cannot save preferences: " + why);
        return false;
    };
    const std::string bytes = encodePreferences(values_);
    if (bytes.size() > kPrefsMaxFileBytes) {
        return fail("they would take " + std::to_string(bytes.size()) + " bytes, more than the " +
                    std::to_string(kPrefsMaxFileBytes) + " a preference file may hold");
    }

    std::string error;
    const std::filesystem::path temp = temporaryFor(file_);
    if (!writeSynced(temp, bytes, *disk_, error)) return fail(error);

    // The file about to be replaced becomes the backup, but only when it is valid: a damaged
    // file must never push out a good backup.
    const StoredCopy current = readCopy(file_);
    if (current.state == StoredCopy::State::Valid) {
        if (!replaceWithCopy(file_, current.bytes, backupFile(), *disk_, error)) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return fail(error);
        }
    } else if (current.state == StoredCopy::State::Damaged) {
        log_->error("preferences " + file_.string() + " damaged since it was read (" + current.problem + "); " +
                    setAside(file_));
    }

    if (!renameOver(temp, file_, *disk_, error)) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return fail(error);
    }
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    if (!syncFolder(folder, *disk_, error)) {
        return fail(error + "; the new file is in place but may not survive a power cut");
    }
    dirty_ = false;
    if (onSaved_) onSaved_();
    return true;
}

} // namespace engine
