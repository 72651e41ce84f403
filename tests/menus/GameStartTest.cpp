// The game as a player starts it: the real executable, a fresh data folder, no scene asked for.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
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

/// A fresh folder of this test's own: other test runs on this machine use the same temporary folder.
std::filesystem::path freshFolder(const std::string& name) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("emberfrost_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    return dir;
}

std::vector<std::string> scenesLoaded(const nlohmann::json& log) {
    std::vector<std::string> scenes;
    const std::string prefix = "I scene loaded: ";
    for (const auto& line : log) {
        const std::string text = line.get<std::string>();
        if (text.starts_with(prefix)) scenes.push_back(text.substr(prefix.size()));
    }
    return scenes;
}

TEST(GameStartTest, AFreshStartGoesThroughTheSplashToTheMenuAndTheBackKeyQuitsWithThePreferencesSaved) {
    const auto dir = freshFolder("fresh_start");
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

/// A player's first session, by the menu's buttons: the easy set, level 1 and its recorded win,
/// home; then level 2, which that win opened, paused and left for home, where the third open of
/// the menu asks for a rating ("later"); then the easy set again.
TEST(GameStartTest, TheFirstWinFromAFreshStartOpensLevelTwoAndHomeLeavesTheMenuRunning) {
    const auto dir = freshFolder("first_win");
    std::ifstream recorded(std::string(EMBERFROST_SOURCE_DIR) + "/tests/replays/EasyModelv1.json");
    const nlohmann::json win = nlohmann::json::parse(recorded);
    nlohmann::json events = nlohmann::json::array({{{"frame", 10}, {"click", "btnPlay"}},
                                                   {{"frame", 14}, {"click", "btnEasy"}},
                                                   {{"frame", 18}, {"click", "easy1"}}});
    for (nlohmann::json event : win["events"]) {
        event["frame"] = event["frame"].get<int>() + 20; // the level starts a frame or two after the click
        events.push_back(event);
    }
    int frame = 1200; // the victory popup shows by then
    for (const char* button : {"btnVicHome", "btnPlay", "btnEasy", "easy2", "btnPause", "btnPauseHome", "btnRateLater", "btnPlay",
                               "btnEasy"}) {
        events.push_back({{"frame", frame}, {"click", button}});
        frame += 10;
    }
    std::ofstream(dir / "session.json") << nlohmann::json{{"frames", frame + 5}, {"events", events}}.dump();
    ASSERT_EQ(run("--headless --script " + (dir / "session.json").string() + " --data-dir " + (dir / "data").string() +
                  " --dump-state " + (dir / "state.json").string()),
              0);

    const nlohmann::json state = nlohmann::json::parse(slurp(dir / "state.json"));
    EXPECT_EQ(scenesLoaded(state["log"]), (std::vector<std::string>{"splash (0)", "lv0 (1)", "EasyModelv1 (22)", "lv0 (1)",
                                                                    "EasyModelv2 (23)", "lv0 (1)"}));
    EXPECT_EQ(state["time_scale"], 1.0) << "home from a won or paused level";
    EXPECT_EQ(state["prefs"]["saveScenceEasy"], 22);
    std::map<std::string, bool> shown;
    for (const auto& object : state["objects"]) shown[object["name"].get<std::string>()] = object["active"].get<bool>();
    EXPECT_TRUE(shown["popEasy"]);
    EXPECT_TRUE(shown["easy1Won"]);
    EXPECT_TRUE(shown["easy2"]);
    EXPECT_FALSE(shown["easy2Lock"]);
    EXPECT_FALSE(shown["easy2Won"]) << "played, not won";
    EXPECT_FALSE(shown["easy3"]);
}

} // namespace
