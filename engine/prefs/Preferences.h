#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class DataFolderLock;
class DiskOps;
class Log;

/// The integer key-value store that holds progress and settings. Values live in memory; flush
/// writes them to one file in the user's data folder so that a crash or a full disk at any moment
/// leaves either the old or the new contents, never a torn file taken as valid.
///
/// Beside the file live `<file>.bak` (the previous valid contents, restored when the file is
/// damaged) and, after damage, `<file>.corrupt-<UTC time>` (the damaged file, kept for diagnosis).
/// A link to a regular file is followed: the copies live beside the file it leads to.
///
/// One store at a time owns a data folder (DataFolderLock, held from open() to the end of the
/// store): a second one on the same folder, in another instance of the game, reads it but never
/// saves, removes or moves anything there. Not thread-safe: the game loop owns it.
class Preferences {
public:
    explicit Preferences(Log& log);
    /// `disk` carries the system calls of flush (tests make them fail); it must outlive the store.
    Preferences(Log& log, DiskOps& disk);

    ~Preferences();

    /// Loads the store from `file`, or from its backup when the file is missing or damaged, or
    /// starts empty. A damaged copy is logged as an error and renamed aside, never deleted. A copy
    /// that cannot be read is logged and left alone; when it is the file itself, nothing is saved
    /// (it may hold newer progress than the backup). Leftover temporaries of an interrupted flush
    /// are removed.
    void open(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path backupFile() const;

    int getInt(std::string_view key, int defaultValue = 0) const;
    /// Any bytes make a key; a key longer than kPrefsMaxKeyBytes is refused with an error in the log.
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    const std::map<std::string, int, std::less<>>& all() const { return values_; }

    /// Writes the store to its file when something changed since the last successful flush
    /// (otherwise returns true at once). Returns false, and logs why, when the new contents could
    /// not be made durable; a failure before the final rename leaves the previous file untouched,
    /// and the next flush tries again. Also false, with the reason, when this store may not save
    /// (another instance owns the folder, the file could not be read).
    bool flush();
    /// Whether flush may write: empty, or why not.
    const std::string& cannotSave() const { return cannotSave_; }

    /// Called after every flush that wrote the file, once the new contents are in place: where
    /// the data folder is itself a copy (the browser's persistent storage), it is synced here.
    void setOnSaved(std::function<void()> onSaved) { onSaved_ = std::move(onSaved); }

private:
    void removeTemporaries();

    Log* log_;
    DiskOps* disk_;
    std::filesystem::path file_;
    std::filesystem::path target_; ///< the file written: `file_`, or the file its link leads to
    std::unique_ptr<DataFolderLock> lock_;
    std::string cannotSave_;
    std::map<std::string, int, std::less<>> values_;
    bool dirty_ = false;
    std::function<void()> onSaved_;
};

} // namespace engine
