#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SoundSource;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// Plays `sound` each time its object is shown: the losing sound on the game-over popup, however
/// the level came to show it (a death without a revive, a declined or closed video).
class PlayOnShow : public engine::Component {
public:
    engine::Ref<engine::SoundSource> sound;

    static void describe(engine::Fields<PlayOnShow>& f);
    void onEnable() override;
};

} // namespace game
