#include "engine/scenes/TileQuads.h"

#include <utility>

namespace engine {

void appendRunQuads(const TileLayerRenderer::Run& run, glm::vec2 imageSize, std::vector<TileQuad>& out) {
    if (!(imageSize.x > 0.0f) || !(imageSize.y > 0.0f) || run.count <= 0) return;
    // The displayed corners in the tile's own frame (x right, y down, 0..1), in quad order.
    const glm::vec2 shown[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    glm::vec2 uv[4];
    for (int i = 0; i < 4; ++i) {
        // What the corner shows: the flips undone in reverse order (each flip is its own inverse).
        glm::vec2 p = shown[i];
        if (run.flipV) p.y = 1.0f - p.y;
        if (run.flipH) p.x = 1.0f - p.x;
        if (run.flipD) std::swap(p.x, p.y);
        uv[i] = (glm::vec2(run.source.x, run.source.y) + p * glm::vec2(run.source.z, run.source.w)) / imageSize;
    }
    out.reserve(out.size() + static_cast<std::size_t>(run.count));
    for (int k = 0; k < run.count; ++k) {
        const glm::vec2 bl = run.bottomLeft + glm::vec2(run.tileSize.x * static_cast<float>(k), 0.0f);
        TileQuad q;
        q.world[0] = bl;
        q.world[1] = bl + glm::vec2(run.tileSize.x, 0.0f);
        q.world[2] = bl + run.tileSize;
        q.world[3] = bl + glm::vec2(0.0f, run.tileSize.y);
        for (int i = 0; i < 4; ++i) q.uv[i] = uv[i];
        out.push_back(q);
    }
}

} // namespace engine
