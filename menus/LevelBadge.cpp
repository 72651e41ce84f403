/*
 * Sets a level button's two marks from the saved progress and the scene list.
 */
#include "menus/LevelBadge.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "menus/MenuRules.h"

namespace game {

void LevelBadge::describe(engine::Fields<LevelBadge>& f) {
    f.field("level", &LevelBadge::level).field("wonMark", &LevelBadge::wonMark).field("soonMark", &LevelBadge::soonMark);
}

// Nothing is polled, so progress saved while the badge stays enabled shows only when it is next
// enabled.
void LevelBadge::onEnable() {
    if (engine::GameObject* mark = wonMark.get()) mark->setActive(isWon(level, engine().prefs()));
    if (engine::GameObject* mark = soonMark.get()) mark->setActive(!engine().scenes().findEntry(level));
}

} // namespace game
