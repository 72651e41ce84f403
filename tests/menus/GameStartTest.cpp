// The game as a player starts it: the real executable, a fresh data folder, no scene asked for.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

int run(const std::string& arguments) {
    const int status = std::system((std::string(EMBERFROST_BINARY) + " " + arguments + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(GameStartTest, AFreshStartGoesThroughTheSplashToTheMenuAndTheBackKeyQuitsWithThePreferencesSaved) {
    // Per process: other test runs on this machine use the same temporary folder.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("emberfrost_fresh_start_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "quit.json") << R"({"frames": 600, "events": [
        {"frame": 20, "key_down": "Escape"}, {"frame": 21, "key_up": "Escape"}]})";
    const std::string args = "--headless --script " + (dir / "quit.json").string() + " --data-dir " +
                             (dir / "data").string() + " --dump-state " + (dir / "state.json").string();
    ASSERT_EQ(run(args), 0);

    const nlohmann::json state = nlohmann::json::parse(slurp(dir / "state.json"));
    EXPECT_EQ(state["scene"]["name"], "lv0");
    EXPECT_LT(state["frame"].get<long>(), 600) << "the back key on the title screen ends the run";
    EXPECT_EQ(state["prefs"]["OpenEasyModeRB"], 0);
    const auto log = state["log"];
    const auto splash = std::find(log.begin(), log.end(), "I scene loaded: splash (0)");
    const auto menu = std::find(log.begin(), log.end(), "I scene loaded: lv0 (1)");
    EXPECT_TRUE(splash != log.end() && menu != log.end() && splash < menu) << "the splash first, then the menu";
    EXPECT_NE(std::find(log.begin(), log.end(), "I 1"), log.end());
    EXPECT_NE(slurp(dir / "data" / "prefs.txt").find("OpenEasyModeRB=0"), std::string::npos) << "flushed to disk";
}

} // namespace
