/*
 * Plays scripted events into Input as their frames come due, resolving interface names to screen
 * positions through the engine. A press stays in fingers_ until its release, and a name that
 * cannot be resolved stops playback with a message in error_.
 */
#include "engine/headless/EventFeeder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void EventFeeder::feed(Input& input, long frame) {
    const Input::Scripted scripted(input);
    // Events must be sorted by frame, since the first later one ends the loop. Skipped frames are
    // caught up here. A failed event is not passed over, so next_ still points at it.
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
        if (!apply(input, script_.events[next_])) return;
        ++next_;
    }
}

bool EventFeeder::apply(Input& input, const ScriptEvent& e) {
    using Kind = ScriptEvent::Kind;
    if (e.kind == Kind::Type) {
        input.appendText(e.target); // to the focused text field, as typing would
        return true;
    }
    if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp) {
        if (!input.keyEvent(e.target, e.kind == Kind::KeyDown)) {
            error_ = "frame " + std::to_string(e.frame) + ": unknown key name '" + e.target + "'";
            return false;
        }
        return true;
    }
    if (e.kind == Kind::Release) {
        const auto it = fingers_.find(e.target);
        // A release without a press is ignored, not an error.
        if (it == fingers_.end()) return true;
        // An element gone since its press (its scene was left) lets go where it was pressed.
        const GameObject* object = engine_.find(e.target);
        const auto centre = object ? engine_.ui().screenCenterOf(*object) : std::nullopt;
        // Lets go at the element's present centre, so one that moved since the press is still hit.
        input.pointerUp(it->second.id, centre.value_or(it->second.at));
        fingers_.erase(it);
        return true;
    }
    const auto position = locate(e);
    if (!position) return false;
    // Clicks use up a number too, so a new press never shares one with a finger still held.
    const long finger = nextFinger_++;
    input.pointerDown(finger, *position);
    if (e.kind == Kind::Click) {
        input.pointerUp(finger, *position);
    } else {
        fingers_[e.target] = {finger, *position};
    }
    return true;
}

std::optional<glm::vec2> EventFeeder::locate(const ScriptEvent& e) {
    GameObject* object = engine_.find(e.target);
    if (!object) {
        error_ = "frame " + std::to_string(e.frame) + ": unknown interface name '" + e.target + "'";
        return std::nullopt;
    }
    auto centre = engine_.ui().screenCenterOf(*object);
    if (!centre) {
        error_ = "frame " + std::to_string(e.frame) + ": '" + e.target + "' is not an interface element";
    }
    return centre;
}

} // namespace engine
