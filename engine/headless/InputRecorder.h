#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/headless/Script.h"

namespace engine {

class Engine;
class Input;

/// Writes down the input a run receives as a headless script (docs/headless.md), so that the run
/// can be played again: keys by their SDL names, and each pointer that goes down on an interface
/// element as a press of that element and, when it lifts, its release. Pointers that land on
/// nothing, pointer moves and controllers have no form in a script and are left out. Frames
/// count from the first frame after attach(), as a script's do from its scene's load, and every
/// frame recorded is taken as 1/60 s (run the engine with fixed frame deltas).
class InputRecorder {
public:
    /// Records a run that starts in `scene` (a build index or a name), once attached; `ads`
    /// (the script's field) says how the run's ad network answers, as the recorded run had it.
    InputRecorder(Engine& engine, std::string scene, std::optional<nlohmann::json> ads = std::nullopt);
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    ~InputRecorder();

    /// Sees the input of every frame from the next on, after the engine's input feeder (whose
    /// events are recorded too); detaches by itself when destroyed.
    void attach();
    /// Notes this frame's events; the frame's input must be whole (called by attach's feeder).
    void record(const Input& input);

    /// The run so far: its scene, the frames run, "win" as the stop condition when the game's
    /// win condition holds now (else none), and the events.
    Script script() const;

private:
    void pointerDown(long id, glm::vec2 position);
    void pointerUp(long id);

    Engine& engine_;
    Script script_;
    long frame_ = 0;
    /// Shared with the feeder attach() installs, which records only while it points here.
    std::shared_ptr<InputRecorder*> self_;
    std::map<long, std::string> pressed_; ///< pointer id → the element it went down on
};

} // namespace engine
