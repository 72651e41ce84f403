#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// A pointer event of this frame, in logical screen pixels (origin top left, y down).
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    long id;        ///< a touch finger's id, or Input::kMouseId
    Kind kind;
    glm::vec2 position;
};

struct Touch {
    long id;
    glm::vec2 position;
};

/// Keyboard, mouse and touch state for the current frame. The window's event pump and the
/// headless script runner feed it through the same calls.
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
    /// Text typed this frame (UTF-8) while a text field has focus; each backspace reads as '\b'.
    const std::string& text() const { return text_; }
    /// Mouse wheel movement this frame, in notches; positive y is away from the user (scroll up).
    glm::vec2 wheel() const { return wheel_; }

    // --- fed by the event pump or a script ---
    void beginFrame();
    void keyEvent(int keycode, bool down);
    /// By SDL key name; false when the name is unknown.
    bool keyEvent(std::string_view name, bool down);
    void pointerDown(long id, glm::vec2 position);
    void pointerMove(long id, glm::vec2 position);
    void pointerUp(long id, glm::vec2 position);
    void appendText(std::string_view utf8) { text_ += utf8; }
    void addWheel(glm::vec2 notches) { wheel_ += notches; }
    /// Lifts every finger and button (focus lost).
    void releaseAll();

    /// While suspended (a full-screen overlay such as an ad covers the game), keys, the primary
    /// pointer and the touches read as nothing. Pointer events still reach the interface, whose
    /// top-most canvas takes them, and every event is still recorded, so a key held through the
    /// overlay reads as held again once it has gone.
    void setSuspended(bool suspended) { suspended_ = suspended; }
    bool suspended() const { return suspended_; }

    /// SDL key code for a key name, or 0.
    static int keycodeFromName(std::string_view name);

private:
    struct OptionalId {
        long value = 0;
        bool set = false;
        bool has_value() const { return set; }
    };

    static inline const std::vector<Touch> kNoTouches{};

    std::unordered_set<int> held_;
    std::unordered_set<int> wentDown_;
    std::unordered_set<int> wentUp_;
    std::unordered_set<int> releaseNextFrame_; ///< tapped keys, still held for the frame
    std::vector<Touch> touches_;
    std::vector<PointerEvent> events_;
    std::string text_;
    glm::vec2 wheel_{0.0f};
    OptionalId primaryId_;
    glm::vec2 pointerPosition_{0.0f};
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    bool suspended_ = false;
};

} // namespace engine
