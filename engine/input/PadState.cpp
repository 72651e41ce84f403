/*
 * Turns the reports of several controllers into one set of held, went-down and went-up bits.
 * Button, axis and disconnect calls change a device's own record, then merge() compares the union
 * of the devices with the merged state and marks the edges. beginFrame() has to run before a
 * frame's events, since it clears the old edges and finishes the taps left from the frame before.
 */
#include "engine/input/PadState.h"

#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr std::array<const char*, kPadControls> kNames{
    "South",  "East",       "West",         "North",         "Back",   "Guide",    "Start",
    "LeftStick", "RightStick", "LeftShoulder", "RightShoulder", "DpadUp", "DpadDown", "DpadLeft",
    "DpadRight", "StickLeft", "StickRight", "StickUp", "StickDown",
};
} // namespace

std::optional<PadControl> padControlFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<PadControl>(i);
    }
    return std::nullopt;
}

const char* padControlName(PadControl control) { return kNames[static_cast<std::size_t>(control)]; }

void PadState::beginFrame() {
    wentDown_.reset();
    // Assigned, not added: last frame's releases go and the held-over taps take their place.
    wentUp_ = releaseNextFrame_;
    held_ &= ~releaseNextFrame_;
    releaseNextFrame_.reset();
}

void PadState::set(Device& d, PadControl control, bool down) {
    const std::size_t i = index(control);
    d.physical.set(i, down);
    if (!down) d.ignored.reset(i);
}

void PadState::button(long device, PadControl control, bool down) {
    set(devices_[device], control, down);
    merge();
}

void PadState::axis(long device, PadAxis axis, float value) {
    if (!std::isfinite(value)) return;
    Device& d = devices_[device];
    const bool x = axis == PadAxis::LeftX;
    // One value updates both halves. At -0.4, StickLeft gets 0.4, which keeps it held (0.3 or
    // more) but would not press it (below 0.5), and StickRight gets -0.4 and is let go.
    const PadControl negative = x ? PadControl::StickLeft : PadControl::StickUp;
    const PadControl positive = x ? PadControl::StickRight : PadControl::StickDown;
    set(d, negative, stickHalfPressed(d.physical.test(index(negative)), -value));
    set(d, positive, stickHalfPressed(d.physical.test(index(positive)), value));
    merge();
}

void PadState::disconnect(long device) {
    devices_.erase(device);
    merge();
}

void PadState::releaseAll() {
    for (auto& [id, d] : devices_) d.ignored = d.physical;
    // Lifted at once, taps included: nothing reads as held while the game is away.
    wentUp_ |= held_;
    held_.reset();
    releaseNextFrame_.reset();
}

void PadState::merge() {
    Bits now;
    for (const auto& [id, d] : devices_) now |= d.physical & ~d.ignored;
    for (std::size_t i = 0; i < kPadControls; ++i) {
        // A tap awaiting its release counts as already up, so a second press in the same frame
        // cancels that release and sets no new edge.
        const bool was = held_.test(i) && !releaseNextFrame_.test(i);
        if (now.test(i) == was) continue;
        if (now.test(i)) {
            if (!held_.test(i)) wentDown_.set(i);
            held_.set(i);
            releaseNextFrame_.reset(i);
        } else if (wentDown_.test(i)) {
            releaseNextFrame_.set(i); // down and up before any frame saw it
        } else {
            held_.reset(i);
            wentUp_.set(i);
        }
    }
}

} // namespace engine
