/*
 * Puts a scene's decoration settings onto the object's sprite renderer, once, in awake; changing
 * the fields afterwards has no effect on the picture.
 */
#include "level/Decoration.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/Fields.h"

namespace game {

void Decoration::describe(engine::Fields<Decoration>& f) {
    f.field("sprite", &Decoration::sprite)
        .field("animation", &Decoration::animation)
        .field("order", &Decoration::order)
        .field("tile", &Decoration::tile);
}

void Decoration::awake() {
    if (auto* renderer = gameObject().getComponent<engine::SpriteRenderer>()) {
        renderer->setSprite(sprite);
        renderer->sortingOrder = order;
        // Both sides must be positive: a tile of (2, 0) leaves the draw mode alone, just as the
        // default does.
        if (tile.x > 0.0f && tile.y > 0.0f) {
            renderer->drawMode = engine::SpriteRenderer::DrawMode::Tiled;
            renderer->tileSize = tile;
        }
    }
    if (!animation.empty()) gameObject().addComponent<engine::Animator>().setController(animation);
}

} // namespace game
