/*
 * Sets its object's visibility on awake from whether a solution is being watched.
 */
#include "level/SolutionBadge.h"

#include "engine/core/GameObject.h"
#include "level/SolutionPlayer.h"

namespace game {

void SolutionBadge::awake() { gameObject().setActive(SolutionPlayer::watching()); }

} // namespace game
