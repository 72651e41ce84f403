// The game itself, run headless with the Android clients: its Java VM starts with the stand-in
// for the plugin, and the level's "game_over" interstitial comes from the plugin through JNI.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(DesktopPluginRun, TheLevelsInterstitialComesFromThePluginThroughJava) {
    const auto dir = std::filesystem::temp_directory_path() / ("emberfrost_plugin_run_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    // The plugin answers at once, but on its own thread and in real time, while a headless frame
    // takes a fraction of a real one: the characters wait 3000 frames before they move, so the ad
    // has loaded before the death, and the run may go on long after the refusal, as its stop
    // condition ends it once the dismissed ad has led to the popup.
    std::ofstream(dir / "data" / "game.json") << R"({"sdk": {"plugin_delay": 0}})";
    std::ofstream(dir / "script.json") << R"({
      "scene": "EasyModelv1", "frames": 40000, "stop_when": "game_over",
      "ads": {"sdk_clients": "android", "interstitial": ["fill"], "rewarded": ["fill"], "show_frames": 30},
      "events": [{"frame": 3010, "press": "btnD"}, {"frame": 3170, "press": "btnW"}, {"frame": 3180, "release": "btnW"},
                 {"frame": 3520, "release": "btnD"}, {"frame": 3530, "click": "btnNo"}]})";
    const std::string command = std::string(EMBERFROST_BINARY) + " --headless --script " + (dir / "script.json").string() +
                                " --data-dir " + (dir / "data").string() + " --dump-state " +
                                (dir / "state.json").string() + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

    std::ifstream in(dir / "state.json");
    const nlohmann::json state = nlohmann::json::parse(in);
    const auto& log = state.at("log");
    const auto logged = [&](const std::string& line) {
        return std::find(log.begin(), log.end(), line) != log.end();
    };
    EXPECT_TRUE(logged("I Java VM started for the Android clients, with the desktop stand-in for the service plugin"))
        << output;
    EXPECT_TRUE(logged("I Loaded")) << "the level heard the plugin's \"game_over\" load\n" << output;
    for (const auto& line : log) EXPECT_NE(line.get<std::string>().rfind("E ", 0), 0u) << line;
    std::filesystem::remove_all(dir);
}

} // namespace
