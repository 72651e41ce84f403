#pragma once

// Engine-internal: turns SDL events into engine input and notices.

#include <functional>
#include <unordered_map>
#include <unordered_set>

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <glm/vec2.hpp>

namespace engine {

class Engine;

/// Translates the window's events: keys (repeats ignored) and typed text to Input; the left mouse
/// button and touch fingers to pointer events in logical pixels; focus and background changes to
/// the engine's application-pause notice; closing to quit. Touches are mapped through the letterbox
/// themselves (SDL normalises them to the window) and a touch that lands in a bar is dropped with
/// the rest of its gesture; the mouse events SDL makes up from touches are ignored, so one touch
/// is not seen twice. Game controllers are opened as they are plugged in; their d-pad and buttons
/// read as the keys they stand for (PadKeys.h), let go when the controller goes.
class EventPump {
public:
    struct Geometry {
        glm::vec2 windowSize{1280.0f, 720.0f}; ///< window points
        glm::vec2 outputSize{1280.0f, 720.0f}; ///< renderer pixels
        glm::vec2 logicalSize{1280.0f, 720.0f};
    };

    explicit EventPump(Engine& engine);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Called for F11.
    void setFullscreenToggle(std::function<void()> toggle) { toggleFullscreen_ = std::move(toggle); }
    /// Whether typed text is wanted now (a text field has focus); backspaces are passed on as '\b' then.
    void setTextWanted(bool wanted) { textWanted_ = wanted; }

    void handle(const SDL_Event& event, const Geometry& geometry);
    /// Closes every open controller; before the controller subsystem is shut down.
    void closePads();

private:
    void pause(bool paused);
    void padButton(SDL_JoystickID pad, int button, bool down);
    void padRemoved(SDL_JoystickID pad);

    Engine* engine_;
    std::function<void()> toggleFullscreen_;
    std::unordered_set<SDL_FingerID> fingers_; // fingers whose touch began on the logical screen
    std::unordered_map<SDL_JoystickID, SDL_GameController*> pads_;
    std::unordered_map<SDL_JoystickID, std::unordered_set<int>> padKeys_; // keys each pad holds down
    bool mouseHeld_ = false;
    bool paused_ = false;
    bool textWanted_ = false;
};

} // namespace engine
