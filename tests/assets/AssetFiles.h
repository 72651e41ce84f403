#pragma once

// Helpers shared by the asset checks: finding files under the asset folder and reading them.

#include <filesystem>
#include <string>
#include <vector>

namespace assets_test {

/// The asset folder the tests were built against.
std::filesystem::path assetDir();

/// Every file under the asset folder whose extension is `ext` (".svg"), sorted.
std::vector<std::filesystem::path> filesWithExtension(const std::string& ext);

/// The whole file as text; empty if it cannot be read.
std::string readText(const std::filesystem::path& file);

/// A path relative to the asset folder, for messages.
std::string shortName(const std::filesystem::path& file);

} // namespace assets_test
