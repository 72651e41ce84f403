#pragma once

// Engine-internal: turns SDL events into engine input and notices.

#include <functional>
#include <unordered_set>

#include <SDL_events.h>
#include <glm/vec2.hpp>

namespace engine {

class Engine;

/// Translates the window's events: keys (repeats ignored) and typed text to Input; the left mouse
/// button and touch fingers to pointer events in logical pixels; focus and background changes to
/// the engine's application-pause notice; closing to quit. Touches are mapped through the letterbox
/// themselves (SDL normalises them to the window) and a touch that lands in a bar is dropped with
/// the rest of its gesture; the mouse events SDL makes up from touches are ignored, so one touch
/// is not seen twice.
class EventPump {
public:
    struct Geometry {
        glm::vec2 windowSize{1280.0f, 720.0f}; ///< window points
        glm::vec2 outputSize{1280.0f, 720.0f}; ///< renderer pixels
        glm::vec2 logicalSize{1280.0f, 720.0f};
    };

    explicit EventPump(Engine& engine);

    /// Called for F11.
    void setFullscreenToggle(std::function<void()> toggle) { toggleFullscreen_ = std::move(toggle); }
    /// Whether typed text is wanted now (a text field has focus); backspaces are passed on as '\b' then.
    void setTextWanted(bool wanted) { textWanted_ = wanted; }

    void handle(const SDL_Event& event, const Geometry& geometry);

private:
    void pause(bool paused);

    Engine* engine_;
    std::function<void()> toggleFullscreen_;
    std::unordered_set<SDL_FingerID> fingers_; // fingers whose touch began on the logical screen
    bool mouseHeld_ = false;
    bool paused_ = false;
    bool textWanted_ = false;
};

} // namespace engine
