#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// Work handed to the game loop from other threads: the callbacks of outside components that
/// call back on threads of their own (a service plugin, an ad network client, a mail sender's
/// worker). Any thread may post. The engine runs what was posted once a frame, on the game
/// thread, right after input is polled and fed and before a pending scene load completes, so a
/// callback is handled like an input event of that frame (docs/engine-core.md).
///
/// There is one queue for the application, `MainThreadQueue::game()`: outside callbacks arrive with
/// nothing that says which engine they belong to. A task runs a frame or more after it was posted,
/// so a task that reaches an object must first check that the object still lives.
class MainThreadQueue {
public:
    using Task = std::function<void()>;
    /// Called with what escaped a task; the task is dropped and the rest still run.
    using FailureReport = std::function<void(const std::string&)>;

    /// The game loop's queue. Its game thread is the thread that created the newest engine.
    static MainThreadQueue& game();

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    /// Any thread: `task` runs at the next drain.
    void post(Task task);
    /// Runs `task` at once when called on the game thread; posts it from any other thread.
    void runOnGameThread(Task task);

    /// On the game thread: runs every task posted before the call, in the order posted; tasks
    /// that they post wait for the next drain. Does nothing on another thread. Returns how many ran.
    std::size_t drain(const FailureReport& onFailure = {});

    bool onGameThread() const;
    /// Makes the calling thread the game thread (the engine does so when it is created).
    void adoptCallingThread();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
    std::thread::id gameThread_ = std::this_thread::get_id();
};

} // namespace engine
