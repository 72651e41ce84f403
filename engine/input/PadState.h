#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace engine {

/// A control of a game controller, by where it sits (a south button jumps on every pad, whatever
/// its label says). The left stick also reads as four digital directions.
enum class PadControl : std::uint8_t {
    South, East, West, North,
    Back, Guide, Start,
    LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    StickLeft, StickRight, StickUp, StickDown,
};
inline constexpr std::size_t kPadControls = 19;

/// "South", "DpadLeft", "StickUp", ... as layout files name them; nothing for an unknown name.
std::optional<PadControl> padControlFromName(std::string_view name);
const char* padControlName(PadControl control);

/// The left stick's two axes.
enum class PadAxis : std::uint8_t { LeftX, LeftY };

/// Whether one half of a stick axis reads as pressed, with hysteresis so that a stick resting
/// near the threshold does not chatter: pressed from kStickPress of its travel, released below
/// kStickRelease. `amount` is the deflection toward that half, 0..1.
inline constexpr float kStickPress = 0.5f;
inline constexpr float kStickRelease = 0.3f;
constexpr bool stickHalfPressed(bool wasPressed, float amount) {
    return wasPressed ? amount >= kStickRelease : amount >= kStickPress;
}

/// Every connected controller's controls, merged: a control reads held while any controller
/// holds it, so several pads (and the players behind them) act as one.
///
/// Like keys, a control pressed and let go between two frames reads held (and went down) in the
/// frame that follows and went up in the frame after: a quick tap is never lost. After
/// releaseAll (the game went to the background) a control still held on a pad reads released
/// until it is let go and pressed again.
class PadState {
public:
    bool held(PadControl c) const { return held_.test(index(c)); }
    bool wentDown(PadControl c) const { return wentDown_.test(index(c)); }
    bool wentUp(PadControl c) const { return wentUp_.test(index(c)); }
    /// Some control went down this frame.
    bool anyWentDown() const { return wentDown_.any(); }

    // --- fed by the controllers' events (device: SDL's instance id) ---
    void beginFrame();
    void button(long device, PadControl control, bool down);
    /// -1..1; y is positive downward, as SDL reports it.
    void axis(long device, PadAxis axis, float value);
    void disconnect(long device);
    void releaseAll();

private:
    using Bits = std::bitset<kPadControls>;
    struct Device {
        Bits physical; ///< what the controller reports held
        Bits ignored;  ///< held through releaseAll: not seen until let go
    };
    static std::size_t index(PadControl c) { return static_cast<std::size_t>(c); }
    void set(Device& d, PadControl control, bool down);
    void merge();

    std::map<long, Device> devices_;
    Bits held_;
    Bits wentDown_;
    Bits wentUp_;
    Bits releaseNextFrame_; ///< tapped within one frame: still held for the frame
};

} // namespace engine
