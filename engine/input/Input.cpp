#include "engine/input/Input.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include <SDL.h>

namespace engine {

int Input::keycodeFromName(std::string_view name) {
    // SDL compares a name with every name of its table (from its default layout, so the answer
    // never changes); the game asks for the same few keys every frame. Game thread only.
    static std::unordered_map<std::string, int> known;
    std::string copy(name);
    if (const auto it = known.find(copy); it != known.end()) return it->second;
    const SDL_Keycode code = SDL_GetKeyFromName(copy.c_str());
    const int keycode = code == SDLK_UNKNOWN ? 0 : static_cast<int>(code);
    known.emplace(std::move(copy), keycode);
    return keycode;
}

std::string Input::keyName(int keycode) { return SDL_GetKeyName(static_cast<SDL_Keycode>(keycode)); }

bool Input::getKey(std::string_view name) const {
    if (suspended_) return false;
    const int code = keycodeFromName(name);
    return code != 0 && held_.contains(code);
}

bool Input::getKeyDown(std::string_view name) const {
    if (suspended_) return false;
    const int code = keycodeFromName(name);
    return code != 0 && wentDown_.contains(code);
}

bool Input::getKeyUp(std::string_view name) const {
    if (suspended_) return false;
    const int code = keycodeFromName(name);
    return code != 0 && wentUp_.contains(code);
}

void Input::beginFrame() {
    wentDown_.clear();
    wentUp_.clear();
    for (int code : releaseNextFrame_) {
        held_.erase(code);
        wentUp_.insert(code);
    }
    releaseNextFrame_.clear();
    events_.clear();
    visibleEvents_.clear();
    for (long id : liftedCaptured_) captured_.erase(id);
    liftedCaptured_.clear();
    wheelOverGui_ = false;
    keyEvents_.clear();
    text_.clear();
    wheel_ = glm::vec2(0.0f);
    pointerWentDown_ = false;
    pointerWentUp_ = false;
    pads_.beginFrame();
    playerPressed_ = false;
}

void Input::keyEvent(int keycode, bool down) {
    if (!accepts(down)) return;
    keyEvents_.push_back({keycode, down});
    if (down) {
        if (held_.insert(keycode).second) wentDown_.insert(keycode);
        releaseNextFrame_.erase(keycode);
    } else if (wentDown_.contains(keycode)) {
        // Down and up before any frame saw it: held for this frame, released at the next.
        if (held_.contains(keycode)) releaseNextFrame_.insert(keycode);
    } else if (held_.erase(keycode) > 0) {
        wentUp_.insert(keycode);
    }
}

bool Input::keyEvent(std::string_view name, bool down) {
    const int code = keycodeFromName(name);
    if (code == 0) return false;
    keyEvent(code, down);
    return true;
}

void Input::record(const PointerEvent& event) {
    events_.push_back(event);
    if (captured_.contains(event.id)) {
        if (event.kind == PointerEvent::Kind::Up) liftedCaptured_.push_back(event.id);
    } else {
        visibleEvents_.push_back(event);
    }
}

void Input::capturePointers(const std::function<bool(glm::vec2)>& overGui) {
    wheelOverGui_ = overGui(pointerPosition_);
    bool taken = false;
    for (const PointerEvent& e : events_) {
        if (e.kind != PointerEvent::Kind::Down || captured_.contains(e.id) || !overGui(e.position)) continue;
        captured_.insert(e.id);
        taken = true;
    }
    if (!taken) return;
    // From its press on, a captured pointer's events of this frame are the GUI's alone.
    visibleEvents_.clear();
    liftedCaptured_.clear();
    for (const PointerEvent& e : events_) {
        if (!captured_.contains(e.id)) {
            visibleEvents_.push_back(e);
        } else if (e.kind == PointerEvent::Kind::Up) {
            liftedCaptured_.push_back(e.id);
        }
    }
}

std::vector<Touch> Input::touches() const {
    std::vector<Touch> visible;
    if (suspended_) return visible;
    for (const Touch& t : touches_) {
        if (!captured_.contains(t.id)) visible.push_back(t);
    }
    return visible;
}

void Input::pointerDown(long id, glm::vec2 position) {
    if (!accepts(true)) return;
    record({id, PointerEvent::Kind::Down, position});
    if (id != kMouseId) {
        std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
        touches_.push_back({id, position});
    }
    if (!primaryId_.has_value()) {
        primaryId_ = {id, true};
        primaryDownId_ = id;
        pointerPosition_ = position;
        pointerWentDown_ = true;
    }
}

void Input::pointerMove(long id, glm::vec2 position) {
    if (!accepts(false)) return;
    record({id, PointerEvent::Kind::Move, position});
    for (Touch& t : touches_) {
        if (t.id == id) t.position = position;
    }
    // The mouse position is tracked while no button is held, as a desktop cursor is.
    if ((primaryId_.has_value() && primaryId_.value == id) || (!primaryId_.has_value() && id == kMouseId)) {
        pointerPosition_ = position;
    }
}

void Input::pointerUp(long id, glm::vec2 position) {
    if (!accepts(false)) return;
    record({id, PointerEvent::Kind::Up, position});
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
    if (primaryId_.has_value() && primaryId_.value == id) {
        pointerPosition_ = position;
        pointerWentUp_ = true;
        primaryUpId_ = id;
        primaryId_ = {};
        // The next finger still down becomes the primary pointer.
        if (!touches_.empty()) {
            primaryId_ = {touches_.front().id, true};
            pointerPosition_ = touches_.front().position;
        }
    }
}

void Input::padButton(long device, PadControl control, bool down) {
    // The pads' own state follows the hardware even while blocked, so that a button let go
    // meanwhile is not taken as still held; readers see nothing then.
    accepts(down);
    pads_.button(device, control, down);
}

void Input::padAxis(long device, PadAxis axis, float value) { pads_.axis(device, axis, value); }

void Input::padDisconnected(long device) { pads_.disconnect(device); }

void Input::setPlayerInputBlocked(bool blocked) {
    if (blocked == blocked_) return;
    releaseAll();
    blocked_ = blocked;
}

void Input::releaseAll() {
    const Scripted scope(*this);
    pads_.releaseAll();
    std::vector<Touch> fingers = touches_;
    for (const Touch& t : fingers) pointerUp(t.id, t.position);
    if (primaryId_.has_value()) pointerUp(primaryId_.value, pointerPosition_);
    // Lifted at once, taps included: nothing reads as held while the game is away.
    for (int k : held_) {
        wentUp_.insert(k);
        keyEvents_.push_back({k, false});
    }
    held_.clear();
    releaseNextFrame_.clear();
}

} // namespace engine
