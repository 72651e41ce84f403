#include "engine/headless/InputRecorder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

InputRecorder::InputRecorder(Engine& engine, std::string scene, std::optional<nlohmann::json> ads) : engine_(engine) {
    script_.scene = std::move(scene);
    script_.ads = std::move(ads);
}

InputRecorder::~InputRecorder() {
    if (self_) *self_ = nullptr;
}

void InputRecorder::attach() {
    if (self_) return;
    self_ = std::make_shared<InputRecorder*>(this);
    // The feeder installed before goes on feeding first, so what it feeds is recorded too.
    engine_.setInputFeeder([self = self_, before = engine_.inputFeeder()](Input& input) {
        if (before) before(input);
        if (*self) (*self)->record(input);
    });
}

void InputRecorder::record(const Input& input) {
    for (const KeyEvent& key : input.keyEvents()) {
        const std::string name = Input::keyName(key.keycode);
        if (name.empty() || Input::keycodeFromName(name) != key.keycode) continue; // no name to play it back by
        script_.events.push_back({frame_, key.down ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp, name});
    }
    for (const PointerEvent& pointer : input.pointerEvents()) {
        if (pointer.kind == PointerEvent::Kind::Down) pointerDown(pointer.id, pointer.position);
        if (pointer.kind == PointerEvent::Kind::Up) pointerUp(pointer.id);
    }
    ++frame_;
}

// Before the interface has routed the frame's events, so the element hit is the one the press
// reaches. Only an element found again by its name can be pressed by a script.
void InputRecorder::pointerDown(long id, glm::vec2 position) {
    GameObject* hit = engine_.ui().hitTest(position);
    if (!hit || hit->name().empty() || engine_.find(hit->name()) != hit) return;
    pressed_[id] = hit->name();
    script_.events.push_back({frame_, ScriptEvent::Kind::Press, hit->name()});
}

void InputRecorder::pointerUp(long id) {
    const auto it = pressed_.find(id);
    if (it == pressed_.end()) return;
    script_.events.push_back({frame_, ScriptEvent::Kind::Release, it->second});
    pressed_.erase(it);
}

Script InputRecorder::script() const {
    Script out = script_;
    out.frames = frame_;
    if (engine_.state().condition("win").value_or(false)) out.stopWhen = "win";
    return out;
}

} // namespace engine
