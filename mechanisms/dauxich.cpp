/*
 * Turns contacts with objects tagged "pos" into writes of the shared flag `xich::len`, which every
 * chain reads in its own update.
 */
#include "mechanisms/dauxich.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "mechanisms/xich.h"

namespace game {

namespace {
bool isSupport(const engine::Collision& collision) { return collision.gameObject->tag() == "pos"; }
} // namespace

void dauxich::onCollisionEnter(const engine::Collision& collision) {
    if (isSupport(collision)) xich::len = false;
}

// No contacts are counted, so the latest notice decides the flag.
void dauxich::onCollisionExit(const engine::Collision& collision) {
    if (isSupport(collision)) xich::len = true;
}

} // namespace game
