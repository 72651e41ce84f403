#include "mechanisms/movexich.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/Fields.h"
#include "mechanisms/xich.h"

namespace game {

void movexich::describe(engine::Fields<movexich>& f) { f.field("scrollSpeed", &movexich::scrollSpeed); }

void movexich::start() { rend = engine::refTo(gameObject().getComponent<engine::SpriteRenderer>()); }

void movexich::update() {
    // A sprite has one texture, its material's "_MainTex": its texture offset is that one.
    if (xich::len && rend) rend->textureOffset = {0.0f, engine().time().time() * scrollSpeed};
}

} // namespace game
