#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class SpriteRenderer;

/// A sprite of `size` world units on `object`, drawn at `order`: the visual parts prefabs are made of.
SpriteRenderer& addSprite(GameObject& object, const std::string& sprite, glm::vec2 size, int order);

} // namespace engine
