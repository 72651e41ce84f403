#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// Lets the keys and game controllers work a popup of the level while it shows: the arrow keys,
/// d-pad or stick move the interface's selection among what can be reached (never under the
/// popup), Enter, Space or the south button press it, the east button presses `cancel`. The ring
/// `focus` marks the selection while the keys or a controller lead; a pointer press hands the
/// popup back to the pointer.
class PopupSelection : public engine::Component {
public:
    engine::Ref<engine::GameObject> first;  ///< selected when the popup opens
    engine::Ref<engine::GameObject> cancel; ///< what the east button presses ("back out")
    engine::Ref<engine::GameObject> focus;  ///< the ring drawn round the selection
    float margin = 10.0f;                   ///< canvas units between the element and the ring

    static void describe(engine::Fields<PopupSelection>& f);

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;

private:
    bool usingKeys_ = false;
    /// Several popups may show at once; the selection moves once a frame all the same.
    static long steeredFrame_;
};

} // namespace game
