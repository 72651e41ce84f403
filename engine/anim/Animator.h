#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorPlayback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationSink;
class GameObject;

/// Plays an animator controller (docs/animation.md) on its object and the object's children.
///
/// Evaluated in lateUpdate with the scaled frame time, so it freezes while the time scale is 0
/// (with `unscaledTime`, the real frame time: interface animations that play over a paused game).
/// Each evaluation takes at most one transition, moves the state's time on, poses the keyed
/// transforms and AnimationSink components, then sends the clip events that came due to every
/// component of this object (Component::onAnimationEvent). A disabled animator is not evaluated
/// and leaves the pose as it was; enabled again, it goes on from where it stopped.
/// Unknown parameter, state and child names are logged once per animator and name, then ignored.
/// A controller that cannot be loaded is logged and the animator does nothing.
class Animator : public Component {
public:
    /// The controller asset ("anim/fire_body.json"), read on first use; cached by path.
    /// Setting another one starts it afresh in its default state.
    void setController(std::string assetPath);
    const std::string& controller() const { return path_; }

    /// Advance by the real frame time, whatever the time scale.
    bool unscaledTime = false;

    void setBool(std::string_view name, bool value);
    /// False for an unknown name.
    bool getBool(std::string_view name);
    /// Restarts `state` from its beginning (events at 0 included), even when it is the current state.
    void play(std::string_view state);
    /// Name of the current state; empty when there is no usable controller.
    std::string currentState();

    void lateUpdate() override;

    /// Moves the animation on by `seconds` of game time, poses the objects and sends the due events.
    void evaluate(float seconds);

private:
    struct Binding {
        Ref<GameObject> object;
        std::vector<AnimationSink*> sinks;
    };

    bool ensureLoaded();
    void logOnce(const std::string& key, const std::string& message);
    GameObject* resolve(const std::string& target, Binding*& binding);
    void applyPose();
    void sendEvents(const std::vector<std::string>& names);

    std::string path_;
    bool loadTried_ = false;
    std::optional<AnimatorPlayback> playback_;
    std::uint64_t epoch_ = 0;          ///< bumped by play and setController: stops sending stale events
    std::uint64_t boundEntries_ = 0;   ///< the state entry the bindings were made for
    std::map<std::string, Binding, std::less<>> bindings_;
    std::set<std::string, std::less<>> logged_;
    std::vector<const ClipEvent*> due_;
};

} // namespace engine
