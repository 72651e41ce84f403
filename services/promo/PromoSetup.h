#pragma once

namespace game {

/// Registers the more-games panels and their tile with the layout and scene files, and the
/// screen "MoreGames" (a strip of the studio's other games) that a scene places as one object.
void registerPromo();

} // namespace game
