/*
 * While the shared flag `len` is set, each update changes a chain's sprite height and capsule
 * height by one fixed step, shorter or longer as `xichlen` says. The flag belongs to the class, so
 * the first chain to reach its limit stops them all until something sets it again.
 */
#include "mechanisms/xich.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/Fields.h"

namespace game {

namespace {
// The capsule cannot be empty: a chain whose collider would run out before its sprite reaches
// the short limit keeps this much of it.
constexpr float kLeastCollider = 0.01f;
} // namespace

bool xich::len = false;

// Only the sprite height is tested against the limit; on reaching or passing it both sizes snap to
// the limit pair, so no overshoot remains and the two end up matched.
ChainStep stepChain(ChainSize size, bool shortening) {
    using namespace chainLimits;
    if (shortening) {
        const float h = size.sprite - kSpriteStep;
        if (h <= kShortSprite) return {{kShortSprite, kShortCollider}, true};
        return {{h, size.collider - kColliderStep}, false};
    }
    const float h = size.sprite + kSpriteStep;
    if (h >= kLongSprite) return {{kLongSprite, kLongCollider}, true};
    return {{h, size.collider + kColliderStep}, false};
}

void xich::describe(engine::Fields<xich>& f) { f.field("xichlen", &xich::xichlen); }

void xich::start() {
    sr = engine::refTo(gameObject().getComponent<engine::SpriteRenderer>());
    col = engine::refTo(gameObject().getComponent<engine::CapsuleCollider2D>());
    len = false;
}

void xich::update() {
    engine::SpriteRenderer* sprite = sr.get();
    engine::CapsuleCollider2D* capsule = col.get();
    if (!len || !sprite || !capsule) return;
    const ChainStep step = stepChain({sprite->size.y, capsule->size().y}, xichlen);
    // Chains updated later in the same frame already see this and take no step.
    if (step.stopped) len = false;
    sprite->size.y = step.size.sprite;
    capsule->setSize({capsule->size().x, std::max(step.size.collider, kLeastCollider)});
}

} // namespace game
