#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// Says on the victory popup what the player did: the time the level took, the diamonds taken and
/// the deaths. Sits on the popup; writes its line into `stats` each time the popup shows.
class VictoryStats : public engine::Component {
public:
    engine::Ref<engine::Text> stats;

    static void describe(engine::Fields<VictoryStats>& f);
    void onEnable() override;
};

/// "Time 1:05   Diamonds 5   Deaths 0": whole seconds, minutes without a leading zero.
std::string victoryLine(float seconds, int diamonds, int deaths);

} // namespace game
