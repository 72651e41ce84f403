#pragma once

namespace game {

/// Registers the menus' components (splash, main menu, level buttons, loading overlay, sound
/// switches, demo scenes) and the prefabs that build their screens from layout files.
void registerMenus();

} // namespace game
