// A service plugin calls back on threads of its own: the facades must bring every callback to the
// game loop. Run in the normal suites and under the thread sanitizer (tools/test.sh).

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/MainThreadQueue.h"
#include "services/sdk/InterstitialAdControl.h"
#include "services/sdk/RewaredAdControl.h"
#include "services/sdk/SDKControl.h"
#include "tests/services/sdk/RecordingClients.h"

namespace game {
namespace {

// Drives three service facades from a second thread and checks that their events surface only when
// the game loop drains the queue. Each facade hands its listener to a client factory, the test
// keeps that pointer, and a plugin thread calls it. Nothing may reach a subscriber until the test
// thread calls `drain()`, which stands in for one turn of the loop.
class FacadeCallbacksFromThreads : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is shared by the whole process, so the thread running this test has to claim
        // it first: `drain()` runs nothing when another thread calls it.
        queue.adoptCallingThread();
        queue.drain(); // nothing left from other tests
    }
    engine::MainThreadQueue& queue = engine::MainThreadQueue::game();
    testing::Calls calls;
    const std::thread::id gameThread = std::this_thread::get_id();
};

TEST_F(FacadeCallbacksFromThreads, EventsWaitForTheGameLoopAndKeepTheirOrderAndRecords) {
    // Filled in by the factory below while the facade is being constructed, so it is set before
    // the plugin thread starts.
    IAdListener* adListener = nullptr;
    InterstitialAdControl ads([&](IAdListener& l) {
        adListener = &l;
        return std::make_unique<testing::RecordingAdClient>(l, calls);
    });
    RAdListener* videoListener = nullptr;
    RewaredAdControl video([&](RAdListener& l) {
        videoListener = &l;
        return std::make_unique<testing::RecordingRewardedClient>(l, calls);
    });
    ISDKListener* sdkListener = nullptr;
    SDKControl sdk([&](ISDKListener& l) {
        sdkListener = &l;
        return std::make_unique<testing::RecordingSdkClient>(l, calls);
    });

    std::vector<std::string> heard;
    bool onGameThread = true;
    // Sticky: one handler on the wrong thread leaves the flag false for good, whatever runs later.
    auto here = [&] { onGameThread = onGameThread && std::this_thread::get_id() == gameThread; };
    ads.AdLoaded.subscribe([&](InterstitialAdControl*, const AdListenerEventAgr& e) {
        here();
        heard.push_back("loaded " + e.param);
    });
    ads.AdError.subscribe([&](InterstitialAdControl*, const AdListenerEventAgr& e) {
        here();
        heard.push_back("error " + e.param + " " + e.error);
    });
    ads.AdDismissed.subscribe([&](InterstitialAdControl*, const AdListenerEventAgr& e) {
        here();
        heard.push_back("dismissed " + e.param);
    });
    video.AdRewardedFinish.subscribe([&](RewaredAdControl*) {
        here();
        heard.push_back("rewarded");
    });
    video.AdRewardedVideoCloseWithoutRewarded.subscribe([&](RewaredAdControl*) {
        here();
        heard.push_back("closed early");
    });
    sdk.onFinish.subscribe([&](SDKControl*, const SDKInitListenerEventArgs& e) {
        here();
        heard.push_back("finish " + std::to_string(e.paramInt) + " " + e.paramString);
    });

    // The calls alternate between the three facades, so the expected list checks one order across
    // all of them, not just the order within each.
    std::thread plugin([&] {
        sdkListener->onFinish(1, "ok");
        adListener->onLoaded("game_over");
        adListener->onError("win_game", "No fill");
        videoListener->onRewarded();
        videoListener->onVideoCloseWithOutRewarded();
        adListener->onDismissed("game_over");
    });
    // After the join all six calls have returned, so an empty `heard` means they were held back
    // rather than still on their way.
    plugin.join();
    EXPECT_TRUE(heard.empty()) << "raised on the plugin's thread";
    queue.drain();
    EXPECT_TRUE(onGameThread);
    EXPECT_EQ(heard, (std::vector<std::string>{"finish 1 ok", "loaded game_over", "error win_game No fill", "rewarded",
                                               "closed early", "dismissed game_over"}));
}

TEST_F(FacadeCallbacksFromThreads, ACallbackForAFacadeThatHasGoneIsDropped) {
    // Declared outside the block because the handler refers to it and the count is read after the
    // facade is gone.
    int heard = 0;
    {
        IAdListener* listener = nullptr;
        InterstitialAdControl ads([&](IAdListener& l) {
            listener = &l;
            return std::make_unique<testing::RecordingAdClient>(l, calls);
        });
        ads.AdLoaded.subscribe([&](InterstitialAdControl*, const AdListenerEventAgr&) { ++heard; });
        // Joined within the statement, so the callback is posted while the facade still exists.
        std::thread([&] { listener->onLoaded("game_over"); }).join();
    } // the level ends before the next frame
    // Shows the callback really was queued and outlived its facade; without this, a count of 0
    // could also mean that it was never posted.
    EXPECT_EQ(queue.pending(), 1u);
    queue.drain();
    EXPECT_EQ(heard, 0);
}

} // namespace
} // namespace game
