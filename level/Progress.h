#pragma once

#include <optional>
#include <string>

namespace engine {
class Preferences;
}

namespace game {

/// Saved progress: the build index of the highest normal and easy level won.
inline constexpr const char* kSaveNormal = "saveScence";
inline constexpr const char* kSaveEasy = "saveScenceEasy";
inline constexpr int kSaveNormalDefault = 1;  ///< the main menu: nothing won yet
inline constexpr int kSaveEasyDefault = 21;   ///< the last normal level: no easy level won yet
inline constexpr int kLastNormalLevel = 21;
inline constexpr int kLastEasyLevel = 50;

/// What winning the level at `buildIndex` stores: the key and the value, or nothing when the
/// stored progress is already further, or the level is beyond the saved sets.
struct ProgressWrite {
    std::string key;
    int value;
};
std::optional<ProgressWrite> progressForWin(int buildIndex, const engine::Preferences& prefs);

} // namespace game
