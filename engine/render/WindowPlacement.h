#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace engine {

class Preferences;

/// The window as the player left it, kept in the preference store: its size in window points
/// ("windowWidth", "windowHeight", while it was not fullscreen) and whether it was fullscreen
/// ("windowFullscreen", 0 or 1).
struct WindowPlacement {
    glm::ivec2 size{0, 0};
    bool fullscreen = false;
};

inline constexpr const char* kWindowWidthKey = "windowWidth";
inline constexpr const char* kWindowHeightKey = "windowHeight";
inline constexpr const char* kWindowFullscreenKey = "windowFullscreen";

/// The stored placement; a stored size that is missing, smaller than `minimum` or larger than
/// the display's usable area (when known) gives way to `fallback`.
WindowPlacement restoredPlacement(const Preferences& prefs, glm::ivec2 fallback, glm::ivec2 minimum,
                                  std::optional<glm::ivec2> display);
void rememberWindowSize(Preferences& prefs, glm::ivec2 size);
void rememberFullscreen(Preferences& prefs, bool fullscreen);

} // namespace engine
