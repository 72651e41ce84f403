#pragma once

// Engine-internal: the drawing primitives that world renderers and interface widgets use.

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Letterbox.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// A colour (rgba, 0..1) as the bytes SDL tints with.
Rgba8 colorBytes(glm::vec4 rgba);

/// Four corners in output pixels with their texture coordinates (0..1, v down the image).
/// Corner order goes round the rectangle: for an unrotated sprite, bottom left, bottom right,
/// top right, top left.
struct Quad {
    glm::vec2 position[4];
    glm::vec2 uv[4];
};

struct ColorVertex {
    glm::vec2 position; ///< output pixels
    glm::vec4 color;    ///< rgba, 0..1
};

/// An axis-aligned rectangle in output pixels.
struct PixelRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

/// Draws into one SDL renderer. Rectangles, upright or turned, go through the renderer's copy
/// path (fast in the software renderer, and exact for quarter turns); only sheared quads and
/// turned solid ones through its geometry path.
class Painter {
public:
    Painter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts);

    SDL_Renderer* renderer() const { return renderer_; }
    TextureCache& textures() { return *textures_; }
    TextCache& texts() { return *texts_; }
    void setLetterbox(const Letterbox& box) { box_ = box; }
    const Letterbox& letterbox() const { return box_; }

    /// Clears the whole output to black (the bars) and fills the logical screen with `color`.
    void clear(glm::vec4 color);
    /// A textured quad tinted by `color` (what the texture has baked in of it is not applied
    /// again); with an empty texture, a solid quad of `color`. A quad wholly outside the clip is
    /// not handed to the renderer at all.
    void drawQuad(const TextureView& texture, const Quad& quad, glm::vec4 color);
    /// Solid triangles (lines, beams).
    void drawTriangles(const std::vector<ColorVertex>& vertices, const std::vector<int>& indices);
    /// Restricts drawing to `rect` (always within the logical screen); empty: the whole logical screen.
    void setClip(std::optional<PixelRect> rect);

private:
    void geometry(const TextureView& texture, const Quad& quad, glm::vec4 color);

    SDL_Renderer* renderer_;
    TextureCache* textures_;
    TextCache* texts_;
    Letterbox box_;
    PixelRect clip_{{0.0f, 0.0f}, {1e9f, 1e9f}}; ///< what drawing is restricted to now
};

} // namespace engine
