/*
 * Works out which saved value, if any, a win should raise, without writing it.
 */
#include "level/Progress.h"

#include "engine/prefs/Preferences.h"

namespace game {

std::optional<ProgressWrite> progressForWin(int buildIndex, const engine::Preferences& prefs) {
    if (buildIndex <= kLastNormalLevel) {
        if (prefs.getInt(kSaveNormal, kSaveNormalDefault) <= buildIndex) return ProgressWrite{kSaveNormal, buildIndex};
        return std::nullopt;
    }
    if (buildIndex <= kLastEasyLevel) {
        // With 21 stored, winning level 22 gives 22; with 30 stored, it gives nothing.
        if (prefs.getInt(kSaveEasy, kSaveEasyDefault) <= buildIndex) return ProgressWrite{kSaveEasy, buildIndex};
    }
    return std::nullopt;
}

} // namespace game
