#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::setSprite(std::string assetPath) { sprite_ = std::move(assetPath); }
void SpriteRenderer::onEnable() {}
void SpriteRenderer::onDisable() {}

} // namespace engine
