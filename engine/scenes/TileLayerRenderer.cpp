/*
 * Draws a tile layer from its prepared runs. Each frame the camera's rectangle is moved into the
 * layer's own units, runs and then single tiles outside it are dropped, and the rest reach the
 * painter as textured quads. A texture is fetched once per run, and one scratch buffer of quads is
 * refilled for each.
 */
#include "engine/scenes/TileLayerRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/TileQuads.h"

namespace engine {

void TileLayerRenderer::describe(Fields<TileLayerRenderer>& f) {
    f.field("sortingOrder", &TileLayerRenderer::sortingOrder).field("color", &TileLayerRenderer::color);
}

glm::vec2 TileLayerRenderer::imageSize(const std::string& image) {
    auto it = imageSizes_.find(image);
    if (it != imageSizes_.end()) return it->second;
    const auto size = engine().graphics().imageSize(image);
    const glm::vec2 pixels = size ? glm::vec2(*size) : glm::vec2(0.0f);
    // An unknown size is stored as zero too, so the question is asked once per image;
    // appendRunQuads then yields no quads for it.
    imageSizes_.emplace(image, pixels);
    return pixels;
}

void TileLayerRenderer::draw(RenderContext& context) {
    if (color.a <= 0.0f || runs.empty()) return;
    const OrthoView& view = context.view();
    const glm::vec2 half{view.screenSize.x / view.pixelsPerUnit() * 0.5f, view.orthographicSize};
    const glm::vec3 origin = transform().position();
    // The view in the layer's own units, one tile of margin for flipped and offset tiles.
    const glm::vec2 low = glm::vec2(view.position) - half - glm::vec2(origin);
    const glm::vec2 high = glm::vec2(view.position) + half - glm::vec2(origin);

    const Rgba8 tint = colorBytes(color);
    for (const Run& run : runs) {
        // Only x grows with the count: 5 tiles of 2 by 2 from (0, 0) end at (10, 2).
        const glm::vec2 runMax = run.bottomLeft + run.tileSize * glm::vec2(static_cast<float>(run.count), 1.0f);
        if (runMax.x < low.x || run.bottomLeft.x > high.x || runMax.y < low.y || run.bottomLeft.y > high.y) continue;
        const glm::vec2 image = imageSize(run.image);
        if (!(run.source.z > 0.0f)) continue;
        // The whole image at the scale this layer's tiles are drawn at.
        const float pixelsPerImagePixel = run.tileSize.x * context.pixelsPerUnit() / run.source.z;
        // A tile 1 unit wide at 64 pixels per unit, cut from 32 image pixels, asks for the image
        // at twice its size.
        const TextureView texture = context.painter().textures().get(run.image, image * pixelsPerImagePixel, tint);
        if (!texture) continue;
        quads_.clear();
        appendRunQuads(run, image, quads_);
        for (const TileQuad& tile : quads_) {
            // The run has already passed the vertical test, so only x is left to check.
            if (tile.world[2].x < low.x || tile.world[0].x > high.x) continue;
            Quad quad;
            for (int i = 0; i < 4; ++i) {
                quad.position[i] = context.toOutput(origin + glm::vec3(tile.world[i], 0.0f));
                quad.uv[i] = tile.uv[i];
            }
            context.painter().drawQuad(texture, quad, color);
        }
    }
}

} // namespace engine
