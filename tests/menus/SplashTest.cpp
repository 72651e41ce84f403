#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutBuilder.h"
#include "menus/splControl.h"
#include "platform/GameConfig.h"
#include "platform/Platform.h"
#include "services/sdk/ConstantSdk.h"
#include "services/sdk/SDKControl.h"
#include "services/sdk/SdkEvents.h"
#include "tests/services/sdk/RecordingClients.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

/// The splash of the game's scene list, with the service's logging clients.
class Splash : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        resetService();
    }
    /// The class-wide service state as when the application starts.
    static void resetService() {
        ConstantSdk::sdkControl.reset();
        ConstantSdk::listMoreApp.reset();
        ConstantSdk::IDRewarded.reset();
    }
    void TearDown() override { platform::resetToStandIns(); }

    /// Builds the splash without running a frame. With `slowMenu`, the menu's background load
    /// fails, so the splash stays as it would on a slow phone, and a later load brings a stand-in.
    splControl& start(bool slowMenu = false) {
        menuBuilds_ = 0;
        if (slowMenu) {
            auto list = engine.scenes().sceneList();
            for (auto& e : list) {
                if (e.buildIndex == 1) e = engine::SceneEntry{1, "slowMenu", ""};
            }
            engine.scenes().setSceneList(list);
            engine.scenes().registerScene("slowMenu", [this](engine::Scene& scene, const engine::SceneEntry&, std::string& error) {
                if (menuBuilds_++ == 0) {
                    error = "still loading";
                    return false;
                }
                scene.createObject("menuStandIn");
                return true;
            });
        }
        EXPECT_TRUE(engine.scenes().loadNow(*engine.scenes().findEntry(0)));
        return component<splControl>("Splash");
    }
    /// The service's and the scenes' log lines, from line `from` on.
    std::vector<std::string> serviceLines(std::size_t from) {
        std::vector<std::string> out;
        const auto lines = engine.log().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            if (l.find("Dummy") != std::string::npos || l.find("Created") != std::string::npos ||
                l.find("scene loaded") != std::string::npos || l.find("service") != std::string::npos) {
                out.push_back(l);
            }
        }
        return out;
    }
    long logCount(const std::string& line) {
        const auto lines = engine.log().lines();
        return std::count(lines.begin(), lines.end(), line);
    }
    std::string scene() { return engine.scenes().activeName(); }

    int menuBuilds_ = 0;
};

TEST_F(Splash, WithTheLoggingClientsItStartsTheServiceAndTheMenuReplacesIt) {
    struct Case {
        const char* what;
        nlohmann::json config;
        const char* startLine;
    } cases[] = {
        {"keys configured",
         {{"sdk", {{"analytics_key", "K3Y5FORTHEANALYTICS0"}, {"messaging_app_id", "1:402913877151:android:7c41e09b5d2af386"},
                   {"api_key", "AIzaSyD-an-api-key-of-39-characters-xyz"},
                   {"rewarded_id", "ca-app-pub-4821937365012846/1184306657"}}}},
         "I Dummy init SDK"},
        {"no keys (they are secrets the build adds)", nlohmann::json::object(),
         "I service not started: its keys are not configured"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetService();
        platform::current().config = platform::GameConfig(c.config);
        const std::size_t from = engine.log().lines().size();
        start();
        frames(2);
        EXPECT_EQ(scene(), "lv0");
        const std::vector<std::string> expected{
            "I Created DummyClient", c.startLine, "I Created DummyAdClient", "I Dummy set ads listener",
            "I scene loaded: splash (0)", "I scene loaded: lv0 (1)"};
        EXPECT_EQ(serviceLines(from), expected);
        EXPECT_EQ(logCount("I Dummy load ad with activity, param = start_app"), 0) << "no report, no ad";
        EXPECT_NE(ConstantSdk::sdkControl, nullptr);
        EXPECT_FALSE(ConstantSdk::listMoreApp.has_value());
        EXPECT_EQ(ConstantSdk::IDRewarded, c.config.contains("sdk") ? std::optional<std::string>(
                                                                          "ca-app-pub-4821937365012846/1184306657")
                                                                    : std::nullopt);
    }
}

TEST_F(Splash, TheOfflinePopupStartsHiddenWhateverTheSceneSays) {
    engine.scenes().registerScene("splashWithPopup", [](engine::Scene& scene, const engine::SceneEntry&, std::string& error) {
        engine::GameObject* root = engine::buildScreenLayoutFile(scene, "ui/layouts/splash.json", error);
        if (!root) return false;
        root->transform().find("popupNetwork")->gameObject().setActive(true);
        return true;
    });
    ASSERT_TRUE(engine.scenes().loadNow(*engine.scenes().findEntry(std::string("splashWithPopup"))));
    EXPECT_FALSE(object("popupNetwork").activeSelf());
}

TEST_F(Splash, AStartUpReportLoadsTheAdReadsTheCatalogueAndWatchesTheNetwork) {
    splControl& splash = start(true);
    frames(1);
    ASSERT_EQ(scene(), "splash") << "the menu is still loading";
    // The service's catalogue, as its start-up report comes in.
    testing::Calls calls;
    ConstantSdk::sdkControl = std::make_shared<SDKControl>([&](ISDKListener& l) {
        auto client = std::make_unique<testing::RecordingSdkClient>(l, calls);
        client->moreApp = R"([{"name": "A", "url": "a"}, {"name": "B"}, {"name": "C", "icon": "c.png"}])";
        return client;
    });
    splash.HandleOnFinish(ConstantSdk::sdkControl.get(), SDKInitListenerEventArgs{0, ""});
    EXPECT_EQ(logCount("I Finish init sdk 0  "), 1);
    EXPECT_EQ(logCount("I Dummy load ad with activity, param = start_app"), 1);
    ASSERT_TRUE(ConstantSdk::listMoreApp.has_value());
    ASSERT_EQ(ConstantSdk::listMoreApp->size(), 3u);
    EXPECT_EQ((*ConstantSdk::listMoreApp)[0].name, "A");
    EXPECT_EQ((*ConstantSdk::listMoreApp)[2].icon, "c.png");

    // No ad answer in 7 seconds of game time: the popup, whose button goes on to the menu.
    frames(7 * 60 - 10);
    EXPECT_FALSE(object("popupNetwork").activeSelf());
    frames(20);
    ASSERT_TRUE(object("popupNetwork").activeSelf());
    tap("btnStartGame");
    frames(2);
    EXPECT_EQ(scene(), "slowMenu");
}

TEST_F(Splash, AnAdAnswerGoesOnToTheMenuShowingTheAdOnlyWhenItLoaded) {
    splControl& splash = start(true);
    frames(1);
    splash.onAdError(nullptr, AdListenerEventAgr{"", "start_app", "No fill"});
    EXPECT_EQ(logCount("I Load ads error No fill"), 1);
    frames(1);
    EXPECT_EQ(scene(), "slowMenu");
    EXPECT_EQ(logCount("I Dummy show ad with activity, param = start_app"), 0);

    resetService();
    splControl& again = start(true);
    frames(1);
    again.HandleOnFinish(nullptr, SDKInitListenerEventArgs{2, "ok"});
    EXPECT_EQ(logCount("I Finish init sdk 2  ok"), 1);
    EXPECT_FALSE(ConstantSdk::listMoreApp.has_value()) << "the logging client has no catalogue";
    again.onAdLoaded(nullptr, AdListenerEventAgr{"", "start_app", ""});
    EXPECT_EQ(logCount("I Dummy show ad with activity, param = start_app"), 1);
    frames(1);
    EXPECT_EQ(scene(), "slowMenu");
}

TEST_F(Splash, AnAdAnswerStopsTheNetworkWatch) {
    splControl& splash = start(true);
    engine.scenes().setSceneList({engine::SceneEntry{0, "splash", "scenes/menus/splash.tmj"}}); // no menu at all
    frames(1);
    splash.HandleOnFinish(nullptr, SDKInitListenerEventArgs{0, ""});
    frames(60);
    splash.onAdError(nullptr, AdListenerEventAgr{"", "start_app", "No fill"});
    frames(8 * 60);
    EXPECT_EQ(scene(), "splash");
    EXPECT_FALSE(object("popupNetwork").activeSelf()) << "the watch was stopped by the answer";
}

} // namespace
} // namespace game
