#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// Where the scene loader reads files from. Paths are relative, with '/' separators, inside one
/// root (the asset folder on disk; a table in memory for tests and the fuzzer).
class FileProvider {
public:
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    virtual ~FileProvider() = default;
    /// The file's bytes, or nothing with a reason in `error` (missing, unreadable, over the cap).
    virtual std::optional<std::string> read(const std::string& path, std::string& error) const = 0;
    virtual bool exists(const std::string& path) const = 0;
};

/// The bytes of a regular file (symbolic links followed), at most `maxBytes` of them; nothing,
/// with a reason naming `shown`, for anything else: a missing or unreadable file, a folder, a
/// device or pipe (never waited on), a file over the cap. Never throws.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           const std::string& shown, std::string& error);

/// Files under a folder on disk.
class DiskFiles : public FileProvider {
public:
    explicit DiskFiles(std::filesystem::path root) : root_(std::move(root)) {}
    std::optional<std::string> read(const std::string& path, std::string& error) const override;
    bool exists(const std::string& path) const override;

private:
    std::filesystem::path root_;
};

/// Files held in memory, by path.
class MemoryFiles : public FileProvider {
public:
    void add(std::string path, std::string bytes) { files_[std::move(path)] = std::move(bytes); }
    std::optional<std::string> read(const std::string& path, std::string& error) const override;
    bool exists(const std::string& path) const override { return files_.contains(path); }

private:
    std::map<std::string, std::string> files_;
};

/// The path of `reference`, written in the file `base`, relative to the root: "scenes/a.tmj" and
/// "../tilesets/b.tsj" give "tilesets/b.tsj". Nothing (with a reason) for an absolute path or
/// one that leaves the root.
std::optional<std::string> resolveRelative(const std::string& base, const std::string& reference,
                                           std::string& error);

} // namespace engine
