#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <map>

#include "engine/render/Renderer.h"

namespace engine {

template <class T>
class Fields;

/// One drawn tile: its corners in the world and where they sample its image. Corners go round the
/// tile: bottom-left, bottom-right, top-right, top-left (the renderer's quad order); texture
/// coordinates run 0..1 across the whole image, v down the image.
struct TileQuad {
    glm::vec2 world[4];
    glm::vec2 uv[4];
};

/// The drawn tiles of one tile layer. The grid is kept as loaded; for drawing it is cut into runs:
/// neighbouring cells of one row that show the same tile with the same flips. World units, y up;
/// the owner's transform is the map's bottom-left corner. Only the tiles inside the camera's view
/// are drawn.
class TileLayerRenderer : public Renderer {
public:
    /// `count` repeats of one tile from left to right.
    struct Run {
        std::string image;         ///< asset path of the atlas or of the tile's own image
        glm::vec4 source{0.0f};    ///< pixel rectangle in the image: x, y, width, height
        glm::vec2 bottomLeft{0.0f};///< world position of the first tile's bottom-left corner
        glm::vec2 tileSize{0.0f};  ///< world size of one tile
        int count = 1;
        bool flipH = false;        ///< applied after flipD, as the map file means it
        bool flipV = false;
        bool flipD = false;        ///< swap of the tile's x and y
    };

    // --- editable fields (and the inherited sortingOrder) ---
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

    static void describe(Fields<TileLayerRenderer>& f);

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> cells; ///< width × height tile entries as in the file, rows from the top
    std::vector<Run> runs;

    void draw(RenderContext& context) override;

private:
    /// Natural pixel size of each image the runs use, read once.
    glm::vec2 imageSize(const std::string& image);
    std::map<std::string, glm::vec2> imageSizes_;
    std::vector<TileQuad> quads_; ///< scratch, reused every frame
};

} // namespace engine
