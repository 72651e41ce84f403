/*
 * Adds single ad components to a loaded scene and checks what they ask of the scripted ad network
 * and what they write to the log or a label. A test creates the component, runs frames so that it
 * starts and its ads load, and then calls its methods or raises ad events by hand. The fixture's
 * AdmobHandler works on the same network, so counts of created ads include its own. Some ad
 * settings are class-wide and have to be put back after use.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "services/ads/AdmobReq.h"
#include "services/ads/RewardedScript.h"
#include "services/ads/banner.h"
#include "services/sdk/ConstantSdk.h"
#include "tests/services/ads/AdsFixture.h"

namespace game {
namespace {

using platform::AdKind;

class AdComponents : public testing::AdsPlayground {
protected:
    void SetUp() override {
        // Runs first because it puts the scripted network in place, which whatever starts in the
        // scene then finds.
        AdsPlayground::SetUp();
        load("play/win");
    }
    engine::Scene& scene() { return engine.scenes().activeScene(); }
    // Takes a log size noted earlier and returns the lines written after it. The value must not
    // exceed the present size, or the range would start past the end.
    std::vector<std::string> linesSince(std::size_t from) {
        const auto lines = engine.log().lines();
        return {lines.begin() + static_cast<long>(from), lines.end()};
    }
};

TEST_F(AdComponents, AdmobReqAsksWithItsTargetedRequest) {
    AdmobReq& req = scene().createObject("req").addComponent<AdmobReq>();
    // Gives the component a frame to start in before its request and its interstitial are read.
    frames(1);
    const platform::AdRequest r = req.createAdRequest();
    EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(r.gender, platform::Gender::Male);
    EXPECT_EQ(r.birthday, (platform::BirthDate{1985, 1, 1}));
    EXPECT_EQ(r.childDirected, false);
    EXPECT_EQ(r.extras, (std::vector<std::pair<std::string, std::string>>{{"color_bg", "9B30FF"}}));
    EXPECT_EQ(r.testDevices, (std::vector<std::string>{"SIMULATOR", "3F9A51C07B2D64E8"}));
    EXPECT_EQ(req.interstitial->unitId(), "ca-app-pub-4821937365012846/8832270491");
    // The object was created in the active scene, so the component must have moved it to the
    // persistent one.
    EXPECT_EQ(&req.gameObject().scene(), &engine.scenes().persistentScene()) << "it survives scene loads";
}

TEST_F(AdComponents, AdmobReqReportsEveryEventOfItsInterstitialInTheLog) {
    AdmobReq& req = scene().createObject("req").addComponent<AdmobReq>();
    frames(1);
    struct Case {
        std::function<void()> event;
        std::vector<std::string> lines;
    } cases[] = {
        {[&] { req.interstitial->onLoaded.raise(); }, {"E Rekalm gösterimi  loading işlemitamam"}},
        {[&] { req.interstitial->onFailedToLoad.raise("No fill"); },
         {"I HandleInterstitialFailedToLoad event received with message: No fill", "E Rekalm gösterimi hatası"}},
        {[&] { req.interstitial->onOpening.raise(); }, {"I HandleInterstitialOpened event received"}},
        {[&] { req.interstitial->onClosed.raise(); },
         {"I HandleInterstitialClosing event received", "I HandleInterstitialClosed event received",
          "E Rekalm gösteriminden çıkıldı"}},
        {[&] { req.interstitial->onLeftApplication.raise(); }, {"I HandleInterstitialLeftApplication event received"}},
    };
    for (const Case& c : cases) {
        const std::size_t from = engine.log().lines().size();
        c.event();
        EXPECT_EQ(linesSince(from), c.lines);
    }
}

TEST_F(AdComponents, AdmobReqShowsWhenLoadedAndAlwaysAsksForANewOne) {
    AdmobReq& req = scene().createObject("req").addComponent<AdmobReq>();
    frames(3);
    std::size_t from = engine.log().lines().size();
    req.reklamkontrol(); // reklamsayi is 0: it shows
    EXPECT_EQ(linesSince(from), std::vector<std::string>{"E yüklenmiş gösteriliyor demmekki sorun yok "});
    EXPECT_EQ(counts().shows(AdKind::Interstitial), 1);
    from = engine.log().lines().size();
    // No frame has run since the first show, so the replacement it asked for is not loaded yet.
    // This attempt logs that and asks for yet another.
    req.ShowInterstitial();
    EXPECT_EQ(linesSince(from), std::vector<std::string>{"E yüklenmemiş"});
    // At 6 the counter holds the call back, so the total stays at 1 from the handler, 1 from the
    // start and 2 from the attempts, which makes 4.
    req.reklamsayi = 6;
    req.reklamkontrol();
    EXPECT_EQ(counts().created(AdKind::Interstitial), 4)
        << "the handler's, AdmobReq's first, and one per attempt: none when the counter holds it back";
}

TEST_F(AdComponents, TheBannerComponentPutsASmartBannerAtTheTop) {
    scene().createObject("strip").addComponent<banner>();
    frames(3);
    const auto screen = network->screen();
    ASSERT_EQ(screen.banners.size(), 1u);
    EXPECT_EQ(screen.banners[0].size, platform::AdSize::SmartBanner);
    EXPECT_EQ(screen.banners[0].position, platform::AdPosition::Top);
}

TEST_F(AdComponents, RewardedScriptWritesEachEventOfTheServicesVideo) {
    // Family and unit id are class-wide and are set before the script starts, since its first
    // frame is where rewardAds has to appear. The fixture's TearDown puts only the family back.
    SDKClientFactory::family = SdkClientFamily::AdNetwork;
    ConstantSdk::IDRewarded = "ca-app-pub-4821937365012846/1184306657";
    platform::ScriptedAds answers = filling();
    // Answers are used up in turn: the first video is watched to its reward, the second closed
    // early. Likewise two loads fill and the third fails, so the order of the steps below matters.
    answers.watch = {platform::ScriptedAds::Watch::Reward, platform::ScriptedAds::Watch::CloseEarly};
    answers.rewarded = {{true, ""}, {true, ""}, {false, "No fill"}};
    useNetwork(answers);
    engine::GameObject& panel = scene().createObject("panel");
    engine::Text& label = scene().createObject("label", &panel.transform()).addComponent<engine::Text>();
    RewardedScript& script = panel.addComponent<RewardedScript>();
    // Set before the first frame, in which the script writes its starting text to the label.
    script.txtCheckCompleted = engine::refTo(&label);
    frames(1);
    EXPECT_EQ(label.text, "AAAAAAAAA");
    ASSERT_TRUE(ConstantSdk::rewardAds);

    script.LoadRewarded();
    frames(2);
    EXPECT_EQ(label.text, RewardedScript::kLoaded);
    script.ShowRewarded();
    // The fixture keeps a full-screen ad open for 10 frames, so 12 see it closed. The later call
    // loads first and gets 15.
    frames(12);
    EXPECT_EQ(label.text, "XEM xong Video Ads ");
    script.LoadAndShowRewarded(); // loads, then shows; closed early this time
    frames(15);
    EXPECT_EQ(label.text, "Closed Video ads.");
    script.LoadRewarded();
    frames(2);
    // The label ends in this fixed text; the network's own reason, No fill, does not appear in it.
    EXPECT_EQ(label.text, std::string(RewardedScript::kLoadFailed) + "AdListenerEventAgr");
    // Both outlive the scene and would otherwise be found by the next test.
    ConstantSdk::rewardAds.reset();
    ConstantSdk::IDRewarded.reset();
}

} // namespace
} // namespace game
