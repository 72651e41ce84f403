#include "game/GameSetup.h"

#include "engine/core/Engine.h"
#include "engine/scenes/SceneCatalog.h"
#include "level/pieces/Pieces.h"

namespace game {

void install(engine::Engine& engine) {
    registerPieces();
    engine::installSceneFiles(engine);
}

} // namespace game
