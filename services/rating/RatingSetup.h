#pragma once

namespace game {

/// Registers the rating window, its helpers and the service demo with the layout and scene
/// files, and the screens a scene places as one object: "RatingWindow" (the window with the
/// open counter) and "ServiceDemo"; "RateGameCallColtrol" and "bildirim" are objects with only
/// that component.
void registerRating();

} // namespace game
