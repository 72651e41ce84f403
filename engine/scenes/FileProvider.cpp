#include "engine/scenes/FileProvider.h"

#include <fstream>
#include <system_error>

namespace engine {

std::optional<std::string> DiskFiles::read(const std::string& path, std::string& error) const {
    const std::filesystem::path full = root_ / path;
    std::error_code ec;
    const auto size = std::filesystem::file_size(full, ec);
    if (ec) {
        error = "cannot read " + path + ": " + ec.message();
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        error = path + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return std::nullopt;
    }
    std::ifstream in(full, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return bytes;
}

bool DiskFiles::exists(const std::string& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(root_ / path, ec);
}

std::optional<std::string> MemoryFiles::read(const std::string& path, std::string& error) const {
    auto it = files_.find(path);
    if (it == files_.end()) {
        error = "cannot read " + path + ": no such file";
        return std::nullopt;
    }
    if (it->second.size() > kMaxFileBytes) {
        error = path + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return std::nullopt;
    }
    return it->second;
}

std::optional<std::string> resolveRelative(const std::string& base, const std::string& reference,
                                           std::string& error) {
    const std::filesystem::path ref(reference);
    if (reference.empty() || ref.has_root_path()) {
        error = "path '" + reference + "' must be relative to the file that names it";
        return std::nullopt;
    }
    const std::filesystem::path joined = (std::filesystem::path(base).parent_path() / ref).lexically_normal();
    const std::string out = joined.generic_string();
    if (out.empty() || out == "." || out.starts_with("../") || out == "..") {
        error = "path '" + reference + "' leads outside the asset folder";
        return std::nullopt;
    }
    return out;
}

} // namespace engine
