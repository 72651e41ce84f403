/*
 * Builds the victory popup's line when the popup is enabled: onEnable() reads the live level and
 * the diamond panel, and victoryLine() only formats the numbers.
 */
#include "level/VictoryStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scenes/Fields.h"
#include "engine/ui/Text.h"
#include "level/InputManager.h"
#include "level/KCtext.h"

namespace game {

std::string victoryLine(float seconds, int diamonds, int deaths) {
    // Rounding comes before the split into minutes, so 59.6 becomes 60 and prints as 1:00, not
    // 0:60.
    const long whole = std::lround(std::max(0.0f, seconds));
    char time[32];
    std::snprintf(time, sizeof time, "%ld:%02ld", whole / 60, whole % 60);
    return std::string("Time ") + time + "   Diamonds " + std::to_string(diamonds) + "   Deaths " +
           std::to_string(deaths);
}

void VictoryStats::describe(engine::Fields<VictoryStats>& f) { f.field("stats", &VictoryStats::stats); }

void VictoryStats::onEnable() {
    engine::Text* label = stats.get();
    const InputManager* level = InputManager::IM.get();
    if (!label || !level) return;
    const KCtext* panel = KCtext::textKC.get();
    // Without a panel the line is still written, with 0 diamonds.
    label->text = victoryLine(level->playTime(), panel ? panel->taken() : 0, level->deaths());
}

} // namespace game
