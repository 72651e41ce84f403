#pragma once

namespace engine {

/// The key a game controller's button stands for: the d-pad is the arrow keys, the south button
/// (A) presses like Enter and the east button (B) is the back key, Escape. Menus and levels then
/// read a pad as they read the keyboard. 0 for a button that stands for no key.
/// `button` is an SDL_GameControllerButton.
int keyForPadButton(int button);

} // namespace engine
