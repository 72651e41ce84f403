#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "platform/GameConfig.h"
#include "tests/engine/core/TempFolder.h"

namespace platform {
namespace {

void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

bool logged(const engine::Log& log, const std::string& needle) {
    for (const auto& line : log.lines()) {
        if (line.find(needle) != std::string::npos) return true;
    }
    return false;
}

class GameConfigFiles : public ::testing::Test {
protected:
    void SetUp() override { log.setEchoToStderr(false); }
    testing_support::TempFolder folder;
    engine::Log log;
    std::filesystem::path shipped = folder.path() / "shipped.json";
    std::filesystem::path local = folder.path() / "game.json";
};

TEST_F(GameConfigFiles, TheDataFolderFileOverridesValueByValue) {
    write(shipped, R"({"ads": {"app_id": "ca-app-pub-1111111111111111~2222222222", "local": {"fill_rate": 1.0,
                       "load_delay": 0.5}}, "store": {"web_page": "https://store.example/"}})");
    write(local, R"({"ads": {"local": {"fill_rate": 0.25}}, "sdk": {"clients": "adnetwork"}})");
    const GameConfig config = GameConfig::load(shipped, local, log);
    EXPECT_EQ(config.number("ads.local.fill_rate", 0, 1, log), 0.25);
    EXPECT_EQ(config.number("ads.local.load_delay", 0, 30, log), 0.5) << "its neighbours stay";
    EXPECT_EQ(config.text("ads.app_id", kAdAppId, log), "ca-app-pub-1111111111111111~2222222222");
    EXPECT_EQ(config.choice("sdk.clients", {"logging", "adnetwork"}, log), "adnetwork");
    EXPECT_TRUE(logged(log, "overrides the shipped values"));
}

TEST_F(GameConfigFiles, AFileThatCannotBeUsedIsLoggedAndLeftOut) {
    write(shipped, R"({"app": {"application_id": "com.emberfrost.game"}})");
    write(local, "{ not json");
    const GameConfig config = GameConfig::load(shipped, local, log);
    EXPECT_EQ(config.text("app.application_id", kApplicationId, log), "com.emberfrost.game");
    EXPECT_TRUE(logged(log, "E configuration " + local.string() + " is not a JSON object"));

    engine::Log quiet;
    quiet.setEchoToStderr(false);
    const GameConfig none = GameConfig::load(folder.path() / "missing.json", folder.path() / "absent.json", quiet);
    EXPECT_FALSE(none.has("app"));
    EXPECT_TRUE(logged(quiet, "cannot be read")) << "the shipped file is missing";
    EXPECT_FALSE(logged(quiet, "absent.json")) << "a missing override is normal";
}

TEST(GameConfig, AValueOfTheWrongFormIsLoggedWithoutItselfAndReadsAsAbsent) {
    engine::Log log;
    log.setEchoToStderr(false);
    const GameConfig config(nlohmann::json::parse(R"json({
        "sdk": {"analytics_key": "TOO-SHORT-SECRET", "api_key": 42},
        "ads": {"network": "remote", "local": {"fill_rate": 1.5, "video_seconds": "six"}},
        "promo": {"more_game_links": ["https://a.example/x", "javascript:alert(1)"], "demo_links": "com.a.b"},
        "mail": {"password": "secret\nwith a line break"}})json"));
    struct Case {
        const char* key;
        std::function<bool()> absent;
    } cases[] = {
        {"sdk.analytics_key", [&] { return !config.text("sdk.analytics_key", kAnalyticsKey, log); }},
        {"sdk.api_key", [&] { return !config.text("sdk.api_key", kApiKey, log); }},
        {"ads.network", [&] { return !config.choice("ads.network", {"local", "scripted"}, log); }},
        {"ads.local.fill_rate", [&] { return !config.number("ads.local.fill_rate", 0.0, 1.0, log); }},
        {"ads.local.video_seconds", [&] { return !config.number("ads.local.video_seconds", 1.0, 60.0, log); }},
        {"promo.more_game_links", [&] { return !config.textList("promo.more_game_links", kHttpsAddress, log); }},
        {"promo.demo_links", [&] { return !config.textList("promo.demo_links", kApplicationId, log); }},
        {"mail.password", [&] { return !config.text("mail.password", kSecret, log); }},
    };
    for (const Case& c : cases) {
        const std::size_t before = log.lines().size();
        EXPECT_TRUE(c.absent()) << c.key;
        ASSERT_EQ(log.lines().size(), before + 1) << c.key;
        EXPECT_EQ(log.lines().back().rfind("E configuration: " + std::string(c.key) + " is not ", 0), 0u)
            << log.lines().back();
    }
    EXPECT_FALSE(logged(log, "TOO-SHORT-SECRET")) << "a secret never reaches the log";
    EXPECT_FALSE(logged(log, "with a line break")) << "nor does a password";
    const GameConfig good(nlohmann::json::parse(R"({"promo": {"demo_links": ["com.a.b", "org.c.d"]}})"));
    EXPECT_EQ(good.textList("promo.demo_links", kApplicationId, log), (std::vector<std::string>{"com.a.b", "org.c.d"}));
    const std::size_t before = log.lines().size();
    EXPECT_FALSE(config.text("sdk.messaging_app_id", kMessagingAppId, log));
    EXPECT_FALSE(config.text("sdk.analytics_key.deeper", kAnalyticsKey, log));
    EXPECT_EQ(log.lines().size(), before) << "a missing value is no error";
}

} // namespace
} // namespace platform
