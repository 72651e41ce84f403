#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Time;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Start, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::Start;
    float until = 0.0f;                 ///< for the two kinds of seconds: the time to resume at
    long frame = 0;                     ///< frame in which the wait began
    std::function<bool()> condition;    ///< for Until
};

/// A routine: a coroutine that a component starts with startRoutine and that waits with
/// `co_await` on one of the waits below. Member coroutines are safe: a routine never outlives
/// the component that started it.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        const Time* time = nullptr; ///< set when the routine is started
        std::string failure;        ///< what escaped the routine, if anything did

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait::Kind kind;
    float seconds = 0.0f;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
} // namespace detail

/// Resume after `seconds` of game time (scaled; never while the time scale is 0).
inline detail::WaitAwaiter waitSeconds(float seconds) {
    return {RoutineWait::Kind::GameSeconds, seconds, {}};
}
/// Resume after `seconds` of real time, whatever the time scale.
inline detail::WaitAwaiter waitRealSeconds(float seconds) {
    return {RoutineWait::Kind::RealSeconds, seconds, {}};
}
/// Resume in the next frame, after update.
inline detail::WaitAwaiter nextFrame() { return {RoutineWait::Kind::NextFrame, 0.0f, {}}; }
/// Resume at the end of this frame, after every endOfFrame hook.
inline detail::WaitAwaiter endOfFrame() { return {RoutineWait::Kind::EndOfFrame, 0.0f, {}}; }
/// Resume in the first frame, from the next one on, in which `condition` holds (a finished download, ...).
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {RoutineWait::Kind::Until, 0.0f, std::move(condition)};
}

/// Anything that finishes elsewhere and says so: a download on a network thread.
template <class T>
concept Completable = requires(const T& t) {
    static_cast<bool>(t.done());
};

/// Resume in the first frame, from the next one on, after `download` is done. The wait keeps the
/// download alive; a download that never ends keeps the routine waiting until it is stopped (the
/// downloaders bound every transfer in time).
template <Completable T>
detail::WaitAwaiter waitForDownload(std::shared_ptr<const T> download) {
    return waitUntil([d = std::move(download)] { return !d || d->done(); });
}

} // namespace engine
