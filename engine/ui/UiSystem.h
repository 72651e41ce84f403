#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace engine {

class Engine;
class GameObject;
class Input;

/// The screen-space interface (layer 5): hit testing and pointer events for its widgets.
class UiSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem();
    /// Routes this frame's pointer events to the widgets under them.
    void dispatch(const Input& input);
    /// Centre of an interface element in logical screen pixels; empty when `object` is not one.
    std::optional<glm::vec2> screenCenterOf(const GameObject& object) const;

private:
    Engine* engine_;
};

} // namespace engine
