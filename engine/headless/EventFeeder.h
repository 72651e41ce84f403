#pragma once

#include <map>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/headless/Script.h"

namespace engine {

class Engine;
class Input;

/// Feeds a script's timed events into the input, one frame at a time: headless runs, and recorded
/// runs played inside the running game. Fingers are numbered per pressed name, from 1; the
/// release of an element that is gone lifts its finger where it went down. Its calls are the
/// script's own (Input::Scripted), so they reach the input while the player's is blocked.
/// `script` must outlive the feeder.
class EventFeeder {
public:
    EventFeeder(Engine& engine, const Script& script) : engine_(engine), script_(script) {}

    /// Applies every event due by `frame` (counted from 0). Stops at the first event it cannot
    /// apply (an unknown key or interface name) and says why in error().
    void feed(Input& input, long frame);
    const std::string& error() const { return error_; }

private:
    bool apply(Input& input, const ScriptEvent& e);
    std::optional<glm::vec2> locate(const ScriptEvent& e);

    Engine& engine_;
    const Script& script_;
    std::size_t next_ = 0;
    long nextFinger_ = 1;
    struct Finger {
        long id;
        glm::vec2 at; ///< where it went down
    };
    std::map<std::string, Finger> fingers_;
    std::string error_;
};

} // namespace engine
