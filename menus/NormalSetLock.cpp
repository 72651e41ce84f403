/*
 * Shows the lock mark unless the stored value is exactly 1, checked on enabling only.
 */
#include "menus/NormalSetLock.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "menus/MenuRules.h"

namespace game {

void NormalSetLock::describe(engine::Fields<NormalSetLock>& f) { f.field("lockMark", &NormalSetLock::lockMark); }

void NormalSetLock::onEnable() {
    // A missing value reads as 0 and so counts as locked.
    if (engine::GameObject* mark = lockMark.get()) mark->setActive(engine().prefs().getInt(kOpenNormalSet, 0) != 1);
}

} // namespace game
