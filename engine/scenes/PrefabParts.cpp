#include "engine/scenes/PrefabParts.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

SpriteRenderer& addSprite(GameObject& object, const std::string& sprite, glm::vec2 size, int order) {
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.setSprite(sprite);
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

} // namespace engine
