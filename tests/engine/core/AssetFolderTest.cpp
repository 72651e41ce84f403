/*
 * Checks which folder is chosen for the game's data. The path relative to the executable's folder
 * is taken once it holds scenes/scenes.json; without that file, or with an empty executable
 * folder, the source tree's folder comes back.
 */
#include "engine/core/AssetFolder.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/engine/core/TempFolder.h"

namespace engine {
namespace {

TEST(AssetFolder, AnInstalledGameFindsItsDataBesideItsExecutableUnderAnyPrefix) {
    testing_support::TempFolder prefix;
    const auto bin = prefix.path() / "bin";
    const auto data = prefix.path() / "share" / "emberfrost";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(data / "scenes");
    const std::filesystem::path tree = "/source/assets";

    EXPECT_EQ(findAssetFolder(bin, "../share/emberfrost", tree), tree) << "no scene list there yet";
    // The temporary stream closes at the end of this statement, so the file exists before the next
    // lookup.
    std::ofstream(data / "scenes" / "scenes.json") << "[]";
    // Path equality compares text, so the result must already have its ".." resolved.
    EXPECT_EQ(findAssetFolder(bin, "../share/emberfrost", tree), data);
    EXPECT_EQ(findAssetFolder({}, "../share/emberfrost", tree), tree) << "an unknown executable folder";
}

} // namespace
} // namespace engine
