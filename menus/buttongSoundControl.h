#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// The sound-group toggle button: flips AudioControl.enbaleSound and shows its state. In any
/// scene it shows the class-wide flag as it stands whenever it appears.
class buttongSoundControl : public engine::Component {
public:
    std::string sprOn;  ///< shown while sound groups are on
    std::string sprOff; ///< shown while they are off
    engine::Ref<engine::Image> _img; ///< the image on this object, looked up each time it appears

    static void describe(engine::Fields<buttongSoundControl>& f);

    void onEnable() override;

    /// Bound to the button: off stops every sound group at once; on again starts nothing.
    void ClickSound();

private:
    void show(bool on);
};

} // namespace game
