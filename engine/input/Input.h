#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/PadState.h"

namespace engine {

/// A pointer event of this frame, in logical screen pixels (origin top left, y down).
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    long id;        ///< a touch finger's id, or Input::kMouseId
    Kind kind;
    glm::vec2 position;
};

/// A key going down or up, by SDL key code.
struct KeyEvent {
    int keycode;
    bool down;
};

struct Touch {
    long id;
    glm::vec2 position;
};

/// Keyboard, mouse, touch and game-controller state for the current frame. The window's event
/// pump, the controllers and the headless script runner feed it through the same calls.
///
/// While the player's input is blocked (a recorded run plays, see setPlayerInputBlocked), only
/// calls made inside a Scripted scope reach the state; the player's presses are only noted.
class Input {
public:
    static constexpr long kMouseId = -1;

    /// Keys by SDL key name ("Left", "Right", "Up", "Space", "Escape", "A", ...).
    /// Escape doubles as the device's back key. An unknown name reads false.
    /// A key that went down and up between two frames reads held (and went down) in the frame
    /// that follows, and went up in the frame after that: a quick tap is never lost.
    bool getKey(std::string_view name) const;
    bool getKeyDown(std::string_view name) const;
    bool getKeyUp(std::string_view name) const;

    /// The primary pointer: the left mouse button, or the first finger on the screen.
    bool pointerWentDown() const { return !suspended_ && pointerWentDown_; }
    bool pointerHeld() const { return !suspended_ && primaryId_.has_value(); }
    bool pointerWentUp() const { return !suspended_ && pointerWentUp_; }
    glm::vec2 pointerPosition() const { return pointerPosition_; }

    const std::vector<Touch>& touches() const { return suspended_ ? kNoTouches : touches_; }
    /// Every pointer event of this frame, in arrival order; the interface system consumes them.
    const std::vector<PointerEvent>& pointerEvents() const { return events_; }
    /// Every key event of this frame that reached the state, in arrival order (a recording reads
    /// them); keys let go because the game lost focus are among them.
    const std::vector<KeyEvent>& keyEvents() const { return keyEvents_; }
    /// Text typed this frame (UTF-8) while a text field has focus; each backspace reads as '\b'.
    const std::string& text() const { return text_; }
    /// Mouse wheel movement this frame, in notches; positive y is away from the user (scroll up).
    glm::vec2 wheel() const { return wheel_; }

    /// Game controllers, every connected one at once (PadState); nothing while the player's
    /// input is blocked or suspended.
    bool getPad(PadControl control) const { return padsRead() && pads_.held(control); }
    bool getPadDown(PadControl control) const { return padsRead() && pads_.wentDown(control); }
    bool getPadUp(PadControl control) const { return padsRead() && pads_.wentUp(control); }

    /// The device's back key: Escape, or a controller's start button.
    bool getBack() const { return getKey("Escape") || getPad(PadControl::Start); }

    /// Blocks (true) or restores the player's input. Either way everything held is let go, so
    /// nothing the player held leaks into a recorded run, nor the run's input out of it; a
    /// controller button held across the change reads released until pressed again.
    void setPlayerInputBlocked(bool blocked);
    bool playerInputBlocked() const { return blocked_; }
    /// Whether the player pressed a key, a pointer or a controller button this frame while
    /// their input was blocked (to stop a recorded run).
    bool playerPressed() const { return playerPressed_; }
    /// Feeding inside this scope reaches the state even while the player's input is blocked.
    class Scripted {
    public:
        explicit Scripted(Input& input) : input_(input), was_(input.scripted_) { input.scripted_ = true; }
        ~Scripted() { input_.scripted_ = was_; }
        Scripted(const Scripted&) = delete;
        Scripted& operator=(const Scripted&) = delete;

    private:
        Input& input_;
        bool was_;
    };

    // --- fed by the event pump or a script ---
    void beginFrame();
    void keyEvent(int keycode, bool down);
    /// By SDL key name; false when the name is unknown.
    bool keyEvent(std::string_view name, bool down);
    void pointerDown(long id, glm::vec2 position);
    void pointerMove(long id, glm::vec2 position);
    void pointerUp(long id, glm::vec2 position);
    void appendText(std::string_view utf8) {
        if (accepts(false)) text_ += utf8;
    }
    void addWheel(glm::vec2 notches) {
        if (accepts(false)) wheel_ += notches;
    }
    /// A controller's button (device: its SDL instance id).
    void padButton(long device, PadControl control, bool down);
    void padAxis(long device, PadAxis axis, float value);
    /// A controller went away: what it held is let go.
    void padDisconnected(long device);
    /// Lifts every finger, key and button (focus lost).
    void releaseAll();

    /// While suspended (a full-screen overlay such as an ad covers the game), keys, the primary
    /// pointer and the touches read as nothing. Pointer events still reach the interface, whose
    /// top-most canvas takes them, and every event is still recorded, so a key held through the
    /// overlay reads as held again once it has gone.
    void setSuspended(bool suspended) { suspended_ = suspended; }
    bool suspended() const { return suspended_; }

    /// SDL key code for a key name, or 0.
    static int keycodeFromName(std::string_view name);
    /// The SDL name of a key code ("Left", "Space"), empty when it has none.
    static std::string keyName(int keycode);

private:
    struct OptionalId {
        long value = 0;
        bool set = false;
        bool has_value() const { return set; }
    };

    static inline const std::vector<Touch> kNoTouches{};

    bool padsRead() const { return !blocked_ && !suspended_; }
    /// Whether feeding reaches the state; notes a withheld press of the player.
    bool accepts(bool press) {
        if (!blocked_ || scripted_) return true;
        if (press) playerPressed_ = true;
        return false;
    }

    std::unordered_set<int> held_;
    std::unordered_set<int> wentDown_;
    std::unordered_set<int> wentUp_;
    std::unordered_set<int> releaseNextFrame_; ///< tapped keys, still held for the frame
    std::vector<Touch> touches_;
    std::vector<PointerEvent> events_;
    std::vector<KeyEvent> keyEvents_;
    std::string text_;
    glm::vec2 wheel_{0.0f};
    OptionalId primaryId_;
    glm::vec2 pointerPosition_{0.0f};
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    PadState pads_;
    bool blocked_ = false;
    bool scripted_ = false;
    bool playerPressed_ = false;
    bool suspended_ = false;
};

} // namespace engine
