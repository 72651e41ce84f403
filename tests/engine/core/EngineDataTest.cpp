/*
 * Runs two engines one after the other on the same data folder to show that preferences and the
 * log carry over. The first must be destroyed before the second is built, because destruction is
 * what writes the preferences.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/core/TempFolder.h"

namespace engine {
namespace {

TEST(EngineData, SavesAndTheLogLiveInTheDataFolderAndOutliveTheEngine) {
    testing_support::TempFolder folder;
    EngineConfig config;
    config.headless = true;
    // None of these nested folders exists yet, so the engine has to create the whole chain.
    config.dataDir = folder / "not/yet/there";
    {
        Engine engine(config);
        engine.log().setEchoToStderr(false);
        engine.prefs().setInt("saveScence", 12);
        engine.log().info("first run");
    } // the engine saves what changed on the way out
    EXPECT_TRUE(std::filesystem::exists(config.dataDir / "prefs.txt"));
    {
        Engine engine(config);
        engine.log().setEchoToStderr(false);
        EXPECT_EQ(engine.prefs().getInt("saveScence"), 12);
        EXPECT_EQ(engine.prefs().file(), config.dataDir / "prefs.txt");
        engine.log().info("second run");
    }
    const std::string log = testing_support::readBytes(config.dataDir / "emberfrost.log");
    const auto first = log.find("I first run");
    EXPECT_NE(first, std::string::npos) << log;
    // Searching from the first entry's position also proves the order of the two runs.
    EXPECT_NE(log.find("I second run", first), std::string::npos) << "the log file is appended to, not replaced";
}

} // namespace
} // namespace engine
