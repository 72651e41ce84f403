#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

/// Base of the interactive widgets (button, slider, text field). A press on an interactable one
/// makes it the interface's selected element (UiSystem::selected); a press anywhere else clears
/// the selection. While pressed it tints its target graphic and may swap its picture.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    /// Tints of the target graphic by state (multiplied with the graphic's own colour).
    glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Shown on the target image while pressed, when not empty.
    std::string pressedSprite;
    /// The graphic to tint; empty: the graphic on this object.
    Ref<Graphic> targetGraphic;

    /// Held down by at least one pointer.
    bool isPressed() const { return presses_ > 0; }
    bool isSelected() const;

    /// Called by the interface as this element becomes, or stops being, the selected one.
    virtual void onSelect() {}
    virtual void onDeselect() {}

    void onPointerDown(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;
    void lateUpdate() override;
    void onDisable() override;

protected:
    Graphic* target() const;

private:
    int presses_ = 0;
};

} // namespace engine
