/*
 * Counts losses per level and shows a button once a recorded win may be offered. The counts are
 * static, so they outlast a scene reload; watch() loads the solution and hands it to
 * SolutionPlayer.
 */
#include "level/SolutionOffer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "level/SolutionLibrary.h"
#include "level/SolutionPlayer.h"

namespace game {

std::map<std::string, int> SolutionOffer::losses;

void SolutionOffer::describe(engine::Fields<SolutionOffer>& f) {
    f.field("button", &SolutionOffer::button).field("countsLoss", &SolutionOffer::countsLoss).action("watch", &SolutionOffer::watch);
}

void SolutionOffer::onEnable() {
    const std::string& level = engine().scenes().activeName();
    const bool watching = SolutionPlayer::watching();
    // A level's first loss creates its entry at 0 and makes it 1.
    if (countsLoss && !watching) ++losses[level];
    const auto lost = losses.find(level);
    // The file check comes last, so the disk is consulted only once the level has been lost often
    // enough.
    const bool offered = !watching && lost != losses.end() && lost->second >= kLossesBeforeSolution && hasSolution(level);
    if (engine::GameObject* b = button.get()) b->setActive(offered);
}

void SolutionOffer::watch() {
    const std::string& level = engine().scenes().activeName();
    std::string error;
    auto solution = loadSolution(level, error);
    if (!solution) {
        engine().log().error("cannot watch the solution: " + error);
        return;
    }
    SolutionPlayer::watch(engine(), std::move(*solution));
}

} // namespace game
