#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SoundSource;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// A level button of the menu (every level but a set's first): loads its level when clicked.
class selectLevel : public engine::Component {
public:
    int level = 0;                          ///< build index of the level it loads
    engine::Ref<engine::Button> btn;        ///< the button on this object, found when it starts
    engine::Ref<engine::SoundSource> audioClick;

    static void describe(engine::Fields<selectLevel>& f);

    void start() override;

    /// The click: the click sound, then the level (or the menu, for a level not made yet).
    void selectLV();
};

} // namespace game
