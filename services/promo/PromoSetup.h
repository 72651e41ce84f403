#pragma once

namespace game {

/// Registers the more-games panels and their tile with the layout and scene files.
void registerPromo();

} // namespace game
