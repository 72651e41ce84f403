// The executable's command line: every bad path or value ends the run with a message, and every
// output it writes is whole or not there at all.

#include <filesystem>

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/support/RunBinary.h"

namespace game {
namespace {

using testing::runCommand;
using testing::runGame;
using testing_support::TempFolder;

// gtest makes a new fixture object for each test, so every test starts with a folder of its own.
class CommandLine : public ::testing::Test {
protected:
    // Two runs within one test share the data folder, as both get the same path here.
    std::string headless(const std::string& arguments) const {
        return "--headless --data-dir " + (folder / "data").string() + " " + arguments;
    }
    TempFolder folder;
};

TEST_F(CommandLine, BadPathsAndValuesEndWithAMessage) {
    const std::string f = folder.path().string();
    // Opening a pipe that has no writer blocks, so the run has to check the file's kind before
    // opening it, or this case would hang.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
    // Exit code 2 goes with a script or value that is refused, 1 with an output that cannot be
    // written. In the last two cases the output path is the folder itself, which cannot be opened
    // as a file.
    const struct {
        std::string arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {"--script " + f, 2, "cannot read script " + f + ": it is a folder"},
        {"--script " + f + "/pipe", 2, "cannot read script " + f + "/pipe: it is not a regular file"},
        {"--script " + f + "/none.json", 2, "cannot read script " + f + "/none.json: No such file or directory"},
        {"--frames -5", 2, "--frames: must be a whole number of at least 0"},
        {"--scene 22 --frames 1 --dump-state " + f, 1, "could not write the state dump: cannot create " + f},
        {"--scene 22 --frames 1 --screenshot " + f, 1, "could not write screenshot " + f},
    };
    for (const auto& c : cases) {
        const auto [code, output] = runGame(headless(c.arguments));
        EXPECT_EQ(code, c.exitCode) << c.arguments << "\n" << output;
        EXPECT_NE(output.find(c.message), std::string::npos) << c.arguments << "\n" << output;
    }
}

// Read as octal, 000022 would be 2 * 8 + 2 = 18, so the dump tells a decimal reading from an octal
// one.
TEST_F(CommandLine, ABuildIndexWithLeadingZerosIsThatIndex) {
    const auto dump = folder / "dump.json";
    const auto [code, output] = runGame(headless("--scene 000022 --frames 1 --dump-state " + dump.string()));
    ASSERT_EQ(code, 0) << output;
    EXPECT_EQ(nlohmann::json::parse(testing_support::readBytes(dump))["scene"]["index"], 22);
}

TEST_F(CommandLine, AScreenshotThatDoesNotFitFailsTheRunAndLeavesNoTruncatedFile) {
    // A file-size limit stands in for a full disk: writes past it fail (the signal it would
    // raise is ignored, as a full disk raises none).
    const auto shot = folder / "shot.png";
    // An ignored signal stays ignored across exec, so the game sees a failed write instead of
    // being ended by the signal. The limit counts blocks of 512 bytes: 16 of them are 8192 bytes.
    const auto [code, output] = runCommand("trap '' XFSZ; ulimit -f 16; exec " + std::string(EMBERFROST_BINARY) + " " +
                                           headless("--scene 22 --frames 1 --screenshot " + shot.string()));
    EXPECT_EQ(code, 1) << output;
    EXPECT_NE(output.find("could not write screenshot"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(shot)) << "a truncated screenshot was left behind";

    // The same arguments without the limit must succeed, which shows that the limit alone made the
    // first run fail.
    const auto [whole, log] = runGame(headless("--scene 22 --frames 1 --screenshot " + shot.string()));
    EXPECT_EQ(whole, 0) << log;
    EXPECT_GT(std::filesystem::file_size(shot), 16u * 512u) << "the limit above must be smaller than a screenshot";
}

TEST_F(CommandLine, ASecondInstanceOnTheSameDataFolderSaysSoAndSavesNothing) {
    engine::Log log;
    log.setEchoToStderr(false);
    std::filesystem::create_directories(folder / "data");
    // Stays alive to the end of the test, so its hold on the file outlasts the run below and makes
    // the game the second instance.
    engine::Preferences owner(log);
    owner.open(folder / "data" / "prefs.txt");
    owner.setInt("saveScence", 4);
    // The save has to be on disk before its bytes are read, or there would be nothing to compare
    // with at the end.
    ASSERT_TRUE(owner.flush());
    const std::string before = testing_support::readBytes(folder / "data" / "prefs.txt");

    // The replay wins its level, which saves progress in an instance that may save.
    const std::string replay = std::string(EMBERFROST_SOURCE_DIR) + "/tests/replays/EasyModelv1.json";
    // Running without saving is not an error, so the replay still ends with code 0.
    const auto [code, output] = runGame(headless("--script " + replay));
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("another instance of the game is using " + (folder / "data").string() +
                          "; this one runs without saving"),
              std::string::npos)
        << output;
    // Comparing whole files catches any write, not just a changed level number.
    EXPECT_EQ(testing_support::readBytes(folder / "data" / "prefs.txt"), before);
}

} // namespace
} // namespace game
