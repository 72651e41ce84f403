#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scenes/TileLayerRenderer.h"

namespace engine {


/// Appends the quads of one run (one per tile), with the run's flips applied to the texture
/// coordinates as the map file means them (diagonal flip first). `imageSize` is the image's size
/// in pixels; nothing is appended for an empty image.
void appendRunQuads(const TileLayerRenderer::Run& run, glm::vec2 imageSize, std::vector<TileQuad>& out);

} // namespace engine
