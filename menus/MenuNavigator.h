#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// Drives the menu without a pointer: the arrow keys move the interface's selection from button
/// to button (never under a popup), Enter or Space presses the selected one. A frame marks the
/// selection while it was set this way. A pad's d-pad and buttons feed the same steps.
class MenuNavigator : public engine::Component {
public:
    engine::Ref<engine::GameObject> focus; ///< the frame drawn round the selected element
    float margin = 14.0f;                  ///< canvas units between the element and its frame

    static void describe(engine::Fields<MenuNavigator>& f);

    void update() override;
    void lateUpdate() override;

private:
    bool usingKeys_ = false; ///< the keys lead until the next press of a pointer
};

} // namespace game
