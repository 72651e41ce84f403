/*
 * Reads the window's size and fullscreen flag from the preferences and writes them back, replacing
 * a stored size that does not fit.
 */
#include "engine/render/WindowPlacement.h"

#include "engine/prefs/Preferences.h"

namespace engine {

WindowPlacement restoredPlacement(const Preferences& prefs, glm::ivec2 fallback, glm::ivec2 minimum,
                                  std::optional<glm::ivec2> display) {
    WindowPlacement placement;
    placement.fullscreen = prefs.getInt(kWindowFullscreenKey, 0) != 0;
    const glm::ivec2 stored{prefs.getInt(kWindowWidthKey, 0), prefs.getInt(kWindowHeightKey, 0)};
    // Width and height stand or fall together: 1280x2000 on a 1920x1080 display gives the whole
    // fallback, not a clamped height.
    const bool fits = stored.x >= minimum.x && stored.y >= minimum.y &&
                      (!display || (stored.x <= display->x && stored.y <= display->y));
    placement.size = fits ? stored : fallback;
    return placement;
}

void rememberWindowSize(Preferences& prefs, glm::ivec2 size) {
    // An empty size is ignored, so the last stored one survives.
    if (size.x <= 0 || size.y <= 0) return;
    prefs.setInt(kWindowWidthKey, size.x);
    prefs.setInt(kWindowHeightKey, size.y);
}

void rememberFullscreen(Preferences& prefs, bool fullscreen) { prefs.setInt(kWindowFullscreenKey, fullscreen ? 1 : 0); }

} // namespace engine
