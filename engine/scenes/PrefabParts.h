#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class SpriteRenderer;

/// A sprite of `size` world units on `object`, drawn at `order`: the visual parts prefabs are made of.
SpriteRenderer& addSprite(GameObject& object, const std::string& sprite, glm::vec2 size, int order);

/// A child object of `parent`, placed at `at` in the parent's space: a part of a prefab.
GameObject& addChild(GameObject& parent, const std::string& name, glm::vec2 at);

} // namespace engine
