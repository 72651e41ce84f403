#pragma once

// Engine-internal: the drawing primitives that world renderers and interface widgets use.

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/FrameRecording.h"
#include "engine/render/Letterbox.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

struct SDL_Vertex;

namespace engine {

/// A colour (rgba, 0..1) as the bytes SDL tints with.
Rgba8 colorBytes(glm::vec4 rgba);

/// Draws into one SDL renderer. What is asked of it is recorded (see FrameRecording) and handed to
/// the renderer by flush(), so that a frame exactly like the last one shown can be left undrawn.
/// Rectangles, upright or turned, go through the renderer's copy path (fast in the software
/// renderer, and exact for quarter turns); only sheared quads and turned solid ones through its
/// geometry path.
class Painter {
public:
    Painter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    TextureCache& textures() { return *textures_; }
    TextCache& texts() { return *texts_; }
    void setLetterbox(const Letterbox& box) { box_ = box; }
    const Letterbox& letterbox() const { return box_; }

    /// Clears the whole output to black (the bars) and fills the logical screen with `color`.
    void clear(glm::vec4 color);
    /// A textured quad tinted by `color` (what the texture has baked in of it is not applied
    /// again); with an empty texture, a solid quad of `color`. A quad wholly outside the clip is
    /// left out.
    void drawQuad(const TextureView& texture, const Quad& quad, glm::vec4 color);
    /// Solid triangles (lines, beams).
    void drawTriangles(const std::vector<ColorVertex>& vertices, const std::vector<int>& indices);
    /// Restricts drawing to `rect` (always within the logical screen); empty: the whole logical screen.
    void setClip(std::optional<PixelRect> rect);

    /// What has been asked for since the last flush or discard.
    const FrameRecording& recording() const { return recording_; }
    /// Draws what was asked for into the renderer (the clip lifted at the end), then forgets it.
    void flush();
    /// Forgets what was asked for without drawing it.
    void discard() { recording_.clear(); }

private:
    void issueClear(glm::vec4 color);
    void issueQuad(const TextureView& texture, const Quad& quad, glm::vec4 color);
    void issueTriangles(const DrawCommand& command);
    void geometry(const TextureView& texture, const Quad& quad, glm::vec4 color);

    SDL_Renderer* renderer_;
    TextureCache* textures_;
    TextCache* texts_;
    Letterbox box_;
    PixelRect clip_{{0.0f, 0.0f}, {1e9f, 1e9f}}; ///< what drawing is restricted to now
    FrameRecording recording_;
    std::vector<SDL_Vertex> scratch_;
};

} // namespace engine
