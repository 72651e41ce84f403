/*
 * Attaches sprites and child objects while a prefab is being built, returning references for
 * further set-up.
 */
#include "engine/scenes/PrefabParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

SpriteRenderer& addSprite(GameObject& object, const std::string& sprite, glm::vec2 size, int order) {
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.setSprite(sprite);
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

// The child is created in the parent's own scene, with a local position whose z is 0.
GameObject& addChild(GameObject& parent, const std::string& name, glm::vec2 at) {
    GameObject& child = parent.scene().createObject(name, &parent.transform());
    child.transform().setLocalPosition({at, 0.0f});
    return child;
}

} // namespace engine
