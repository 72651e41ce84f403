/*
 * Adds one to the stored number of opens, saves it at once and passes it to the rating window. The
 * first run reads 0 and so hands over 1.
 */
#include "services/rating/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/scenes/Fields.h"
#include "services/rating/RateGame.h"

namespace game {

void GameManager::describe(engine::Fields<GameManager>& f) { f.field("rateGame", &GameManager::rateGame).required(); }

void GameManager::Init() {
    engine::Preferences& prefs = engine().prefs();
    const int count = prefs.getInt("gameOpenCounter", 0) + 1;
    prefs.setInt("gameOpenCounter", count);
    prefs.flush();
    if (RateGame* window = rateGame.get()) window->Init(count);
}

} // namespace game
