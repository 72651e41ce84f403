#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/prefs/DurableFile.h"
#include "engine/prefs/PrefsFormat.h"

namespace engine {

namespace {

/// One copy of the store on disk (the file or its backup), read and checked. Only damaged
/// content is damage: a copy that cannot be read (its permissions, a failing device) may hold
/// the newest progress and is left alone.
struct StoredCopy {
    enum class State { Missing, Valid, Damaged, Unreadable, NotAFile };
    State state = State::Missing;
    std::string problem;
    std::string bytes;
    PrefsDecoded decoded;
};

StoredCopy readCopy(const std::filesystem::path& file) {
    StoredCopy copy;
    std::error_code ec;
    // Links are followed: a link to a regular file is that file.
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return copy;
    if (ec) {
        copy.state = StoredCopy::State::Unreadable;
        copy.problem = "cannot inspect it: " + ec.message();
        return copy;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        copy.state = StoredCopy::State::NotAFile;
        copy.problem = "not a regular file";
        return copy;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        copy.state = StoredCopy::State::Unreadable;
        copy.problem = std::string("cannot open it for reading: ") + std::strerror(errno);
        return copy;
    }
    // Read at most one byte past the cap, so that an oversized file is seen without reading it all.
    copy.bytes.resize(kPrefsMaxFileBytes + 1);
    std::size_t filled = 0;
    while (filled < copy.bytes.size()) {
        const ssize_t n = ::read(fd, copy.bytes.data() + filled, copy.bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            copy.state = StoredCopy::State::Unreadable;
            copy.problem = std::string("read error: ") + std::strerror(errno);
            ::close(fd);
            return copy;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    copy.bytes.resize(filled);
    copy.decoded = decodePreferences(copy.bytes);
    copy.state = copy.decoded.valid ? StoredCopy::State::Valid : StoredCopy::State::Damaged;
    if (!copy.decoded.valid) copy.problem = copy.decoded.problem;
    return copy;
}

/// The file a path names, through a link to a regular file; the path itself otherwise.
std::filesystem::path followLink(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(file, ec) || !std::filesystem::is_regular_file(file, ec)) return file;
    const std::filesystem::path target = std::filesystem::canonical(file, ec);
    return ec ? file : target;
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

Preferences::~Preferences() = default;

std::filesystem::path Preferences::backupFile() const { return withSuffix(target_, ".bak"); }

void Preferences::open(const std::filesystem::path& file) {
    file_ = file;
    target_ = followLink(file);
    values_.clear();
    dirty_ = false;
    cannotSave_.clear();

    // The lock lives in the data folder, beside the path the game was given.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    lock_.reset(); // a store opened again gives its old folder up first
    lock_ = std::make_unique<DataFolderLock>(folder);
    const bool owner = lock_->owned();
    if (!owner) {
        cannotSave_ = lock_->problem();
        log_->error("preferences: " + cannotSave_ + "; this one runs without saving");
    }
    if (owner) removeTemporaries();

    auto load = [this](const StoredCopy& copy, const std::filesystem::path& from) {
        values_ = copy.decoded.values;
        for (const std::string& skipped : copy.decoded.skipped) {
            log_->error("preferences " + from.string() + ": " + skipped + " skipped");
        }
    };
    // Only the owner moves files: another instance may be about to read them.
    auto setAsideIfOwner = [owner](const std::filesystem::path& damaged) {
        return owner ? setAside(damaged) : std::string("left in place");
    };

    const StoredCopy main = readCopy(target_);
    if (main.state == StoredCopy::State::Valid) {
        load(main, target_);
        return;
    }
    if (main.state == StoredCopy::State::Unreadable) {
        // It may hold newer progress than the backup: never save over it.
        cannotSave_ = target_.string() + " could not be read (" + main.problem + ")";
        log_->error("preferences " + target_.string() + " cannot be read (" + main.problem +
                    "); it is kept as it is and nothing is saved in this run");
    }
    // Something else at the path (a folder) is moved aside too: a save could never replace it.
    if (main.state == StoredCopy::State::Damaged || main.state == StoredCopy::State::NotAFile) {
        log_->error("preferences " + target_.string() + " unusable (" + main.problem + "); " + setAsideIfOwner(target_));
    }
    const std::filesystem::path backup = backupFile();
    const StoredCopy previous = readCopy(backup);
    if (previous.state == StoredCopy::State::Valid) {
        load(previous, backup);
        log_->info("preferences loaded from the backup " + backup.string());
        return;
    }
    // A backup that is not ours to judge (unreadable, or a folder) is left alone: saves go on
    // without one.
    if (previous.state == StoredCopy::State::Unreadable || previous.state == StoredCopy::State::NotAFile) {
        log_->error("preferences backup " + backup.string() + " unusable (" + previous.problem + "); kept as it is");
    }
    if (previous.state == StoredCopy::State::Damaged) {
        log_->error("preferences backup " + backup.string() + " unusable (" + previous.problem + "); " +
                    setAsideIfOwner(backup));
    }
    if (main.state != StoredCopy::State::Missing || previous.state != StoredCopy::State::Missing) {
        log_->error("preferences: no valid copy left, starting with empty preferences");
    }
}

void Preferences::removeTemporaries() {
    // Under the folder's lock no one else writes here: what is left was an interrupted save's.
    for (const auto& owner : {target_, backupFile()}) {
        std::error_code ec;
        const std::filesystem::path folder = owner.has_parent_path() ? owner.parent_path() : std::filesystem::path(".");
        std::filesystem::directory_iterator it(folder, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            const std::filesystem::directory_entry& entry = *it;
            // Only files of our names: a folder or device there is someone else's.
            std::error_code kind;
            if (!isTemporaryOf(owner, entry.path().filename().string()) || !entry.is_regular_file(kind) ||
                entry.is_symlink(kind)) {
                continue;
            }
            std::error_code removed;
            if (std::filesystem::remove(entry.path(), removed)) {
                log_->info("preferences: removed " + entry.path().string() + " left by an interrupted save");
            }
        }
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

    if (!cannotSave_.empty()) return fail(cannotSave_);

    std::string error;
    const auto temp = writeTemporary(target_, bytes, *disk_, error);
    if (!temp) return fail(error);
    auto dropTemp = [&] {
        std::error_code ec;
        std::filesystem::remove(*temp, ec);
    };

    // The file about to be replaced becomes the backup, but only when it is valid: a damaged
    // file must never push out a good backup.
    const StoredCopy current = readCopy(target_);
    if (current.state == StoredCopy::State::Unreadable) {
        dropTemp();
        cannotSave_ = target_.string() + " can no longer be read (" + current.problem + ")";
        return fail(cannotSave_ + "; it is not saved over");
    }
    if (current.state == StoredCopy::State::Valid) {
        // Something that is not ours at the backup path (a folder, a file we cannot read) is
        // left alone: the save goes on without a fresh backup rather than failing for good.
        const StoredCopy previous = readCopy(backupFile());
        if (previous.state == StoredCopy::State::NotAFile || previous.state == StoredCopy::State::Unreadable) {
            log_->error("preferences backup " + backupFile().string() + " left as it is (" + previous.problem +
                        "); saving without a new backup");
        } else if (!replaceWithCopy(target_, current.bytes, backupFile(), *disk_, error)) {
            dropTemp();
            return fail(error);
        }
    } else if (current.state == StoredCopy::State::Damaged || current.state == StoredCopy::State::NotAFile) {
        log_->error("preferences " + target_.string() + " damaged since it was read (" + current.problem + "); " +
                    setAside(target_));
    }

    if (!renameOver(*temp, target_, *disk_, error)) {
        dropTemp();
        return fail(error);
    }
    const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
    if (!syncFolder(folder, *disk_, error)) {
        return fail(error + "; the new file is in place but may not survive a power cut");
    }
    dirty_ = false;
    if (onSaved_) onSaved_();
    return true;
}

} // namespace engine
