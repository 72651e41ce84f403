/*
 * Records a frame's drawing as commands and replays them into the SDL renderer later. clear(),
 * setClip(), drawQuad() and drawTriangles() add to the recording, and flush() walks it in order,
 * passes each command to its issue function and empties it. The letterbox in box_ places the
 * cleared area and bounds the clip, so it must be set before these calls and stay the same until
 * flush(). clip_ follows the clip while recording, so that quads outside it are left out.
 */
#include "engine/render/Painter.h"

#include "engine/render/OpacityMap.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color sdlColor(glm::vec4 c) { return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Rounds outwards so that partly covered pixels are included: 10.2 to 20.1 becomes 10 to 21, a
// width of 11. A rectangle whose maximum lies below its minimum gets size zero instead of a
// negative one.
SDL_Rect boundsOf(const PixelRect& r) {
    const int x0 = static_cast<int>(std::floor(r.min.x));
    const int y0 = static_cast<int>(std::floor(r.min.y));
    const int x1 = static_cast<int>(std::ceil(r.max.x));
    const int y1 = static_cast<int>(std::ceil(r.max.y));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace

Rgba8 colorBytes(glm::vec4 c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Keeps pointers to the renderer and both caches, which must outlive the painter.
Painter::Painter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts)
    : renderer_(renderer), textures_(&textures), texts_(&texts) {}

Painter::~Painter() = default;

// Starts with a clip wide enough that quads are not dropped because of the previous frame's clip.
// The command carries the colour alone, while issueClear() also depends on the box, so the box is
// mixed into the recording separately.
void Painter::clear(glm::vec4 color) {
    clip_ = PixelRect{{0.0f, 0.0f}, {1e9f, 1e9f}};
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.color = color;
    // Where the bars are.
    recording_.mix(box_.offset.x);
    recording_.mix(box_.offset.y);
    recording_.mix(box_.scale);
    recording_.add(c);
}

void Painter::issueClear(glm::vec4 color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = sdlColor(color);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const glm::vec2 size = box_.logicalSize * box_.scale;
    // The half pixel of tolerance absorbs the rounding in expandToOutput(). A 1707 x 720 screen on
    // 2560 x 1080 gets scale 1.4997 and a height of 1079.8 with offset 0.1, which counts as
    // filling the output.
    const bool bars = box_.offset.x >= 0.5f || box_.offset.y >= 0.5f || size.x + 0.5f < static_cast<float>(w) ||
                      size.y + 0.5f < static_cast<float>(h);
    if (!bars) {
        // The logical screen fills the output: one fill does.
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
        return;
    }
    // The whole output goes black first and the logical screen is filled over it, which leaves the
    // bars black.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    const SDL_FRect screen{box_.offset.x, box_.offset.y, size.x, size.y};
    SDL_RenderFillRectF(renderer_, &screen);
}

// Cuts the rectangle to the logical screen, so drawing cannot reach the bars; no rectangle means
// the whole logical screen. clip_ holds the rounded pixels, so the test in drawQuad() and the clip
// set in flush() use the same edges.
void Painter::setClip(std::optional<PixelRect> rect) {
    PixelRect screen{box_.offset, box_.offset + box_.logicalSize * box_.scale};
    if (rect) {
        screen.min = glm::max(screen.min, rect->min);
        screen.max = glm::min(screen.max, rect->max);
    }
    const SDL_Rect clip = boundsOf(screen);
    clip_ = PixelRect{{static_cast<float>(clip.x), static_cast<float>(clip.y)},
                      {static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)}};
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clip;
    c.clip = clip_;
    recording_.add(c);
}

void Painter::flush() {
    for (const DrawCommand& c : recording_.commands()) {
        switch (c.kind) {
        case DrawCommand::Kind::Clear: issueClear(c.color); break;
        case DrawCommand::Kind::Clip: {
            const SDL_Rect clip = boundsOf(c.clip);
            SDL_RenderSetClipRect(renderer_, &clip);
            break;
        }
        case DrawCommand::Kind::Quad: issueQuad(c.texture, c.quad, c.color); break;
        case DrawCommand::Kind::Triangles: issueTriangles(c); break;
        }
    }
    // The clip is lifted so that it does not cut what is drawn into the renderer afterwards. The
    // recording is emptied last because issueTriangles() reads its vertices and indices during the
    // loop.
    SDL_RenderSetClipRect(renderer_, nullptr);
    recording_.clear();
}

// Drops quads that cannot show: fully transparent ones, and those whose bounding box lies outside
// the clip or merely touches its edge. The texture is used when flush() runs, so it must stay
// alive until then.
void Painter::drawQuad(const TextureView& texture, const Quad& q, glm::vec4 color) {
    if (color.a <= 0.0f) return;
    const glm::vec2 low = glm::min(glm::min(q.position[0], q.position[1]), glm::min(q.position[2], q.position[3]));
    const glm::vec2 high = glm::max(glm::max(q.position[0], q.position[1]), glm::max(q.position[2], q.position[3]));
    if (high.x <= clip_.min.x || high.y <= clip_.min.y || low.x >= clip_.max.x || low.y >= clip_.max.y) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.texture = texture;
    c.quad = q;
    c.color = color;
    recording_.add(c);
}

// Corners 1 and 3 are the neighbours of corner 0, and corner 2 lies opposite. Rectangles become
// SDL copies or fills; sheared quads and turned untextured ones go to geometry().
void Painter::issueQuad(const TextureView& texture, const Quad& q, glm::vec4 color) {
    const glm::vec2 e1 = q.position[1] - q.position[0]; // along the image's u
    const glm::vec2 e3 = q.position[3] - q.position[0]; // along the image's v
    const float w = glm::length(e1);
    const float h = glm::length(e3);
    if (w < 1e-3f || h < 1e-3f) return;
    // Sheared quads (a turned child of a non-uniformly scaled parent) need the geometry path.
    if (std::abs(glm::dot(e1, e3)) > 0.01f * w * h) {
        geometry(texture, q, color);
        return;
    }
    // A rectangle: a copy turned by the angle of its u edge (clockwise on screen, y down).
    float angle = std::atan2(e1.y, e1.x);
    // The part of the v edge at right angles to the u edge, with its sign. The sign shows whether
    // the quad is mirrored, which the lengths w and h no longer tell.
    const float e3Across = -std::sin(angle) * e3.x + std::cos(angle) * e3.y;
    float degrees = glm::degrees(angle);
    if (std::abs(degrees) < 0.01f) degrees = 0.0f;
    const glm::vec2 centre = (q.position[0] + q.position[2]) * 0.5f;
    // The rectangle before turning. The copy below passes no centre of rotation, so SDL turns it
    // about its own middle, which is the quad's.
    SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    if (textures_->exactSizes() && degrees == 0.0f) {
        // Whole pixels of the size the texture was made for: the software copy is then 1:1.
        dst = SDL_FRect{std::round(dst.x), std::round(dst.y), std::round(w), std::round(h)};
    }
    const SDL_Color c = sdlColor(color);
    if (!texture) {
        // A rectangle fill cannot be turned, so the corners are drawn as triangles instead.
        if (degrees != 0.0f) {
            geometry(texture, q, color);
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    // Texels covered: the uv box; the image is mirrored where uv runs against the edges.
    const glm::vec2 uvLo = glm::min(q.uv[0], q.uv[2]);
    const glm::vec2 uvHi = glm::max(q.uv[0], q.uv[2]);
    const glm::vec2 ts(texture.size);
    SDL_Rect src{static_cast<int>(std::lround(uvLo.x * ts.x)), static_cast<int>(std::lround(uvLo.y * ts.y)), 0, 0};
    // Both edges are rounded and then subtracted, so neighbouring parts of an atlas meet at the
    // same texel. On a 64 texel side, uv 0.25 to 0.5 gives start 16 and size 16. At least one
    // texel is copied.
    src.w = std::max(1, static_cast<int>(std::lround(uvHi.x * ts.x)) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround(uvHi.y * ts.y)) - src.y);
    int flip = SDL_FLIP_NONE;
    if (q.uv[1].x < q.uv[0].x) flip |= SDL_FLIP_HORIZONTAL;
    // With corner 3 above corner 0, say e3 = (0, -5) on an upright quad, and v rising from 0 to 1,
    // the product is -5 and the image is flipped.
    if (e3Across * (q.uv[3].y - q.uv[0].y) < 0.0f) flip |= SDL_FLIP_VERTICAL;
    // A texture with this very tint baked in is copied as it is (much faster in software).
    const Rgba8 wanted{c.r, c.g, c.b, c.a};
    // White leaves a baked tint as it is, where applying the colour again would tint twice. It
    // also sets the alpha to 255, which the unblended copy below requires.
    const Rgba8 mod = texture.tint == wanted ? kWhite8 : wanted;
    // Colour, alpha and blend mode are stored on the texture, so they are set before each copy in
    // case the last one used others.
    SDL_SetTextureColorMod(texture.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture.texture, mod.a);
    // An image (or the part of it drawn, when upright) without transparency drawn fully opaque is
    // copied, not blended.
    const bool opaque = texture.opaque || (degrees == 0.0f && texture.opacity &&
                                           texture.opacity->opaque(src.x, src.y, src.w, src.h));
    SDL_SetTextureBlendMode(texture.texture, opaque && mod.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, texture.texture, &src, &dst, static_cast<double>(degrees), nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

// Draws the quad as two triangles sharing the diagonal from corner 0 to 2. The tint travels in the
// vertex colours, so the texture's own modulation is set to neutral. The renderer's blend mode
// serves quads without a texture, the texture's blend mode those with one.
void Painter::geometry(const TextureView& texture, const Quad& q, glm::vec4 color) {
    SDL_Color c = sdlColor(color);
    if (texture && texture.tint == Rgba8(c.r, c.g, c.b, c.a)) c = SDL_Color{255, 255, 255, 255};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = SDL_FPoint{q.position[i].x, q.position[i].y};
        v[i].color = c;
        v[i].tex_coord = SDL_FPoint{q.uv[i].x, q.uv[i].y};
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (texture) {
        SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture.texture, 255);
        SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, texture.texture, v, 4, kIndices, 6);
}

// Unlike quads, triangles are not tested against clip_; the clip set in flush() cuts them.
void Painter::drawTriangles(const std::vector<ColorVertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    recording_.addTriangles(vertices, indices);
}

// SDL sees just this command's vertices, copied to the start of scratch_, so the recorded indices
// must count from the command's first vertex. scratch_ is a member so that its memory can be
// reused between calls.
void Painter::issueTriangles(const DrawCommand& c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    scratch_.resize(c.vertexCount);
    const ColorVertex* from = recording_.vertices().data() + c.firstVertex;
    for (std::uint32_t i = 0; i < c.vertexCount; ++i) {
        scratch_[i].position = SDL_FPoint{from[i].position.x, from[i].position.y};
        scratch_[i].color = sdlColor(from[i].color);
        scratch_[i].tex_coord = SDL_FPoint{0.0f, 0.0f};
    }
    SDL_RenderGeometry(renderer_, nullptr, scratch_.data(), static_cast<int>(c.vertexCount),
                       recording_.indices().data() + c.firstIndex, static_cast<int>(c.indexCount));
}

} // namespace engine
