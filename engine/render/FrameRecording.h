#pragma once

// Engine-internal: a frame's drawing, recorded before it is drawn.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/TextureCache.h"

namespace engine {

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

/// A running 64-bit signature (FNV-1a over 32-bit words): any change of a word changes it.
struct Signature {
    std::uint64_t value = 0xcbf29ce484222325ull;
    void mix(std::uint32_t word) {
        value ^= word;
        value *= 0x100000001b3ull;
    }
    void mix(float v);
    void mix(glm::vec2 v);
    void mix(glm::vec4 v);
    /// Whole 32-bit words of `bytes` (a trailing part of a word is mixed too).
    void mixBytes(const void* bytes, std::size_t count);
};

/// One call of the Painter, as recorded.
struct DrawCommand {
    enum class Kind : std::uint8_t { Clear, Clip, Quad, Triangles };
    Kind kind = Kind::Quad;
    TextureView texture;        ///< Quad
    Quad quad{};                ///< Quad
    glm::vec4 color{0.0f};      ///< Clear, Quad
    PixelRect clip{};           ///< Clip: the rectangle drawing is restricted to
    std::uint32_t firstVertex = 0; ///< Triangles: ranges in the recording's pools
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// The drawing of one frame, and a signature of everything in it: two frames with the same
/// signature put the same pixels on the screen (textures are told apart by their ids, which are
/// never reused), so the second need not be drawn. Used to leave a still screen alone.
class FrameRecording {
public:
    void clear();
    void add(const DrawCommand& command);
    void addTriangles(const std::vector<ColorVertex>& vertices, const std::vector<int>& indices);
    /// Mixes something else that decides the picture into the signature (the letterbox, say).
    void mix(float value) { hash_.mix(value); }

    std::uint64_t signature() const { return hash_.value; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<ColorVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<DrawCommand> commands_;
    std::vector<ColorVertex> vertices_;
    std::vector<int> indices_;
    Signature hash_;
};

} // namespace engine
