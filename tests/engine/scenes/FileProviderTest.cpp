/*
 * Checks that readRegularFile returns a file's bytes or an empty result with a reason, using a
 * temporary folder of ordinary and odd entries. The name passed in serves only for the messages,
 * which is why the reasons show it and not the folder's path.
 */
#include "engine/scenes/FileProvider.h"

#include <filesystem>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/engine/core/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;
using testing_support::writeBytes;

TEST(ReadRegularFile, GivesTheBytesOfAFileAndAReasonForAnythingElse) {
    TempFolder folder;
    writeBytes(folder / "file", "contents");
    writeBytes(folder / "empty", "");
    // One byte over the limit of 2048 used below.
    writeBytes(folder / "large", std::string(2049, 'x'));
    std::filesystem::create_symlink(folder / "file", folder / "link");
    std::filesystem::create_symlink(folder.path(), folder / "link-to-folder");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
    const struct {
        const char* name;
        const char* bytes; // nullptr: refused
        const char* reason;
    } cases[] = {
        {"file", "contents", ""},
        {"empty", "", ""},
        {"link", "contents", ""}, // links are followed
        {"large", nullptr, "large is larger than 2048 bytes"},
        {"missing", nullptr, "cannot read missing: No such file or directory"},
        {"link-to-folder", nullptr, "cannot read link-to-folder: it is a folder"},
        {"pipe", nullptr, "cannot read pipe: it is not a regular file"}, // and no wait for a writer
        {"/dev/zero", nullptr, "cannot read /dev/zero: it is not a regular file"},
    };
    for (const auto& c : cases) {
        // Names that begin with a slash are taken as they are; the others lie in the temporary
        // folder.
        const std::filesystem::path path = c.name[0] == '/' ? std::filesystem::path(c.name) : folder / c.name;
        std::string error;
        const auto bytes = readRegularFile(path, 2048, c.name, error);
        // Must stop the test on a mismatch, as the next line would otherwise build a string from a
        // null pointer. It also tells an empty file, which has a value, from a refusal.
        ASSERT_EQ(bytes.has_value(), c.bytes != nullptr) << c.name << ": " << error;
        EXPECT_EQ(bytes ? *bytes : error, bytes ? c.bytes : c.reason) << c.name;
    }
}

TEST(ReadRegularFile, ReadsAFileToItsEndWhateverSizeItHadWhenOpened) {
    TempFolder folder;
    const std::string big(3u << 20, 'b'); // several reads' worth
    writeBytes(folder / "big", big);
    std::string error;
    EXPECT_EQ(readRegularFile(folder / "big", 16u << 20, "big", error), big) << error;
    // One byte less than the file's size, so the limit itself is allowed and anything above it
    // refused.
    EXPECT_FALSE(readRegularFile(folder / "big", (3u << 20) - 1, "big", error));
    // A file that says it is empty and is not (the kernel's files are such).
    const auto status = readRegularFile("/proc/self/status", 1u << 20, "status", error);
    ASSERT_TRUE(status) << error;
    EXPECT_TRUE(status->starts_with("Name:")) << *status;
    EXPECT_NE(status->find("\nPid:"), std::string::npos) << *status;
}

} // namespace
} // namespace engine
