#pragma once

namespace game {

/// Registers the prefabs of the level's building pieces: "Water" (tag "watter"), "FirePool"
/// ("Fire"), "BlackPool" ("black"), "Snow" ("snow") and "Box" ("box"). Each takes its size from
/// the rectangle placed in the scene file.
void registerPieces();

} // namespace game
