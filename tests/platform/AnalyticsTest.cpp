#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/prefs/DurableFile.h"
#include "platform/FileAnalytics.h"
#include "tests/engine/core/TempFolder.h"

namespace platform {
namespace {

std::vector<nlohmann::json> lines(const std::filesystem::path& file) {
    std::istringstream in(testing_support::readBytes(file));
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

/// Counts the syncs, and fails the ones asked for.
class CountingDisk : public engine::DiskOps {
public:
    int fsync(int fd) override {
        ++syncs;
        if (failSyncs) {
            errno = EIO;
            return -1;
        }
        return DiskOps::fsync(fd);
    }
    int syncs = 0;
    bool failSyncs = false;
};

TEST(FileAnalytics, EachEventIsOneSyncedJsonLineAppendedToTheDataFolder) {
    testing_support::TempFolder folder;
    CountingDisk disk;
    {
        FileAnalytics analytics(folder.path(), disk);
        analytics.logEvent("rate_app", "rate_app", 5LL);
    }
    FileAnalytics again(folder.path(), disk); // a later run appends
    again.logEvent("rate_type", "rate_type", std::string("Rate later"));
    const auto events = lines(folder / FileAnalytics::kFileName);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "rate_app");
    EXPECT_EQ(events[0]["parameters"], (nlohmann::json{{"rate_app", 5}}));
    EXPECT_EQ(events[1]["event"], "rate_type");
    EXPECT_EQ(events[1]["parameters"], (nlohmann::json{{"rate_type", "Rate later"}}));
    EXPECT_EQ(events[1]["time"].get<std::string>().size(), 20u) << "2024-03-05T09:08:07Z";
    EXPECT_EQ(disk.syncs, 3) << "each line synced, and the folder once the file is new";
}

TEST(FileAnalytics, AFailedWriteIsLoggedAndTheGameGoesOn) {
    testing_support::TempFolder folder;
    engine::Log log;
    log.setEchoToStderr(false);
    CountingDisk disk;
    disk.failSyncs = true;
    FileAnalytics analytics(folder.path(), disk);
    analytics.logEvent("rate_app", "rate_app", 3LL);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().find("event rate_app may be lost"), std::string::npos) << log.lines().back();
}

TEST(FileAnalytics, ATimeStampAndAnyTextMakeValidJson) {
    const std::string line = analyticsLine(1709629687, "rate_type", "rate_type", std::string("quote \" and \xff"));
    const nlohmann::json json = nlohmann::json::parse(line);
    EXPECT_EQ(json["time"], "2024-03-05T09:08:07Z");
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

} // namespace
} // namespace platform
