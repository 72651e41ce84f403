// The service demo scene: its buttons reach the service's facades, the back key shows the exit
// ad or quits, windows are made on request, and push registration says when the token came.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/PushMessaging.h"
#include "services/rating/DemoScript.h"
#include "services/rating/RateGameCallColtrol.h"
#include "services/sdk/ConstantSdk.h"
#include "services/sdk/InterstitialAdControl.h"
#include "services/sdk/SDKControl.h"
#include "tests/services/rating/RatingFixture.h"
#include "tests/services/sdk/RecordingClients.h"

namespace game {
namespace {

class ServiceDemo : public testing::RatingWindow {
protected:
    void SetUp() override {
        RatingWindow::SetUp();
        platform::current().push = push;
        // SDKControl receives a factory and passes the listener the client must answer to. The
        // factory keeps a plain pointer to the client it hands over, so `client` is valid only as
        // long as the control owns it.
        ConstantSdk::sdkControl = std::make_shared<SDKControl>([this](ISDKListener& l) {
            auto c = std::make_unique<testing::RecordingSdkClient>(l, calls);
            client = c.get();
            return c;
        });
    }
    // The control is static, while its client writes to `calls` and its factory captures this
    // fixture; it has to go before the fixture does.
    void TearDown() override {
        ConstantSdk::sdkControl.reset();
        RatingWindow::TearDown();
    }
    // Takes the complete line with its level letter, and trailing spaces count.
    bool logged(const std::string& line) {
        for (const std::string& l : engine.log().lines()) {
            if (l == line) return true;
        }
        return false;
    }
    // The tap is only input; the frame after it lets the button act.
    void click(const std::string& button) {
        tap(button);
        frames(1);
    }

    testing::Calls calls;
    testing::RecordingSdkClient* client = nullptr;
    std::shared_ptr<platform::LocalPushMessaging> push = std::make_shared<platform::LocalPushMessaging>();
};

TEST_F(ServiceDemo, TheButtonsReachTheServiceAndItsAdsAnswerInTheLog) {
    openGame();
    EXPECT_TRUE(logged("I Content Rate : rate us"));
    click("btnLogEvent");
    click("btnSdkRate");
    // The list is exact and in order: getRatingDialog() comes from opening the scene, the other
    // two from the clicks.
    EXPECT_EQ(calls.made, (std::vector<std::string>{"getRatingDialog()", "logEvent(Level_10,Play_game)",
                                                   "logEvent(Rate_button,Click_button)"}));
    EXPECT_EQ(addresses->opened(), (std::vector<std::string>{"market://details?id=com.emberfrost.game"}));
    // Each click moves the banner on to the next position, so three clicks log 1, 2 and 3.
    for (int k = 0; k < 3; ++k) click("btnBanner");
    for (int position : {1, 2, 3}) {
        EXPECT_TRUE(logged("I Show Banner Ads with activity, position = " + std::to_string(position))) << position;
    }
    click("btnGameOverAd");
    EXPECT_TRUE(logged("I Dummy load & show ad with activity, param = game_over"));
    click("btnTimeAd");
    EXPECT_TRUE(logged("I Dummy show ad with activity, param = Time_ads"));
    DemoScript& demo = component<DemoScript>("ServiceDemo");
    // Calls the listener directly, as an ad client would; the frame below lets anything it queues
    // run before the log is read.
    demo.interAdControl->onError("game_over", "No fill");
    demo.interAdControl->onLoaded("game_over");
    frames(1);
    EXPECT_TRUE(logged("I Load ads error No fill"));
    EXPECT_TRUE(logged("I Load ads completed "));
}

TEST_F(ServiceDemo, TheBackKeyShowsTheExitAdWhenOneIsLoadedAndQuitsOtherwise) {
    openGame();
    key("Escape", true);
    frames(1);
    // The key must come up again, or the second press below would not count as a new one.
    key("Escape", false);
    frames(1);
    EXPECT_EQ(calls.made.back(), "showExitAds()");
    EXPECT_FALSE(engine.quitRequested());
    client->exitAdLoaded = false;
    key("Escape", true);
    frames(1);
    EXPECT_TRUE(engine.quitRequested());
    // The question whether an ad is loaded is the last call made, so showExitAds() did not follow
    // it.
    EXPECT_EQ(calls.made.back(), "isExitAdLoaded()");
}

TEST_F(ServiceDemo, AWindowMadeOnRequestAsksAtOnceAndItsMakerOutlivesTheScene) {
    openGame();
    // Kept as a plain pointer to compare after the scene change: the same object must still be
    // there, not a new one.
    RateGameCallColtrol* maker = RateGameCallColtrol::Instance.get();
    ASSERT_NE(maker, nullptr);
    EXPECT_FALSE(showing()) << "the first open does not ask";
    click("btnCallRate");
    frames(1);
    engine::GameObject& made = object("RatingWindowOnRequest");
    // Searches below the new window, because the scene's own rating window has a child named
    // rateMain too.
    EXPECT_TRUE(made.transform().find("rateMain")->gameObject().activeInHierarchy());
    // The new window starts with no star chosen, so accepting is not possible yet.
    EXPECT_FALSE(made.getComponent<RateGame>()->acceptButton->interactable);
    maker->vc = "ui/layouts/more_games.json"; // any other index makes the other template
    maker->CallRate(2);
    EXPECT_NE(engine.find("MoreGames"), nullptr);
    load("play/win");
    EXPECT_EQ(RateGameCallColtrol::Instance.get(), maker) << "it survives scene loads";
}

TEST_F(ServiceDemo, PushRegistrationLogsThatTheTokenCameButNotTheToken) {
    openGame();
    // Counts the listeners on the client itself: one while the scene is loaded, none after another
    // has replaced it. A listener left behind would be called for a scene that is gone.
    EXPECT_EQ(push->tokenListeners(), 1u);
    EXPECT_EQ(push->messageListeners(), 0u) << "no other event of the client";
    push->deliverToken("token-7f3a9c");
    EXPECT_EQ(engine.log().lines().back(), "I Hazır olan mesajlar ");
    // Searches the whole log, since the token could also have been written by an earlier line than
    // the last.
    for (const std::string& l : engine.log().lines()) EXPECT_EQ(l.find("token-7f3a9c"), std::string::npos) << l;
    load("play/win");
    EXPECT_EQ(push->tokenListeners(), 0u) << "it goes with its scene";
}

} // namespace
} // namespace game
