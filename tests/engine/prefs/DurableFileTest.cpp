/*
 * Checks the temporaries that are written beside a target file: two writes for one target must
 * land in separate files in the target's folder, and the name test must accept those files while
 * refusing the target itself, its backup and names that merely look alike.
 */
#include "engine/prefs/DurableFile.h"

#include <gtest/gtest.h>

#include "tests/engine/core/TempFolder.h"

namespace engine {
namespace {

using testing_support::readBytes;
using testing_support::TempFolder;

TEST(DurableFile, EveryTemporaryHasANameOfItsOwn) {
    TempFolder folder;
    const auto file = folder / "prefs.txt";
    std::string error;
    const auto first = writeTemporary(file, "one", DiskOps::system(), error);
    const auto second = writeTemporary(file, "two", DiskOps::system(), error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);
    EXPECT_EQ(readBytes(*first), "one");
    EXPECT_EQ(readBytes(*second), "two");
    EXPECT_TRUE(isTemporaryOf(file, first->filename().string()));
    EXPECT_EQ(first->parent_path(), folder.path());
}

TEST(DurableFile, TellsItsTemporariesFromEveryOtherName) {
    const std::filesystem::path file = "/data/prefs.txt";
    // The suffix is optional, but a dash must have something after it. A temporary of the backup
    // belongs to prefs.txt.bak, not to prefs.txt.
    const std::pair<const char*, bool> names[] = {
        {"prefs.txt.tmp", true},       {"prefs.txt.tmp-a1B2c3", true}, {"prefs.txt.tmp-", false},
        {"prefs.txt", false},          {"prefs.txt.bak", false},       {"prefs.txt.bak.tmp-a1B2c3", false},
        {"other.txt.tmp-a1B2c3", false}, {"prefs.txt.tmpfile", false},
    };
    for (const auto& [name, temporary] : names) EXPECT_EQ(isTemporaryOf(file, name), temporary) << name;
}

} // namespace
} // namespace engine
