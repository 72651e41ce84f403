// Run in the normal suites and, alone with the other tests of this folder, under the thread
// sanitizer (tools/test.sh).

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/MainThreadQueue.h"

namespace {

TEST(MainThreadQueueThreads, TasksFromManyThreadsRunOnTheGameThreadInEachThreadsOrder) {
    engine::MainThreadQueue queue; // made on this thread: its game thread
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> workers;
    std::atomic<int> done{0};
    const auto gameThread = std::this_thread::get_id();
    bool allOnGameThread = true;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                queue.runOnGameThread([&, t, i] {
                    allOnGameThread = allOnGameThread && std::this_thread::get_id() == gameThread;
                    seen[static_cast<std::size_t>(t)].push_back(i);
                });
            }
            EXPECT_EQ(queue.drain(), 0u) << "only the game thread drains";
            ++done;
        });
    }
    // Drain while they post, as the game loop does once a frame.
    while (done < kThreads) queue.drain();
    for (auto& w : workers) w.join();
    queue.drain();
    EXPECT_TRUE(allOnGameThread);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], i);
    }
}

TEST(MainThreadQueueThreads, OnTheGameThreadATaskRunsAtOnce) {
    engine::MainThreadQueue queue;
    bool ran = false;
    queue.runOnGameThread([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(queue.pending(), 0u);
}

} // namespace
