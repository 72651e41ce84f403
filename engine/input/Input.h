#pragma once

#include <functional>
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

/// The primary pointer as it really is, whoever holds it.
struct PointerState {
    bool wentDown = false;
    bool held = false;
    bool wentUp = false;
    glm::vec2 position{0.0f};
};

/// Keyboard, mouse and touch state for the current frame. The window's event pump and the
/// headless script runner feed it through the same calls.
///
/// A pointer that goes down over the immediate-mode GUI belongs to the GUI until it lifts (see
/// capturePointers): the pointer queries below then leave it out, so that the interface and the
/// world never see a press meant for a GUI window. Only the GUI reads rawPointer().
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

    /// The primary pointer: the left mouse button, or the first finger on the screen. Reads as
    /// not pressed while the GUI holds it, and while input is suspended.
    bool pointerWentDown() const { return !suspended_ && pointerWentDown_ && !captured_.contains(primaryDownId_); }
    bool pointerHeld() const {
        return !suspended_ && primaryId_.has_value() && !captured_.contains(primaryId_.value);
    }
    bool pointerWentUp() const { return !suspended_ && pointerWentUp_ && !captured_.contains(primaryUpId_); }
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    /// The primary pointer, held by the GUI or not: for the GUI only.
    PointerState rawPointer() const {
        return {pointerWentDown_, primaryId_.has_value(), pointerWentUp_, pointerPosition_};
    }

    /// The fingers on the screen, but those the GUI holds; none while input is suspended.
    std::vector<Touch> touches() const;
    /// Every pointer event of this frame, in arrival order, but those of pointers the GUI holds;
    /// the interface system consumes them (also while input is suspended).
    const std::vector<PointerEvent>& pointerEvents() const { return visibleEvents_; }
    /// Text typed this frame (UTF-8) while a text field has focus; each backspace reads as '\b'.
    const std::string& text() const { return text_; }
    /// Mouse wheel movement this frame, in notches; positive y is away from the user (scroll up).
    /// Zero while the mouse is over the GUI, which hears the wheel itself.
    glm::vec2 wheel() const { return wheelOverGui_ ? glm::vec2(0.0f) : wheel_; }

    /// Gives the GUI every pointer that went down this frame where `overGui` holds, until it
    /// lifts. The engine calls it once a frame, after all of the frame's input has been fed.
    void capturePointers(const std::function<bool(glm::vec2)>& overGui);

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
    void record(const PointerEvent& event);

    struct OptionalId {
        long value = 0;
        bool set = false;
        bool has_value() const { return set; }
    };

    std::unordered_set<int> held_;
    std::unordered_set<int> wentDown_;
    std::unordered_set<int> wentUp_;
    std::unordered_set<int> releaseNextFrame_; ///< tapped keys, still held for the frame
    std::vector<Touch> touches_;
    std::vector<PointerEvent> events_;
    std::vector<PointerEvent> visibleEvents_; ///< events_ without those of captured pointers
    std::unordered_set<long> captured_;       ///< pointers the GUI holds
    std::vector<long> liftedCaptured_;        ///< captured pointers that went up this frame
    long primaryDownId_ = 0;                  ///< the pointer that became primary this frame
    long primaryUpId_ = 0;                    ///< the primary pointer that went up this frame
    bool wheelOverGui_ = false;
    std::string text_;
    glm::vec2 wheel_{0.0f};
    OptionalId primaryId_;
    glm::vec2 pointerPosition_{0.0f};
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    bool suspended_ = false;
};

} // namespace engine
