#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// Marks a level button of the menu once its level has been won (by the saved progress).
class LevelBadge : public engine::Component {
public:
    int level = 0;                          ///< build index of the button's level
    engine::Ref<engine::GameObject> wonMark; ///< shown once the level is won

    static void describe(engine::Fields<LevelBadge>& f);

    void onEnable() override;
};

} // namespace game
