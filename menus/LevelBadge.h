#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// Marks a level button of the menu once its level has been won (by the saved progress), and
/// while its level is not in the game's scene list yet (the button then leads back to the menu).
class LevelBadge : public engine::Component {
public:
    int level = 0;                           ///< build index of the button's level
    engine::Ref<engine::GameObject> wonMark; ///< shown once the level is won
    engine::Ref<engine::GameObject> soonMark; ///< shown while the level is not in the scene list

    static void describe(engine::Fields<LevelBadge>& f);

    void onEnable() override;
};

} // namespace game
