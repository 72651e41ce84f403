#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/HouseAds.h"
#include "platform/LocalAdNetwork.h"
#include "platform/Platform.h"
#include "platform/PlatformSetup.h"
#include "tests/support/Playground.h"

namespace platform {
namespace {

constexpr const char* kOverlayUnit = "ca-app-pub-4821937365012846/6619842035";

TEST(HouseAds, BannersTakeTheirSizeOnTheCanvas) {
    const struct {
        AdSize size;
        glm::vec2 canvas;
        glm::vec2 banner;
    } cases[] = {
        {AdSize::Banner, {1280, 720}, {480, 75}},      // 320 x 50, whatever the screen
        {AdSize::Banner, {1600, 576}, {480, 75}},
        {AdSize::SmartBanner, {1280, 720}, {1280, 75}}, // 480 high: 50
        {AdSize::SmartBanner, {1600, 576}, {1600, 48}}, // 384 high: 32
        {AdSize::SmartBanner, {1280, 1200}, {1280, 135}}, // 800 high: 90
    };
    for (const auto& c : cases) EXPECT_EQ(bannerSizeOnCanvas(c.size, c.canvas), c.banner);
    EXPECT_STREQ(houseAd(-1).title, houseAd(static_cast<int>(std::size(kHouseAds)) - 1).title);
}

class AdOverlayScreen : public game::testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        LocalAdSettings settings;
        settings.loadDelay = 0.1f;
        settings.videoSeconds = 2.0f;
        network = LocalAdNetwork::create(settings);
        network->initialize("app");
        useAdNetwork(engine, network);
        load("play/win");
    }
    void TearDown() override { resetToStandIns(); }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    glm::vec2 size(const std::string& name) { return component<engine::RectTransform>(name).size(); }
    std::string text(const std::string& name) { return component<engine::Text>(name).text; }

    std::shared_ptr<LocalAdNetwork> network;
};

TEST_F(AdOverlayScreen, BannersShowAtTheTopInTheirSizeWithAHouseAd) {
    EXPECT_FALSE(shown("adBannerTop"));
    auto view = network->createBanner(kOverlayUnit, AdSize::Banner, AdPosition::Top);
    view->load({});
    frames(10);
    ASSERT_TRUE(shown("adBannerTop"));
    EXPECT_EQ(size("adBannerTop"), glm::vec2(480.0f, 75.0f));
    EXPECT_FALSE(shown("adBannerBottom"));
    const auto* art = object("adBannerTop").transform().find("art");
    ASSERT_NE(art, nullptr);
    EXPECT_NE(art->gameObject().getComponent<engine::Image>()->sprite().find("ui/ads/"), std::string::npos);

    auto smart = network->createBanner(kOverlayUnit, AdSize::SmartBanner, AdPosition::Bottom);
    smart->load({});
    frames(10);
    EXPECT_TRUE(shown("adBannerBottom"));
    EXPECT_FLOAT_EQ(size("adBannerBottom").x, 1280.0f);
    view->hide();
    smart.reset();
    frames(1);
    EXPECT_FALSE(shown("adBannerTop"));
    EXPECT_FALSE(shown("adBannerBottom"));
}

TEST_F(AdOverlayScreen, AnInterstitialCoversTheGameUntilThePlayerClosesIt) {
    engine.audio().setPaused(false);
    auto ad = network->createInterstitial(kOverlayUnit);
    ad->load({});
    frames(10);
    ad->show();
    frames(2);
    ASSERT_TRUE(shown("adFullScreen"));
    EXPECT_FALSE(shown("adClose")) << "not before two seconds";
    EXPECT_TRUE(shown("adTimer"));
    EXPECT_FALSE(shown("adCountdown"));
    EXPECT_TRUE(engine.input().suspended());
    EXPECT_TRUE(engine.audio().paused());
    tap("adClose"); // under its timer: nothing happens
    frames(2);
    ASSERT_TRUE(framesUntil(130, [&] { return shown("adClose"); }));
    EXPECT_GT(engine.time().realtimeSinceStartup(), 2.0f);
    tap("adClose");
    frames(2);
    EXPECT_FALSE(shown("adFullScreen"));
    EXPECT_FALSE(engine.input().suspended());
    EXPECT_FALSE(engine.audio().paused());
}

TEST_F(AdOverlayScreen, ARewardedVideoCountsDownToItsRewardAndLeavesTheSoundAsItWas) {
    engine.audio().setPaused(true); // the player turned the sound off
    network->rewardedVideo().load({}, kOverlayUnit);
    frames(10);
    network->rewardedVideo().show();
    frames(2);
    ASSERT_TRUE(shown("adCountdown"));
    EXPECT_TRUE(shown("adClose")) << "a video may be closed at once, for no reward";
    EXPECT_EQ(text("adCountdown"), "Reward in 2 s");
    frames(120);
    EXPECT_EQ(text("adCountdown"), "Reward earned!");
    tap("adClose");
    frames(2);
    EXPECT_FALSE(shown("adFullScreen"));
    EXPECT_TRUE(engine.audio().paused()) << "still off, as the player left it";
}

} // namespace
} // namespace platform
