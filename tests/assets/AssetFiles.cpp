/*
 * Walks the asset folder fixed at build time, reads files from it and shortens their paths for
 * messages.
 */
#include "tests/assets/AssetFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace assets_test {

std::filesystem::path assetDir() { return EMBERFROST_ASSET_DIR; }

std::vector<std::filesystem::path> filesWithExtension(const std::string& ext) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // An error sets ec and ends the walk with the files found so far; a missing folder gives an
    // empty list.
    for (auto it = std::filesystem::recursive_directory_iterator(assetDir(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ext) {
            files.push_back(it->path());
        }
    }
    // Directory order is unspecified, so sorting keeps the checks in the same order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string shortName(const std::filesystem::path& file) {
    return std::filesystem::relative(file, assetDir()).generic_string();
}

} // namespace assets_test
