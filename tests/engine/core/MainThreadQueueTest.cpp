/*
 * Checks the queue that brings work from other threads to the engine's own thread. Posted
 * callbacks wait until the next frame and run there before the updates; one that throws is logged
 * without stopping the rest.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/EngineFixture.h"

namespace {

using testing_support::EngineTest;
using testing_support::Journal;

TEST_F(EngineTest, WorkPostedFromAnotherThreadRunsBeforeTheNextFramesUpdates) {
    probed("probe");
    engine.frame();
    take();
    // Joining at once ensures that the post is complete and that no second thread is alive when
    // the journal is read.
    std::thread([&] { engine.mainThread().post([&] { journal.push_back("posted"); }); }).join();
    EXPECT_TRUE(take().empty()) << "nothing runs on the posting thread";
    engine.frame();
    EXPECT_EQ(only(take(), {"posted", "update"}), (Journal{"posted", "probe.update"}));
}

TEST_F(EngineTest, AQueuedTaskThatFailsIsLoggedAndTheOthersStillRun) {
    engine.mainThread().post([] { throw std::runtime_error("broken callback"); });
    engine.mainThread().post([&] {
        journal.push_back("second");
        // Posts from inside a running callback. Running it in the same pass would let a task that
        // reposts itself hold up the frame forever.
        engine.mainThread().post([&] { journal.push_back("posted while draining"); });
    });
    engine.frame();
    EXPECT_EQ(take(), Journal{"second"}) << "a task posted while draining waits for the next frame";
    EXPECT_TRUE(loggedError("a queued callback failed: broken callback"));
    engine.frame();
    EXPECT_EQ(take(), Journal{"posted while draining"});
}

} // namespace
