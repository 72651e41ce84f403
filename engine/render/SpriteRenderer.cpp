/*
 * Draws a sprite as one textured quad per cell. The local rectangle is split by spriteCells, and a
 * single texture, sized for what one repeat covers on screen, serves every cell. Each corner is
 * then mirrored, taken to world space and on to output space. An empty sprite, zero alpha, no
 * cells or no texture ends the draw early.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/mat4x4.hpp>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

void SpriteRenderer::setSprite(std::string assetPath) { sprite_ = std::move(assetPath); }

void SpriteRenderer::draw(RenderContext& context) {
    if (sprite_.empty() || color.a <= 0.0f) return;
    const glm::mat4& toWorld = transform().localToWorld();
    const glm::vec2 tile = drawMode == DrawMode::Tiled ? tileSize : size;
    const std::vector<SpriteCell> cells = spriteCells(size, pivot, tile, textureOffset);
    if (cells.empty()) return;

    // Rasterise for the size one repeat covers on screen.
    const glm::vec3 scale = transform().lossyScale();
    const glm::vec2 onScreen = glm::abs(tile * glm::vec2(scale)) * context.pixelsPerUnit();
    const TextureView texture = context.painter().textures().get(sprite_, onScreen, colorBytes(color));
    if (!texture) return;

    // Mirroring is about the pivot, the origin of the cells: with pivot x 0 and width 2, flipX
    // moves the rectangle from 0..2 to -2..0.
    const glm::vec2 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    for (const SpriteCell& cell : cells) {
        const glm::vec2 corners[4] = {cell.min, {cell.max.x, cell.min.y}, cell.max, {cell.min.x, cell.max.y}};
        const glm::vec2 uvs[4] = {cell.uvAtMin, {cell.uvAtMax.x, cell.uvAtMin.y}, cell.uvAtMax,
                                  {cell.uvAtMin.x, cell.uvAtMax.y}};
        Quad quad;
        for (int i = 0; i < 4; ++i) {
            const glm::vec4 world = toWorld * glm::vec4(corners[i] * mirror, 0.0f, 1.0f);
            quad.position[i] = context.toOutput(glm::vec3(world));
            quad.uv[i] = uvs[i];
        }
        context.painter().drawQuad(texture, quad, color);
    }
}

} // namespace engine
