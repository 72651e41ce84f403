#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scenes/TileLayerRenderer.h"

namespace engine {

/// One drawn tile: its corners in the world and where they sample its image. Corners go round the
/// tile: bottom-left, bottom-right, top-right, top-left (the renderer's quad order); texture
/// coordinates run 0..1 across the whole image, v down the image.
struct TileQuad {
    glm::vec2 world[4];
    glm::vec2 uv[4];
};

/// Appends the quads of one run (one per tile), with the run's flips applied to the texture
/// coordinates as the map file means them (diagonal flip first). `imageSize` is the image's size
/// in pixels; nothing is appended for an empty image.
void appendRunQuads(const TileLayerRenderer::Run& run, glm::vec2 imageSize, std::vector<TileQuad>& out);

} // namespace engine
