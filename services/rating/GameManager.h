#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class RateGame;

/// Counts the game's opens in the preferences ("gameOpenCounter") and hands the count to the
/// scene's rating window, which decides whether to show.
class GameManager : public engine::Component {
public:
    engine::Ref<RateGame> rateGame;

    static void describe(engine::Fields<GameManager>& f);

    void start() override { Init(); }
    void Init();
};

} // namespace game
