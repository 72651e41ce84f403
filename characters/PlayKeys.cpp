/*
 * Translates play actions into key names and polls them. The answers carry no memory of earlier
 * frames, so a caller that wants one action per press must keep track itself.
 */
#include "characters/PlayKeys.h"

#include "engine/input/Input.h"

namespace game {

bool PlayKeys::left(const engine::Input& input) { return input.getKey("Left"); }

bool PlayKeys::right(const engine::Input& input) { return input.getKey("Right"); }

bool PlayKeys::jump(const engine::Input& input) { return input.getKey("Up"); }

bool PlayKeys::swap(const engine::Input& input) {
    return input.getKey("Tab") || input.getKey("Left Shift") || input.getKey("Right Shift");
}

// Swap is left out, so changing characters alone does not count as steering.
bool PlayKeys::steering(const engine::Input& input) { return left(input) || right(input) || jump(input); }

} // namespace game
