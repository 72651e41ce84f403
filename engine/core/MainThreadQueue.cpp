/*
 * Gathers tasks from any thread under a mutex and runs them on the thread recorded as the game
 * thread. Posting only appends; drain takes the whole batch and runs it in order, passing
 * exceptions to the failure callback.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <utility>

namespace engine {

MainThreadQueue& MainThreadQueue::game() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(Task task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainThreadQueue::runOnGameThread(Task task) {
    if (!task) return;
    if (onGameThread()) {
        task();
    } else {
        post(std::move(task));
    }
}

std::size_t MainThreadQueue::drain(const FailureReport& onFailure) {
    if (!onGameThread()) return 0;
    std::vector<Task> due;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets tasks run without the lock, so a task can post without deadlocking; its
        // post lands in the emptied queue.
        due.swap(tasks_);
    }
    for (Task& task : due) {
        try {
            task();
        } catch (const std::exception& e) {
            if (onFailure) onFailure(e.what());
        } catch (...) {
            if (onFailure) onFailure("an unknown exception");
        }
    }
    // Counts tasks that threw as well.
    return due.size();
}

bool MainThreadQueue::onGameThread() const {
    std::lock_guard lock(mutex_);
    return std::this_thread::get_id() == gameThread_;
}

void MainThreadQueue::adoptCallingThread() {
    std::lock_guard lock(mutex_);
    gameThread_ = std::this_thread::get_id();
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

} // namespace engine
