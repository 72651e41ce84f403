/*
 * Samples animation keys at a given time and runs an animator's state machine. Each advance()
 * first picks a transition, then moves the state's time on, and finally collects the clip events
 * that were passed. The time is kept unwrapped; clipTime(), ended() and the event search derive
 * what they need from it. The code relies on what the controller parser guarantees: sorted keys
 * and events, valid indices, and a length above zero for looping clips.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec4 sampleValue(const std::vector<ValueKey>& keys, double t) {
    if (keys.empty()) return glm::vec4(0.0f);
    if (t <= keys.front().time) return keys.front().value;
    // Together with the test above this leaves only times strictly inside the range, so the search
    // below finds a key that has another before it.
    if (t >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](double time, const ValueKey& k) { return time < k.time; });
    const auto prev = next - 1;
    const double span = next->time - prev->time;
    const float f = span > 0.0 ? static_cast<float>((t - prev->time) / span) : 1.0f;
    // With x = 10 at time 1 and x = 20 at time 3, time 1.5 gives f = 0.25 and x = 12.5. Rotations
    // blend as plain numbers too: from 350 to 10 the halfway value is 180.
    return prev->value + (next->value - prev->value) * f;
}

// Returns a reference into `keys`, or to a static string if there are none, so it must not outlive
// the vector.
const std::string& sampleSprite(const std::vector<SpriteKey>& keys, double t) {
    static const std::string none;
    if (keys.empty()) return none;
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](double time, const SpriteKey& k) { return time < k.time; });
    return next == keys.begin() ? keys.front().sprite : (next - 1)->sprite;
}

// `controller` must not be null. values_ runs parallel to its parameters, and entering the default
// state already counts as one entry.
AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
    enter(controller_->defaultState);
}

const AnimationClip* AnimatorPlayback::clip() const {
    const int index = controller_->states[static_cast<std::size_t>(state_)].clip;
    return index < 0 ? nullptr : &controller_->clips[static_cast<std::size_t>(index)];
}

double AnimatorPlayback::clipTime() const {
    const AnimationClip* c = clip();
    if (!c) return 0.0;
    if (c->loop) return std::fmod(time_, c->length);
    return std::min(time_, c->length);
}

// A state without a clip counts as ended at once, so an exitTime transition can leave it at the
// next advance().
bool AnimatorPlayback::ended() const {
    const AnimationClip* c = clip();
    return !c || time_ >= c->length;
}

void AnimatorPlayback::play(int state) { enter(state); }

void AnimatorPlayback::enter(int state) {
    state_ = state;
    time_ = 0.0;
    fresh_ = true;
    ++entries_;
}

bool AnimatorPlayback::conditionsHold(const AnimatorTransition& t) const {
    if (t.exitTime && !ended()) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [this](const AnimatorCondition& c) { return value(c.parameter) == c.value; });
}

// Transitions are judged by the time reached in the previous frame, so an exitTime transition is
// taken one call after the clip reaches its end, when its final events have already been
// collected. The pointers added to `due` point into the controller.
void AnimatorPlayback::advance(double seconds, std::vector<const ClipEvent*>& due) {
    const AnimatorTransition* taken = nullptr;
    for (const AnimatorTransition& t : controller_->transitions) {
        // Without the check on `to`, a condition that stays true would restart the state every
        // frame.
        if (t.from == AnimatorTransition::kAnyState && t.to != state_ && conditionsHold(t)) {
            taken = &t;
            break;
        }
    }
    if (!taken) {
        for (const AnimatorTransition& t : controller_->transitions) {
            if (t.from == state_ && conditionsHold(t)) {
                taken = &t;
                break;
            }
        }
    }
    // Entering resets the time, so this frame's seconds go entirely to the new state, at its
    // speed.
    if (taken) enter(taken->to);

    const double from = time_;
    time_ += std::max(0.0, seconds) * controller_->states[static_cast<std::size_t>(state_)].speed;
    const double to = time_;
    const bool includeFrom = fresh_;
    fresh_ = false;

    const AnimationClip* c = clip();
    if (!c || c->events.empty()) return;
    // Leaving out `from` keeps an event from firing twice: one at 1.0 fires in the frame from 0.9
    // to 1.0 but not in the next, from 1.0 to 1.1. Just after entering, `from` is included so that
    // events at 0 are not lost.
    auto reached = [&](double at) { return (includeFrom ? at >= from : at > from) && at <= to; };
    if (!c->loop) {
        for (const ClipEvent& e : c->events) {
            if (reached(e.time)) due.push_back(&e);
        }
        return;
    }
    // Loop by loop; a frame spanning a great many loops (a tiny clip at high speed) only fires
    // the events of its last few.
    constexpr double kMaxLoopsPerFrame = 64.0;
    const double last = std::floor(to / c->length);
    // Loop k is shifted by k lengths. With length 1 and a frame from 0.9 to 2.1, k runs from 0 to
    // 2, and an event at 0.5 is tried at 0.5, 1.5 and 2.5, of which only 1.5 fires.
    for (double k = std::max(std::floor(from / c->length), last - kMaxLoopsPerFrame + 1.0); k <= last; k += 1.0) {
        for (const ClipEvent& e : c->events) {
            if (reached(k * c->length + e.time)) due.push_back(&e);
        }
    }
}

} // namespace engine
