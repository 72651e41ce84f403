/*
 * Gives an object a sprite renderer with picture, world size and draw order, and returns it for
 * further changes by the caller.
 */
#include "game/PrefabParts.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

engine::SpriteRenderer& addSprite(engine::GameObject& object, const std::string& sprite, glm::vec2 size, int order) {
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    renderer.setSprite(sprite);
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

} // namespace game
