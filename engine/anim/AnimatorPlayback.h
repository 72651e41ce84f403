#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

/// Value of numeric keys at clip time `t`: the first key's value before it, the last key's after
/// it, linear in between.
glm::vec4 sampleValue(const std::vector<ValueKey>& keys, double t);

/// The sprite shown at clip time `t`: the last key at or before `t` (the first key before it).
const std::string& sampleSprite(const std::vector<SpriteKey>& keys, double t);

/// The state machine of one animator, free of any object: parameter values, the current state and
/// how long it has played. Parameters and states are indices into the controller.
class AnimatorPlayback {
public:
    /// Starts in the controller's default state with every parameter at its default.
    explicit AnimatorPlayback(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& controller() const { return *controller_; }

    bool value(int parameter) const { return values_[static_cast<std::size_t>(parameter)]; }
    void setValue(int parameter, bool value) { values_[static_cast<std::size_t>(parameter)] = value; }

    /// Enters `state` at its beginning, even when it is the current state.
    void play(int state);

    /// One frame: takes at most one transition (any-state transitions first, then the current
    /// state's, each list in file order; an any-state transition never re-enters the current
    /// state), then moves the state's time on by `seconds` times its speed. Appends to `due` the
    /// events whose time was reached, in order: events at 0 on entering a state, an event at a
    /// clip's end once (a looping clip: once per loop).
    void advance(double seconds, std::vector<const ClipEvent*>& due);

    int state() const { return state_; }
    const AnimationClip* clip() const;
    /// Seconds of clip time since the state was entered (not wrapped).
    double stateTime() const { return time_; }
    /// Where the clip is: wrapped into one loop for a looping clip, held at its end otherwise.
    double clipTime() const;
    /// Whether the state's clip has played to its end (a looping clip: its first loop).
    bool ended() const;
    /// Counts state entries (plays and transitions); lets a caller notice that the state changed.
    std::uint64_t entries() const { return entries_; }

private:
    bool conditionsHold(const AnimatorTransition& t) const;
    void enter(int state);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<bool> values_;
    int state_ = 0;
    double time_ = 0.0;
    bool fresh_ = true; ///< entered and not advanced yet: events at 0 are still due
    std::uint64_t entries_ = 0;
};

} // namespace engine
