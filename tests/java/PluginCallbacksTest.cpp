// The plugin's answers come back on its own thread through the listener proxies, and the facades
// hand them to the game loop.

#include <atomic>

#include "services/sdk/AndroidClients.h"
#include "services/sdk/ConstantSdk.h"
#include "services/sdk/InterstitialAdControl.h"
#include "services/sdk/SDKClientFactory.h"
#include "services/sdk/SDKControl.h"
#include "tests/java/JavaTest.h"

namespace game {
namespace {

using PluginCallbacks = testing::JavaTest;

TEST_F(PluginCallbacks, EachListenerMethodReachesItsListenerWithItsArguments) {
    testing::HeardCalls heard;
    AndroidSDKClient sdk(heard);
    AndroidInterstitialAdClient ads(heard);
    AndroidRewaredAdClient video(heard);

    sdk.initSDK("KEY", "APP", "API");
    // waitFor searches everything heard so far, so it shows that a call came, not when or how
    // often. The expected texts in this test all differ, so an earlier answer can't stand in for a
    // later one.
    EXPECT_TRUE(heard.waitFor("onFinish(1,desktop plugin started)"));

    ads.setAdListener();
    ads.loadAds("game_over");
    EXPECT_TRUE(heard.waitFor("onLoaded(game_over)"));
    ads.showAds("game_over");
    EXPECT_TRUE(heard.waitFor("onDismissed(game_over)"));
    // Nothing was loaded for start_app, so showing it is answered with onError, which carries the
    // placement and the reason.
    ads.showAds("start_app");
    EXPECT_TRUE(heard.waitFor("onError(start_app,no ad loaded for start_app)"));

    video.setRewardedVideoListener();
    video.loadRewarded("ca-app-pub-1/2");
    EXPECT_TRUE(heard.waitFor("onRewardedVideoAdLoaded()"));
    video.showRewarded();
    EXPECT_TRUE(heard.waitFor("onRewarded()"));
    // From here on the plugin behaves as if the player closed the video early, so the next show
    // ends without a reward. The fixture's reset undoes this for later tests.
    control("setWatchVideos", {false});
    video.loadAndShowRewarded("ca-app-pub-1/2");
    EXPECT_TRUE(heard.waitFor("onVideoCloseWithOutRewarded()"));
    // An absent id still makes the trip to Java and comes back as a failed load rather than being
    // dropped on the way.
    video.loadRewarded(std::nullopt);
    EXPECT_TRUE(heard.waitFor("onRewardedVideoAdFailedToLoad(no ad unit id)"));

    // All on the plugin's thread, none on the caller's.
    EXPECT_EQ(heard.threads().size(), 1u);
    EXPECT_EQ(heard.threads().count(std::this_thread::get_id()), 0u);
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(PluginCallbacks, AFacadeHearsThePluginOnTheGameLoop) {
    // The family counts while the facades are constructed, since that is when they get their
    // clients. It is set to Logging right after, so the static choice does not leak into other
    // tests.
    SDKClientFactory::family = SdkClientFamily::Android;
    InterstitialAdControl ads;
    SDKControl sdk;
    SDKClientFactory::family = SdkClientFamily::Logging;
    std::vector<std::string> heard;
    // Each delivery can only turn this false, so one on a wrong thread is remembered. With no
    // delivery it would stay true, which is why the number heard is checked as well.
    bool onGameThread = true;
    const auto gameThread = std::this_thread::get_id();
    ads.AdLoaded.subscribe([&](InterstitialAdControl*, const AdListenerEventAgr& e) {
        onGameThread = onGameThread && std::this_thread::get_id() == gameThread;
        heard.push_back("loaded " + e.param);
    });
    sdk.onFinish.subscribe([&](SDKControl*, const SDKInitListenerEventArgs& e) {
        onGameThread = onGameThread && std::this_thread::get_id() == gameThread;
        heard.push_back("started " + std::to_string(e.paramInt) + " " + e.paramString);
    });
    ads.setAdListener();
    ads.loadAds("start_app");
    sdk.initSDK("KEY", "APP", "API");

    // The answers wait in the game loop's queue until the loop takes them.
    ASSERT_TRUE(waitUntil([&] { return queue.pending() == 2; }));
    // waitUntil sleeps and polls but never drains, so both answers have arrived and still no
    // subscriber has run.
    EXPECT_TRUE(heard.empty());
    // Draining runs the subscribers here, on the thread that SetUp adopted for the queue.
    queue.drain();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(onGameThread);
    // Searching the list accepts the two answers in either order.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "loaded start_app"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "started 1 desktop plugin started"), heard.end());
}

// The splash's road on the desktop: the start-up report, then the game's own catalogue through
// Java, every icon an image the game has.
TEST_F(PluginCallbacks, TheStartUpReportLeadsToTheShippedCatalogue) {
    auto system = bridge->findClass("java.lang.System");
    ASSERT_TRUE(system);
    // The catalogue's path is a Java system property, changed here while the VM is already
    // running; the plugin goes by the value in force when it is asked for the list.
    const auto useCatalogue = [&](const std::string& file) {
        bridge->callStatic(*system, "setProperty", {std::string("emberfrost.plugin.catalogue"), file});
    };
    useCatalogue(EMBERFROST_ASSET_DIR "/config/desktop-catalogue.json");
    SDKClientFactory::family = SdkClientFamily::Android;
    SDKControl sdk;
    SDKClientFactory::family = SdkClientFamily::Logging;
    // The list is static and could hold an earlier result; cleared first, it can only be filled by
    // this run.
    ConstantSdk::listMoreApp.reset();
    // This runs inside drain and asks Java for the catalogue directly, on the game's thread.
    sdk.onFinish.subscribe([&](SDKControl* from, const SDKInitListenerEventArgs&) {
        ConstantSdk::readMoreApp(from->getMoreApp(), log);
    });
    sdk.initSDK("KEY", "APP", "API");
    ASSERT_TRUE(waitUntil([&] { return queue.pending() == 1; }));
    queue.drain();
    // The VM is shared by all tests of the process, so the test catalogue is put back, but only
    // after drain, because the handler reads the catalogue there.
    useCatalogue(EMBERFROST_TEST_CATALOGUE);

    ASSERT_TRUE(ConstantSdk::listMoreApp);
    // A copy, because the static list is cleared on the next line.
    const std::vector<MoreAppObject> apps = *ConstantSdk::listMoreApp;
    ConstantSdk::listMoreApp.reset();
    EXPECT_GE(apps.size(), 3u);
    const std::string assets = "file:///game/assets/";
    for (const MoreAppObject& app : apps) {
        SCOPED_TRACE(app.name);
        EXPECT_FALSE(app.name.empty() || app.id.empty() || app.package_name.empty());
        EXPECT_EQ(app.url, "market://details?id=" + app.package_name);
        // The prefix must match at position 0, as the next check cuts off exactly its length and
        // looks for the rest as a file under the asset directory.
        ASSERT_EQ(app.icon.rfind(assets, 0), 0u) << app.icon;
        EXPECT_TRUE(std::filesystem::is_regular_file(EMBERFROST_ASSET_DIR "/" + app.icon.substr(assets.size())));
    }
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(PluginCallbacks, AnswersForAClientThatHasGoneAreDropped) {
    testing::HeardCalls heard;
    {
        AndroidInterstitialAdClient gone(heard);
        gone.setAdListener();
        // The fixture delays answers by 5 ms, so the client is normally gone before this one
        // comes.
        gone.loadAds("late");
    }
    // The plugin still holds the old listener and answers it: nothing reaches the game.
    testing::HeardCalls other;
    AndroidRewaredAdClient video(other);
    video.setRewardedVideoListener();
    video.loadRewarded(std::nullopt); // answered after the interstitial's load, on the same thread
    EXPECT_TRUE(other.waitFor("onRewardedVideoAdFailedToLoad(no ad unit id)"));
    // The listener outlives its client on purpose: a stray answer would be recorded here instead
    // of touching a destroyed object.
    EXPECT_EQ(heard.heard(), std::vector<std::string>{});
}

TEST_F(PluginCallbacks, AClientThatGoesWaitsForACallbackUnderWay) {
    // A listener still busy on the plugin's thread when its client goes.
    struct Slow final : IAdListener {
        // Set on the plugin's thread and read on the test's, hence atomic.
        std::atomic<bool> entered{false}, done{false};
        void onLoaded(const std::string&) override {
            entered = true;
            // The pause keeps the callback running long enough for the client's destruction to
            // begin in the middle of it.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            done = true;
        }
        void onError(const std::string&, const std::string&) override {}
        void onDismissed(const std::string&) override {}
    } slow;
    auto ads = std::make_unique<AndroidInterstitialAdClient>(slow);
    ads->setAdListener();
    ads->loadAds("game_over");
    ASSERT_TRUE(waitUntil([&] { return slow.entered.load(); }));
    ads.reset();
    // If the destructor did not wait, it would return while the listener still slept and done
    // would be false.
    EXPECT_TRUE(slow.done) << "the client went while its listener was in use";
    // The listener lives on this stack frame. Should the check above fail, the callback may still
    // be using it, so the test gives it time to finish before the frame goes.
    waitUntil([&] { return slow.done.load(); });
}

} // namespace
} // namespace game
