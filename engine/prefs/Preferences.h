#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Log;

/// The integer key-value store that holds progress and settings. Values live in memory; flush
/// writes them to one file in the user's data folder so that a crash at any moment leaves either
/// the old or the new contents.
class Preferences {
public:
    explicit Preferences(Log& log) : log_(&log) {}

    /// Loads the store from `file` (or starts empty when there is none). A corrupt or unreadable
    /// file is reported in the log; the store then starts from the newest valid copy.
    void open(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return file_; }

    int getInt(std::string_view key, int defaultValue = 0) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    const std::map<std::string, int, std::less<>>& all() const { return values_; }

    /// Writes the store to its file. Returns false (and logs why) when it could not; the
    /// previous file is then untouched.
    bool flush();

private:
    Log* log_;
    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    bool dirty_ = false;
};

} // namespace engine
