#include "game/GameSetup.h"

#include "engine/core/Engine.h"

namespace game {

void install(engine::Engine& /*engine*/) {}

} // namespace game
